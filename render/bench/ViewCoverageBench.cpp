// What a frame's judgement of the background's coverage costs beside the
// frame itself: the planner's map window (1380 x 660) over the sample
// region's pictures and the sample sectional, at the level where the chart
// covers the whole window and every place of it is looked at, and at a wide
// level where the first places already tell; north up and turned.

#include "BuildImageBase.h"
#include "ChartGlobals.h"
#include "DataSetFolders.h"
#include "DisplayMapPrefs.h"
#include "FinalDraw.h"
#include "MapTilesList.h"
#include "QzPaths.h"
#include "RasterList.h"
#include "RendererGlobals.h"
#include "RotatedCoordSystem.h"
#include "SoftwareGl.h"
#include "TerrainTilesList.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr SIZE kWindow{1380, 660};
constexpr int kSectionalKind = 8;
const CChartPoint kSeattle(47.6, -122.35);

// range(0): the zoom level; range(1): the map's turn in degrees; range(2): 1
// for the judgement alone, 0 for the whole frame that includes it.
void BM_ViewCoverage(benchmark::State& state)
{
    SoftwareGl gl;
    if (!gl.IsReady()) {
        state.SkipWithError("no EGL context");
        return;
    }
    DataSetFolders folders;
    CTerrainTilesList terrain(qz::TerrainDataDir(), folders);
    g_pTerrainTiles = &terrain;
    CMapTilesList store("TB", qz::TerrainDataDir(), folders);
    CRasterList charts;
    charts.LoadCharts(std::string(qz::SourceDir()) + "/data/US/");
    theRasterList = &charts;
    const double turnDeg = static_cast<double>(state.range(1));
    {
        CFinalDraw renderer;
        renderer.CreateContext(kWindow.cx, kWindow.cy, true);
        CDisplayMapPrefs settings(nullptr);
        settings.SetBackground(kSectionalKind);
        CBuildImageBase builder(static_cast<int>(state.range(0)), &settings, &store, qz::TerrainDataDir(), nullptr,
                                false);
        const int half = static_cast<int>(std::ceil(std::hypot(kWindow.cx, kWindow.cy) / 2));
        const POINT pixel = builder.GetProjection()->PointToPixel(kSeattle);
        builder.SetViewParams({kWindow.cx / 2 - half, kWindow.cy / 2 - half, kWindow.cx / 2 + half,
                               kWindow.cy / 2 + half},
                              pixel.x, pixel.y, 0);
        builder.SetCenterPoint(kSeattle);
        builder.SetRenderer(&renderer);
        builder.Build();
        for (auto _ : state) {
            if (state.range(2) == 1)
                benchmark::DoNotOptimize(renderer.FindViewCoverage(builder, kWindow, kSeattle, turnDeg));
            else
                renderer.DrawView(builder, settings, kWindow, kSeattle, nullptr, true);
        }
        const std::vector<std::string> notices =
            viewcoverage::Notices(renderer.FindViewCoverage(builder, kWindow, kSeattle, turnDeg));
        state.SetLabel(notices.empty() ? "no notice" : notices.front());
    }
    theRasterList = nullptr;
    g_pTerrainTiles = nullptr;
}

} // namespace

BENCHMARK(BM_ViewCoverage)
    ->Args({8, 0, 1})
    ->Args({8, 0, 0})
    ->Args({8, 60, 1})
    ->Args({3, 0, 1})
    ->Args({3, 0, 0})
    ->Unit(benchmark::kMillisecond);

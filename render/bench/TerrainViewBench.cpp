// 3-D terrain view frames at 1280 x 1024 on the software renderer over the
// sample region's terrain around Snoqualmie Pass, for each draped picture,
// and the patch build that a drift past the patch's middle costs; and a frame
// over Seattle with the data set's obstacles standing, with the memory the
// renderer keeps for drawing them.

#include "DataFileAccess.h"
#include "DataSetFolders.h"
#include "HitsPrefs.h"
#include "HITSTerrain.h"
#include "NavListGlobals.h"
#include "OBSList.h"
#include "QzPaths.h"
#include "ResidentMemory.h"
#include "SoftwareGl.h"
#include "TerrainManager.h"
#include "TerrainTilesList.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kTerrainViewWidth = 1280;
constexpr int kTerrainViewHeight = 1024;

struct SScene {
    SoftwareGl gl;
    DataSetFolders folders;
    CTerrainTilesList terrain{qz::TerrainDataDir(), folders};
    CHitsPrefs settings;
    STerrainSources sources;

    explicit SScene(int mapType, const CChartPoint& eye = CChartPoint(47.42, -121.41))
    {
        settings.SetManual(1);
        settings.SetMapType(mapType);
        settings.SetCurrentPos(eye);
        settings.SetAngle(300);
        settings.SetTilt(-0.15);
        settings.SetElev(300);
        sources.dataPath = qz::TerrainDataDir();
        sources.folders = &folders;
        sources.terrain = &terrain;
    }
};

void BM_TerrainViewFrame(benchmark::State& state)
{
    SScene scene(static_cast<int>(state.range(0)));
    if (!scene.gl.IsReady()) {
        state.SkipWithError("no EGL surfaceless context");
        return;
    }
    CHITSTerrain view(&scene.settings, scene.sources);
    view.Render(kTerrainViewWidth, kTerrainViewHeight, false);
    for (auto _ : state) {
        // The window shows every frame, so each one is read back.
        auto frame = view.Render(kTerrainViewWidth, kTerrainViewHeight, true);
        benchmark::DoNotOptimize(frame.get());
    }
}
BENCHMARK(BM_TerrainViewFrame)->Arg(0)->Arg(1)->Arg(2)->ArgName("map")->Unit(benchmark::kMillisecond)->UseRealTime();

// Some 12,700 obstacles in the data set, a city's towers in the view.
void BM_TerrainViewObstacleFrame(benchmark::State& state)
{
    const std::string root = std::string(qz::SourceDir()) + "/data/";
    static const CDataFileAccess access{root};
    static COBSList* const obstacles = new COBSList(root, &access);   // kept: the list is global
    theOBSList = obstacles;
    SScene scene(0, CChartPoint(47.55, -122.25));
    scene.settings.SetAngle(330);
    scene.settings.SetShowObstructions(1);
    if (!scene.gl.IsReady()) {
        state.SkipWithError("no EGL surfaceless context");
        return;
    }
    CHITSTerrain view(&scene.settings, scene.sources);
    const double before = HeldResidentMB();
    view.Render(kTerrainViewWidth, kTerrainViewHeight, false);
    for (auto _ : state) {
        auto frame = view.Render(kTerrainViewWidth, kTerrainViewHeight, true);
        benchmark::DoNotOptimize(frame.get());
    }
    state.counters["kept_MB"] = HeldResidentMB() - before;
    theOBSList = nullptr;
}
BENCHMARK(BM_TerrainViewObstacleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TerrainPatchBuild(benchmark::State& state)
{
    SScene scene(0);
    CTerrainManager manager(&scene.settings, scene.sources);
    for (auto _ : state)
        manager.BuildPatch();
}
BENCHMARK(BM_TerrainPatchBuild)->Unit(benchmark::kMillisecond);

} // namespace

// Terrain warning colours of a 1280 x 1024 view around Snoqualmie Pass from
// the sample region's terrain: the recolouring at every altitude change,
// from the samples and from elevation tiles, and the fill of the samples;
// and the warning map's twelve tiles repainted into their textures.

#include "ChartCoordObject.h"
#include "DataSetFolders.h"
#include "Elevation.h"
#include "QzPaths.h"
#include "RendererGlobals.h"
#include "SoftwareGl.h"
#include "TAWSImage.h"
#include "TerrainTilesList.h"
#include "TextureTawsTile.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kTawsWidth = 1280;
constexpr int kTawsHeight = 1024;

struct SView {
    DataSetFolders folders;
    CTerrainTilesList terrain{qz::TerrainDataDir(), folders};
    CChartCoordObject coords{CChartRect(-121.9, -121.3, 47.6, 47.25), RECT{0, 0, kTawsWidth, kTawsHeight}};
    CTAWSImage picture{kTawsWidth, kTawsHeight, true};

    SView() { picture.FillElevations(terrain, coords, 7); }
};

void BM_TawsRecolour(benchmark::State& state)
{
    SView view;
    int altitude = 1000;
    for (auto _ : state) {
        view.picture.ColorTaws(CElevation(altitude, CElevation::Metres));
        altitude += 24;
        benchmark::DoNotOptimize(view.picture.GetPixel(0, 0));
    }
}
BENCHMARK(BM_TawsRecolour)->Unit(benchmark::kMillisecond);

void BM_TawsRecolourFromTiles(benchmark::State& state)
{
    // The twelve 512 x 512 TAWS tiles a 1280 x 1024 view touches at most (4 x 3).
    SView view;
    CGDImage elevations(512, 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            elevations.SetPixel(x, y, view.picture.GetSample(x, y));
    CTAWSImage tile(512, 512, false);
    for (auto _ : state) {
        for (int i = 0; i < 12; ++i)
            tile.ColorTawsFromImage(elevations, static_cast<std::int16_t>(1000 + i));
        benchmark::DoNotOptimize(tile.GetPixel(0, 0));
    }
}
BENCHMARK(BM_TawsRecolourFromTiles)->Unit(benchmark::kMillisecond);

void BM_TawsTilesRepaint(benchmark::State& state)
{
    // The twelve 512 x 512 tiles of a 1280 x 1024 warning map, each repainted
    // and loaded into its texture as the altitude moves on.
    SoftwareGl gl;
    if (!gl.IsReady() || !g_pMasterGLContext->MakeCurrent()) {
        state.SkipWithError("no EGL surfaceless context");
        return;
    }
    SView view;
    CGDImage elevations(512, 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            elevations.SetPixel(x, y, view.picture.GetSample(x, y));
    std::vector<CTextureTawsTile> tiles(12);
    for (CTextureTawsTile& tile : tiles)
        tile.SetImage(elevations, {48, -123}, {48, -122}, {47, -123}, {47, -122});
    int altitude = 1000;
    for (auto _ : state) {
        altitude += 2 * CTextureTawsTile::kRecolorStep;
        for (CTextureTawsTile& tile : tiles)
            benchmark::DoNotOptimize(tile.UpdateTaws(altitude));
    }
}
BENCHMARK(BM_TawsTilesRepaint)->Unit(benchmark::kMillisecond);

void BM_TerrainFill(benchmark::State& state)
{
    SView view;
    for (auto _ : state)
        view.picture.FillElevations(view.terrain, view.coords, 7);
}
BENCHMARK(BM_TerrainFill)->Unit(benchmark::kMillisecond);

} // namespace

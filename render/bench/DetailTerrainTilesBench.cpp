// The detail terrain tiles of one 1280 x 1024 view over the sample region
// (Seattle), decoded, tinted and put in OpenGL form, by the former way
// (a pixel at a time through the picture's calls, then a converted copy;
// the decoding's own pass over the pixels likewise) and the present one, in alternating rounds; and a check that both give
// the same picture, word for word, for every tile of every terrain level.

#include "ChartCoordObject.h"
#include "ColorList.h"
#include "DataSetFolders.h"
#include "ElevationColors.h"
#include "GDImage.h"
#include "MapTiles.h"
#include "OGLImage.h"
#include "QzPaths.h"
#include "TerrainTilesList.h"
#include "TextureDetailTerrainTile.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 1024;
constexpr int kRounds = 3;

// The tile as it was made before: every pixel read, tinted and written
// through the picture's calls, then copied into OpenGL form.
class CFormerDetailTerrainTile : public CTextureTile {
public:
    void SetImage(const CGDImage& elevations, const CChartPoint& northWest, const CChartPoint& northEast,
                  const CChartPoint& southWest, const CChartPoint& southEast) override
    {
        const std::unique_ptr<CColorList> ramp(MakeElevationRamp());
        CGDImage tinted(elevations.GetWidth(), elevations.GetHeight());
        for (int y = 0; y < elevations.GetHeight(); ++y)
            for (int x = 0; x < elevations.GetWidth(); ++x)
                tinted.SetPixel(x, y,
                                ElevationColor(static_cast<std::int16_t>(elevations.GetPixel(x, y) & 0xFFFF), *ramp));
        ramp->DeleteAll();
        CTextureTile::SetImage(tinted, northWest, northEast, southWest, southEast);
    }
};

// The pass the former PNG decoding made after libgd's, a pixel at a time,
// to clear libgd's alpha byte; the present decoding makes it by rows.
void FormerDecodingPass(CGDImage& picture)
{
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            picture.SetPixel(x, y, picture.GetPixel(x, y) & 0xFFFFFF);
}

struct STerrain {
    DataSetFolders folders;
    CTerrainTilesList tiles{qz::TerrainDataDir(), folders};
};

STerrain& Terrain()
{
    static STerrain terrain;
    return terrain;
}

struct STileAt {
    int column;
    int row;
};

// The level-7 tiles a view centred on Seattle covers.
std::vector<STileAt> ViewTiles(CTerrainTilesList& terrain)
{
    const int size = CTerrainTilesList::kTileSize;
    const CChartCoordObject& mapping = *terrain.GetLevelCoords(7);
    const POINT centre = mapping.PointToPixel(CChartPoint(47.45, -122.3));
    std::vector<STileAt> tiles;
    for (int row = (centre.y - kViewHeight / 2) / size; row <= (centre.y + kViewHeight / 2) / size; ++row)
        for (int column = (centre.x - kViewWidth / 2) / size; column <= (centre.x + kViewWidth / 2) / size; ++column)
            tiles.push_back({column, row});
    return tiles;
}

const CChartPoint kCorners[4] = {{48, -123}, {48, -122}, {47, -123}, {47, -122}};

template <class Tile>
void MakeTile(const CGDImage& elevations)
{
    Tile tile;
    tile.SetImage(elevations, kCorners[0], kCorners[1], kCorners[2], kCorners[3]);
    benchmark::DoNotOptimize(tile.GetGLImage());
}

// Each iteration reads the view's tiles from the file and makes them.
template <class Tile, bool former = std::is_same_v<Tile, CFormerDetailTerrainTile>>
void BM_DetailTerrainView(benchmark::State& state)
{
    CTerrainTilesList& terrain = Terrain().tiles;
    if (!terrain.HasTerrain(7)) {
        state.SkipWithError("no level-7 terrain");
        return;
    }
    CMapTiles* file = terrain.GetTiles(7);
    const std::vector<STileAt> tiles = ViewTiles(terrain);
    for (auto _ : state) {
        for (const STileAt& at : tiles) {
            const std::unique_ptr<CGDImage> elevations(file->GetTileImage(at.column, at.row, false));
            if (!elevations)
                continue;
            if (former)
                FormerDecodingPass(*elevations);
            MakeTile<Tile>(*elevations);
        }
    }
    state.counters["tiles"] = static_cast<double>(tiles.size());
}

// The same with the tiles decoded beforehand: the tinting and OpenGL form alone.
template <class Tile>
void BM_DetailTerrainViewTinting(benchmark::State& state)
{
    CTerrainTilesList& terrain = Terrain().tiles;
    if (!terrain.HasTerrain(7)) {
        state.SkipWithError("no level-7 terrain");
        return;
    }
    std::vector<std::unique_ptr<CGDImage>> decoded;
    for (const STileAt& at : ViewTiles(terrain))
        if (CGDImage* elevations = terrain.GetTiles(7)->GetTileImage(at.column, at.row, false))
            decoded.emplace_back(elevations);
    for (auto _ : state)
        for (const auto& elevations : decoded)
            MakeTile<Tile>(*elevations);
    state.counters["tiles"] = static_cast<double>(decoded.size());
}

bool SamePicture(const CGDImage& elevations)
{
    CFormerDetailTerrainTile former;
    CTextureDetailTerrainTile present;
    former.SetImage(elevations, kCorners[0], kCorners[1], kCorners[2], kCorners[3]);
    present.SetImage(elevations, kCorners[0], kCorners[1], kCorners[2], kCorners[3]);
    return former.GetGLImage() && present.GetGLImage() && former.GetGLImage()->Equals(*present.GetGLImage());
}

// Every stored tile of levels 2 to 7, whole and cut to 300 x 200 (a size
// that is resampled), made both ways and compared whole.
void BM_DetailTerrainSameAsFormer(benchmark::State& state)
{
    CTerrainTilesList& terrain = Terrain().tiles;
    int compared = 0;
    int differing = 0;
    for (auto _ : state) {
        for (int level = CTerrainTilesList::kFirstLevel; level <= CTerrainTilesList::kLastLevel; ++level) {
            if (!terrain.HasTerrain(level))
                continue;
            CMapTiles* file = terrain.GetTiles(level);
            const CChartCoordObject& mapping = *terrain.GetLevelCoords(level);
            const int size = CTerrainTilesList::kTileSize;
            for (int row = 0; row < mapping.GetPixelHeight() / size; ++row) {
                for (int column = 0; column < mapping.GetPixelWidth() / size; ++column) {
                    const std::unique_ptr<CGDImage> elevations(file->GetTileImage(column, row, false));
                    if (!elevations)
                        continue;
                    compared += 2;
                    differing += !SamePicture(*elevations);
                    elevations->Crop({100, 50, 400, 250});
                    differing += !SamePicture(*elevations);
                }
            }
        }
    }
    state.counters["compared"] = compared;
    state.counters["differing"] = differing;
    if (compared == 0 || differing > 0)
        state.SkipWithError("pictures differ from the former way's, or none compared");
}
BENCHMARK(BM_DetailTerrainSameAsFormer)->Iterations(1)->Unit(benchmark::kMillisecond);

// Former and present side by side, round after round, every run reported.
const bool kRegistered = [] {
    using Run = void (*)(benchmark::State&);
    const std::pair<std::string, Run> ways[] = {
        {"BM_DetailTerrainView/former", BM_DetailTerrainView<CFormerDetailTerrainTile>},
        {"BM_DetailTerrainView/present", BM_DetailTerrainView<CTextureDetailTerrainTile>},
        {"BM_DetailTerrainViewTinting/former", BM_DetailTerrainViewTinting<CFormerDetailTerrainTile>},
        {"BM_DetailTerrainViewTinting/present", BM_DetailTerrainViewTinting<CTextureDetailTerrainTile>},
    };
    for (int round = 1; round <= kRounds; ++round)
        for (const auto& [name, run] : ways)
            benchmark::RegisterBenchmark((name + "/round:" + std::to_string(round)).c_str(), run)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

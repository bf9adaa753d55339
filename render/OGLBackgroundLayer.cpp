#include "OGLBackgroundLayer.h"

#include "BackgroundKinds.h"
#include "BuildImageBase.h"
#include "ChartCoordObject.h"
#include "ChartPoint.h"
#include "CoordSystem.h"
#include "FileException.h"
#include "FinalDraw.h"
#include "HiddenGround.h"
#include "MapTiles.h"
#include "MapTilesList.h"
#include "OGLImage.h"
#include "RendererGlobals.h"
#include "RgbColours.h"
#include "SatLayer.h"
#include "TerrainSurvey.h"
#include "TerrainTilesList.h"
#include "TextureDetailTerrainTile.h"
#include "TextureTawsTile.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kTerrainKind = BackgroundKind::kTerrain;
constexpr int kLightKind = BackgroundKind::kLight;
constexpr int kBrownKind = BackgroundKind::kBrown;
constexpr int kTawsKind = BackgroundKind::kTaws;
constexpr int kSatelliteKind = BackgroundKind::kSatellite;
// The key of the "G" tiles drawn over terrain detail, whose paper colour is
// clear: kept apart from the opaque "G" tiles of the light background, so
// that neither is found for the other. Above every background kind, so they
// sort after the terrain they lie over.
constexpr int kLightOverTerrainKind = 102;
// The background list puts a new tile of a smaller kind after the listed
// ones, so a terrain tile made by a pan would cover the paper tiles already
// there; a sort value above the terrain's (-1) keeps it before them.
constexpr double kLightOverTerrainSortValue = 0;
constexpr double kPlainSortValue = -1;
constexpr int kDetailLevel = 7;
constexpr int kLastBaseLevel = 5;
constexpr int kPaperColor = 0xF9F5D4;

// A 0xRRGGBB colour in the byte order of pictures in OpenGL form.
int GLByteOrder(int color)
{
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

// The corners of tile (column, row) of a grid over the mapping: north-west,
// north-east, south-west, south-east.
void TileCorners(const CChartCoordObject& mapping, int tileWidth, int tileHeight, int column, int row,
                 CChartPoint corners[4])
{
    mapping.PixelToPoint({tileWidth * column, tileHeight * row}, corners[0]);
    mapping.PixelToPoint({tileWidth * (column + 1), tileHeight * row}, corners[1]);
    mapping.PixelToPoint({tileWidth * column, tileHeight * (row + 1)}, corners[2]);
    mapping.PixelToPoint({tileWidth * (column + 1), tileHeight * (row + 1)}, corners[3]);
}

// A texture tile that takes a decoded picture, keyed by its level, kind and place.
CTextureTile* WrapPicture(COGLImage* picture, const CChartPoint* corners, int level, int kind, int column, int row)
{
    auto* tile = new CTextureTile;
    tile->SetGLImage(picture, corners[0], corners[1], corners[2], corners[3]);
    tile->SetKeys(level, nullptr, kind, column, row,
                  kind == kLightOverTerrainKind ? kLightOverTerrainSortValue : kPlainSortValue);
    return tile;
}

// Calls visit(column, row, corners) for every tile of a tile grid over the
// mapping that the view's area touches; corners north-west, north-east,
// south-west, south-east. A view reaching past the date line touches the
// tiles on its far side too.
template <class Visit>
void ForEachTileInView(const CChartCoordObject& mapping, const CChartRect& view, int tileWidth, int tileHeight,
                       int columns, int rows, Visit visit)
{
    for (const double turn : {-360.0, 0.0, 360.0}) {
        const POINT topLeft = mapping.PointToPixel(CChartPoint(view.GetNorth(), view.GetWest() + turn));
        const POINT bottomRight = mapping.PointToPixel(CChartPoint(view.GetSouth(), view.GetEast() + turn));
        if (bottomRight.x < 0 || topLeft.x >= mapping.GetPixelWidth())
            continue;
        const int firstColumn = std::max(0, topLeft.x / tileWidth);
        const int lastColumn = std::min(columns - 1, bottomRight.x / tileWidth);
        const int firstRow = std::max(0, topLeft.y / tileHeight);
        const int lastRow = std::min(rows - 1, bottomRight.y / tileHeight);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                CChartPoint corners[4];
                TileCorners(mapping, tileWidth, tileHeight, column, row, corners);
                visit(column, row, corners);
            }
        }
    }
}

// The grid of a background file of a level, in whole tiles.
void LevelGrid(const CCoordSystem& mapping, const CMapTiles& file, int& columns, int& rows)
{
    columns = (mapping.GetPixelWidth() + file.GetTileWidth() - 1) / std::max(1, file.GetTileWidth());
    rows = (mapping.GetPixelHeight() + file.GetTileHeight() - 1) / std::max(1, file.GetTileHeight());
}

// Runs the body under the renderer's lock.
template <class Body>
void Locked(CFinalDraw& renderer, Body body)
{
    const CSingleLock lock = renderer.ScopedLock();
    body();
}

} // namespace

void COGLBackgroundLayer::ChooseFile(int kind, int level, std::string& suffix, int& fileLevel)
{
    if (kind == kTerrainKind || kind == kTawsKind) {
        suffix = level > kDetailLevel ? "G" : "TB";
        fileLevel = level > kDetailLevel ? kDetailLevel : std::min(level, kLastBaseLevel);
    } else if (kind == kLightKind || (kind >= 7 && kind <= 13)) {
        suffix = "G";
        fileLevel = std::min(level, kDetailLevel);
    } else if (kind == kBrownKind) {
        suffix = "B";
        fileLevel = std::min(level == 2 || level == 4 ? level - 1 : level, kDetailLevel);
    } else {
        suffix.clear();
        fileLevel = level;
    }
}

int COGLBackgroundLayer::OverlayLevel(int zoomLevel)
{
    const int level = zoomLevel + 1;
    return level > 2 ? level + 1 : level;
}

int COGLBackgroundLayer::TawsLevel(int zoomLevel)
{
    return std::clamp(zoomLevel + 1, CTerrainTilesList::kFirstLevel, CTerrainTilesList::kLastLevel);
}

int COGLBackgroundLayer::SatelliteLevel(int zoomLevel)
{
    return std::clamp(zoomLevel + 1, CSatLayer::kFirstLevel, CSatLayer::kLastLevel);
}

void COGLBackgroundLayer::MarkTilesKept(CBuildImageBase& builder)
{
    m_markOnly = true;
    Build(builder);
    m_markOnly = false;
}

void COGLBackgroundLayer::Build(CBuildImageBase& builder)
{
    const int kind = builder.GetBackgroundKind();
    bool satelliteMissing = false;
    bool terrainMissing = false;
    if (IsRasterKind(kind)) {
        BuildRasterTiles(builder);
    } else if (kind != kSatelliteKind || !BuildSatelliteTiles(builder)) {
        satelliteMissing = kind == kSatelliteKind;
        // Without relief or a background file for the level a terrain map is
        // black, which would pass for a map with nothing on it.
        terrainMissing = !BuildBackgroundTiles(builder) && kind == kTerrainKind;
        BuildOverlayTiles(builder);
    }
    CFinalDraw* renderer = m_markOnly ? nullptr : builder.GetRenderer();
    if (renderer)
        Locked(*renderer, [&] { renderer->SetSatelliteUnavailable(satelliteMissing); });
    if (kind == kTawsKind)
        BuildTawsTiles(builder);
    else if (renderer)
        Locked(*renderer, [&] { renderer->SetTerrainUnavailable(terrainMissing); });
}

bool COGLBackgroundLayer::BuildBackgroundTiles(CBuildImageBase& builder, const CHiddenGround* hidden)
{
    CFinalDraw* renderer = builder.GetRenderer();
    CMapTilesList* store = builder.GetMapTiles();
    // A builder without a tile store draws no background by design.
    if (!renderer || !store)
        return true;
    const int level = builder.GetZoomLevel() + 1;
    const CChartRect view = builder.GetViewChartRect();
    int kind = builder.GetBackgroundKind();
    bool terrainDrawn = false;
    try {
        CMapTiles* terrain = nullptr;
        if ((kind == kTerrainKind || kind == kTawsKind) && level > kDetailLevel && g_pTerrainTiles
            && g_pTerrainTiles->HasTerrain(kDetailLevel))
            terrain = g_pTerrainTiles->GetTiles(kDetailLevel);
        if (terrain) {
            // Tiles of the view are marked again as they are found; the
            // opaque light tiles of the level, which would cover the relief,
            // are left for the sweep.
            Locked(*renderer, [&] {
                renderer->UnmarkBackgroundTilesExcept(level, -1);
                renderer->MarkBackgroundTilesOfLevel(level, 2);
            });
            const int size = CTerrainTilesList::kTileSize;
            const CChartCoordObject& mapping = *g_pTerrainTiles->GetLevelCoords(kDetailLevel);
            const CTerrainSurvey survey(g_pTerrainTiles->GetLevelPath(kDetailLevel));
            ForEachTileInView(mapping, view, size, size, mapping.GetPixelWidth() / size, mapping.GetPixelHeight() / size, [&](int column, int row, const CChartPoint* corners) {
                                  Locked(*renderer, [&] {
                                      if (renderer->FindBackgroundTile(kDetailLevel, column, row, kind)) {
                                          terrainDrawn = true;
                                          return;
                                      }
                                      if (m_markOnly)
                                          return;
                                      const CSingleLock fileLock = terrain->ScopedLock();
                                      const CGDImage* elevations = terrain->GetTileImage(column, row, true);
                                      if (!elevations)
                                          return;
                                      terrainDrawn = true;
                                      auto* tile = new CTextureDetailTerrainTile;
                                      tile->SetSurvey(&survey);
                                      tile->SetImage(*elevations, corners[0], corners[1], corners[2], corners[3]);
                                      tile->SetKeys(kDetailLevel, nullptr, kind, column, row, -1);
                                      renderer->AddBackgroundTile(tile);
                                      renderer->LoadTileTexture(*tile);
                                  });
                              });
            kind = kLightKind;
            // Which paper tiles go over it is known once its tiles are read.
            if (m_markOnly)
                terrainDrawn = true;
        } else {
            Locked(*renderer, [&] { renderer->UnmarkBackgroundTilesExcept(level, kind); });
        }

        std::string suffix;
        int fileLevel = 0;
        ChooseFile(kind, level, suffix, fileLevel);
        CMapTiles file(store->GetVariantPath(suffix, fileLevel), fileLevel, 1, 1);
        if (!file.HasFile())
            return terrainDrawn;
        // A file of a region shows nothing of a view beyond it.
        bool pictureDrawn = false;
        const int tileKind = terrainDrawn ? kLightOverTerrainKind : kind;
        CCoordSystem mapping;
        mapping.SetZoomLevel(fileLevel, true);
        int columns = 0;
        int rows = 0;
        LevelGrid(mapping, file, columns, rows);
        ForEachTileInView(mapping, view, file.GetTileWidth(), file.GetTileHeight(), columns, rows,
                          [&](int column, int row, const CChartPoint* corners) {
                              // One held already goes with the next sweep.
                              if (hidden && hidden->Hides(corners)) {
                                  pictureDrawn = true;
                                  return;
                              }
                              Locked(*renderer, [&] {
                                  if (renderer->FindBackgroundTile(fileLevel, column, row, tileKind)) {
                                      pictureDrawn = true;
                                      return;
                                  }
                                  if (m_markOnly) {
                                      // Terrain without data here takes the opaque paper.
                                      if (terrain)
                                          renderer->FindBackgroundTile(fileLevel, column, row, kind);
                                      return;
                                  }
                                  const CSingleLock fileLock = file.ScopedLock();
                                  COGLImage* picture = file.LoadTileImage(column, row);
                                  if (!picture)
                                      return;
                                  pictureDrawn = true;
                                  if (terrainDrawn)
                                      picture->MakeColorTransparent(GLByteOrder(kPaperColor));
                                  CTextureTile* tile = WrapPicture(picture, corners, fileLevel, tileKind, column, row);
                                  // The files' black is ground they hold no picture of: frames tell it.
                                  tile->NoteBlackPixels();
                                  renderer->AddBackgroundTile(tile);
                                  renderer->LoadTileTexture(*tile);
                              });
                          });
        return terrainDrawn || pictureDrawn;
    } catch (const CFileException&) {
    }
    return true;
}

void COGLBackgroundLayer::BuildOverlayTiles(CBuildImageBase& builder)
{
    CFinalDraw* renderer = builder.GetRenderer();
    CMapTilesList* store = builder.GetMapTiles();
    if (!renderer || !store)
        return;
    const int level = OverlayLevel(builder.GetZoomLevel());
    Locked(*renderer, [&] { renderer->UnmarkOverlayTilesExcept(level); });
    CMapTiles file(store->GetVariantPath("W", level), level, 1, 1);
    if (!file.HasFile())
        return;
    CCoordSystem mapping;
    mapping.SetZoomLevel(level, true);
    int columns = 0;
    int rows = 0;
    LevelGrid(mapping, file, columns, rows);
    try {
        Locked(*renderer, [&] {
            ForEachTileInView(mapping, builder.GetViewChartRect(), file.GetTileWidth(), file.GetTileHeight(), columns,
                              rows, [&](int column, int row, const CChartPoint* corners) {
                                  if (renderer->FindOverlayTile(level, column, row) || m_markOnly)
                                      return;
                                  const CSingleLock fileLock = file.ScopedLock();
                                  COGLImage* picture = file.LoadTileImage(column, row);
                                  if (!picture)
                                      return;
                                  picture->MakeColorTransparent(GLByteOrder(kTransparentKey));
                                  CTextureTile* tile = WrapPicture(picture, corners, level, -1, column, row);
                                  renderer->AddOverlayTile(tile);
                                  renderer->LoadTileTexture(*tile);
                              });
        });
    } catch (const CFileException&) {
    }
}

void COGLBackgroundLayer::BuildTawsTiles(CBuildImageBase& builder)
{
    CFinalDraw* renderer = builder.GetRenderer();
    if (!renderer)
        return;
    const int level = TawsLevel(builder.GetZoomLevel());
    const bool available = g_pTerrainTiles && g_pTerrainTiles->HasTerrain(level);
    Locked(*renderer, [&] {
        renderer->UnmarkTawsTilesExcept(level);
        if (m_markOnly)
            return;
        // The cells found without terrain are found again by this build.
        renderer->ForgetTawsCellsWithoutData();
        renderer->SetTerrainUnavailable(!available);
    });
    if (!available)
        return;
    CMapTiles* terrain = g_pTerrainTiles->GetTiles(level);
    const CChartCoordObject& mapping = *g_pTerrainTiles->GetLevelCoords(level);
    const int size = CTerrainTilesList::kTileSize;
    try {
        Locked(*renderer, [&] {
            ForEachTileInView(mapping, builder.GetViewChartRect(), size, size, mapping.GetPixelWidth() / size,
                              mapping.GetPixelHeight() / size, [&](int column, int row, const CChartPoint* corners) {
                                  if (renderer->FindTawsTile(level, column, row) || m_markOnly)
                                      return;
                                  const CSingleLock fileLock = terrain->ScopedLock();
                                  const CGDImage* elevations = terrain->GetTileImage(column, row, true);
                                  if (!elevations) {
                                      renderer->NoteTawsCellWithoutData(level, column, row);
                                      return;
                                  }
                                  auto* tile = new CTextureTawsTile;
                                  tile->SetImage(*elevations, corners[0], corners[1], corners[2], corners[3]);
                                  tile->SetKeys(level, nullptr, kTawsKind, column, row, -1);
                                  renderer->AddTawsTile(tile);
                              });
        });
    } catch (const CFileException&) {
    }
}

void COGLBackgroundLayer::ForEachTawsCell(const CChartRect& view, int level, const CellVisit& visit)
{
    int width = 0;
    int height = 0;
    CTerrainTilesList::GetLevelSize(level, width, height);
    if (width <= 0)
        return;
    // The grid of the level's file, as the terrain list maps it.
    const CChartCoordObject mapping(CChartRect(-180, 180, 90, -90), RECT{0, 0, width, height});
    const int size = CTerrainTilesList::kTileSize;
    ForEachTileInView(mapping, view, size, size, width / size, height / size, visit);
}

bool COGLBackgroundLayer::BuildSatelliteTiles(CBuildImageBase& builder)
{
    CFinalDraw* renderer = builder.GetRenderer();
    CMapTilesList* store = builder.GetMapTiles();
    // A builder without a tile store draws no background by design.
    if (!renderer || !store)
        return true;
    // Every build reads its satellite tiles anew: none is kept.
    if (m_markOnly)
        return false;
    const int zoom = builder.GetZoomLevel();
    Locked(*renderer, [&] {
        renderer->UnmarkChartTilesExcept(zoom, kSatelliteKind);
        renderer->UnmarkOverlayTiles();
    });
    const int level = SatelliteLevel(zoom);
    int columns = 0;
    int rows = 0;
    CChartCoordObject mapping;
    CSatLayer::LevelGeometry(level, columns, rows, mapping);
    const int side = CSatLayer::TileSize(level);
    CMapTiles file(store->GetDataFilePath("US\\Landsat\\SatLevel" + std::to_string(level) + ".DAT"), columns, rows,
                   side, side, 1, 1);
    if (!file.HasFile())
        return false;
    // The view's centre and the picture's corners in the file's pixels.
    const CChartRect view = builder.GetViewChartRect();
    const POINT centre = mapping.PointToPixel(builder.GetCenterPoint());
    const POINT topLeft = mapping.PointToPixel(CChartPoint(view.GetNorth(), view.GetWest()));
    const POINT bottomRight = mapping.PointToPixel(CChartPoint(view.GetSouth(), view.GetEast()));
    const int width = bottomRight.x - topLeft.x;
    const int height = bottomRight.y - topLeft.y;
    const int firstColumn = std::max(0, (centre.x - width / 2) / side - 1);
    const int firstRow = std::max(0, (centre.y - height / 2) / side - 1);
    const int endColumn = std::min(columns, firstColumn + width / side + 3);
    const int endRow = std::min(rows, firstRow + height / side + 3);
    bool made = false;
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            Locked(*renderer, [&] {
                const CSingleLock fileLock = file.ScopedLock();
                // The tile keeps its own copy: a cached one would hold every
                // tile of the view twice until the pass ends.
                const std::unique_ptr<CGDImage> picture(file.GetTileImage(column, row, false));
                if (!picture)
                    return;
                CChartPoint corners[4];
                TileCorners(mapping, side, side, column, row, corners);
                auto* tile = new CTextureTile;
                tile->SetImage(*picture, corners[0], corners[1], corners[2], corners[3]);
                tile->SetKeys(zoom, nullptr, kSatelliteKind, column, row, -1);
                renderer->AddChartTile(tile);
                renderer->LoadTileTexture(*tile);
                made = true;
            });
        }
    }
    return made;
}

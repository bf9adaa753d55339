/*
 * Pastes the tiles of one satellite level into a single lightened picture. OpenLevel chooses the
 * file and the tile side, and BuildImage then reads from it the tiles under a pixel rectangle of
 * that level. LevelGeometry supplies the grid and mapping both to OpenLevel and to GetLevelCoords,
 * which works without an open file.
 */
#include "SatLayer.h"

#include "GDImage.h"
#include "IDataFileFolders.h"
#include "MapTiles.h"
#include "MapTilesList.h"
#include "TerrainTilesList.h"

namespace {

// The width and height are the pixels between the given edges, not the size of the tile grid.
// Level 2 has 2700 pixels for the 180 degrees from -180 to 0, or 15 a degree, while its 14 columns
// of 400 reach pixel 5600 and so run on past longitude 0.
struct SSatLevel {
    int columns;
    int rows;
    double west, east, north, south;
    int width, height;
};

// Levels 2 to 5 map the world linearly (extended east beyond 0); levels 6
// to 9 the projected extents of their imagery.
constexpr SSatLevel kSatLevels[] = {
    {14, 7, -180, 0, 90, -90, 2700, 2700},
    {27, 14, -180, 0, 90, -90, 5400, 5400},
    {54, 27, -180, 0, 90, -90, 10800, 10800},
    {108, 54, -180, 0, 90, -90, 21600, 21600},
    {90, 90, -157.4669, 201.91, 82.758, -139.342, 81888, 51200},
    {180, 180, -157.456079, 202.3104542, 82.16619193, -143.0074022, 163776, 102400},
    {360, 360, -157.4850548, 202.3197784, 81.57758515, -143.4928288, 327552, 204800},
    {720, 720, -157.4929538, 202.3310324, 81.30587996, -143.8075142, 655104, 409600},
};

} // namespace

CSatLayer::CSatLayer(const std::string& dataPath, const IDataFileFolders& folders)
    : m_dataPath(dataPath), m_folders(folders)
{
}

CSatLayer::~CSatLayer() = default;

bool CSatLayer::LevelGeometry(int level, int& columns, int& rows, CChartCoordObject& mapping)
{
    if (level < kFirstLevel || level > kLastLevel)
        return false;
    // The table starts at level 2, so level 6 is entry 4.
    const SSatLevel& l = kSatLevels[level - kFirstLevel];
    columns = l.columns;
    rows = l.rows;
    mapping.Copy(CChartCoordObject(CChartRect(l.west, l.east, l.north, l.south), RECT{0, 0, l.width, l.height}));
    return true;
}

void CSatLayer::OpenLevel(int level)
{
    // The old file is dropped before the level is checked, so an invalid level cannot leave the
    // previous level's tiles in use.
    m_pTiles.reset();
    m_level = level;
    int columns = 0;
    int rows = 0;
    CChartCoordObject mapping;
    if (!LevelGeometry(level, columns, rows, mapping))
        return;
    const std::string path =
        CMapTilesList::JoinDataFilePath(m_dataPath, m_folders.GetDataFileFolder(CTerrainTilesList::kTerrainFileId),
                                        "US\\Landsat\\SatLevel" + std::to_string(level) + ".DAT");
    m_pTiles = std::make_unique<CMapTiles>(path, columns, rows, TileSize(level), TileSize(level), 1, 1);
}

CChartCoordObject* CSatLayer::GetLevelCoords(int level)
{
    int columns = 0;
    int rows = 0;
    CChartCoordObject mapping;
    if (LevelGeometry(level, columns, rows, mapping))
        m_levelCoords.Copy(mapping);
    // The pointer is to the layer's own member: the next call with a valid level changes the
    // mapping under whoever still holds it.
    return &m_levelCoords;
}

void CSatLayer::BuildImage(const RECT& pixels)
{
    const int side = TileSize(m_level);
    const int width = pixels.right - pixels.left;
    const int height = pixels.bottom - pixels.top;
    // The last picture goes first: the new one is not made beside it.
    m_pPicture.reset();
    m_pPicture = std::make_unique<CGDImage>(width, height);
    m_hasImagery = false;
    if (m_pTiles) {
        const int firstColumn = pixels.left / side;
        const int firstRow = pixels.top / side;
        // The part of the first tile left of the rectangle. With left 1000 and side 400 the first
        // column is 2 and dx is 200, so the tiles go to x -200, 200, 600 and so on.
        const int dx = pixels.left - side * firstColumn;
        const int dy = pixels.top - side * firstRow;
        const CSingleLock lock = m_pTiles->ScopedLock();
        // Two more than the whole tiles that fit, for the cut tiles at both ends. A width of 1000
        // with side 400 and dx 399 needs four: three would end at pixel 801.
        for (int i = 0; i < width / side + 2; ++i) {
            for (int j = 0; j < height / side + 2; ++j) {
                const int x = side * i - dx;
                const int y = side * j - dy;
                // Each tile is read once: one at a time is held beside the picture.
                if (const std::unique_ptr<CGDImage> tile{m_pTiles->GetTileImage(firstColumn + i, firstRow + j, false)}) {
                    m_pPicture->PasteImage(*tile, x, y, 0, 0);
                    // The walk reaches a tile beyond the picture's far edges.
                    m_hasImagery = m_hasImagery || (x < width && y < height);
                }
            }
        }
    }
    // Done without a file too, which is what turns the black of missing tiles into a grey of about
    // 76.
    m_pPicture->BlendWithColor(kLightenPercent, 0xFFFFFF);
}

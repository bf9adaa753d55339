/*
 * Opens terrain tile sets by level on demand and keeps them until destruction. The tile sets,
 * pixel mappings and level numbers sit in three parallel lists, so one index from the level search
 * serves all three. One mutex guards the lists and the last-level shortcut.
 */
#include "TerrainTilesList.h"

#include "ChartCoordObject.h"
#include "IDataFileFolders.h"
#include "MapTiles.h"
#include "MapTilesList.h"

CTerrainTilesList::CTerrainTilesList(const std::string& dataPath, const IDataFileFolders& folders)
    : m_dataPath(dataPath), m_folders(folders)
{
}

CTerrainTilesList::~CTerrainTilesList()
{
    // One index reaches both lists because they grow together; a level out of range left null in
    // each, which delete ignores.
    for (int i = 0; i < GetSize(); ++i) {
        delete static_cast<CMapTiles*>(GetAt(i));
        delete static_cast<CChartCoordObject*>(m_levelCoords.GetAt(i));
    }
    RemoveAll();
    m_levelCoords.RemoveAll();
}

void CTerrainTilesList::GetLevelSize(int level, int& width, int& height)
{
    static constexpr int kWidths[] = {5400, 10800, 21600, 43200, 108000, 216000};
    // Tested before indexing: level 5 takes entry 3, giving 43200 x 21600, while level 8 gives 0 x
    // 0.
    const bool known = level >= kFirstLevel && level <= kLastLevel;
    width = known ? kWidths[level - kFirstLevel] : 0;
    height = width / 2;
}

std::string CTerrainTilesList::GetLevelPath(int level) const
{
    return CMapTilesList::JoinDataFilePath(m_dataPath, m_folders.GetDataFileFolder(kTerrainFileId),
                                           "US\\Terrain\\Terr" + std::to_string(level) + ".DAT");
}

// Takes no lock itself, so callers must already hold the mutex.
int CTerrainTilesList::FindLevel(int level) const
{
    for (size_t i = 0; i < m_levels.size(); ++i) {
        if (m_levels[i] == level)
            return static_cast<int>(i);
    }
    return -1;
}

CMapTiles* CTerrainTilesList::GetTiles(int level)
{
    const std::lock_guard<std::mutex> guard(m_mutex);
    // Repeated requests for one level skip the search, a null result included.
    if (level == m_lastLevel)
        return m_pLastTiles;
    CMapTiles* tiles = nullptr;
    const int index = FindLevel(level);
    if (index >= 0) {
        tiles = static_cast<CMapTiles*>(GetAt(index));
    } else {
        CChartCoordObject* coords = nullptr;
        int width = 0;
        int height = 0;
        GetLevelSize(level, width, height);
        if (width > 0) {
            const int rows = height / kTileSize;
            coords = new CChartCoordObject(CChartRect(-180, 180, 90, -90), RECT{0, 0, width, height});
            tiles = new CMapTiles(GetLevelPath(level), 2 * rows, rows, kTileSize, kTileSize, 1, 1);
            tiles->SetCacheCapacity(kKeptTilesPerLevel);
        }
        // Nulls are added too, keeping the indices aligned and sparing a second attempt.
        Add(tiles);
        m_levelCoords.Add(coords);
        m_levels.push_back(level);
    }
    m_lastLevel = level;
    m_pLastTiles = tiles;
    return tiles;
}

CChartCoordObject* CTerrainTilesList::GetLevelCoords(int level)
{
    const std::lock_guard<std::mutex> guard(m_mutex);
    const int index = FindLevel(level);
    return index >= 0 ? static_cast<CChartCoordObject*>(m_levelCoords.GetAt(index)) : nullptr;
}

bool CTerrainTilesList::HasTerrain(int level)
{
    // Called without holding the mutex, which GetTiles locks and which is not recursive.
    const CMapTiles* tiles = GetTiles(level);
    return tiles && tiles->HasFile();
}

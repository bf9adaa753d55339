#pragma once
// The terrain elevation tile files, levels 2 to 7, each an equirectangular
// grid of the whole world in 512 x 512 tiles whose pixel values are
// elevations in whole metres. Level N has the horizontal scale of map zoom N
// (the world 5400 pixels wide at level 2, then 10800, 21600, 43200, 108000
// and 216000). A level's file is opened on its first request and stays open
// until the list goes; it keeps a few decoded tiles (a tile is 1 MB), and a
// tile it let go is read again from the file when asked for.

#include "CoreList.h"

#include <mutex>
#include <vector>
#include <string>

#include <cstdint>

class CChartCoordObject;
class CMapTiles;
class IDataFileFolders;

class CTerrainTilesList : public CCoreList {
public:
    static constexpr int kFirstLevel = 2;
    static constexpr int kLastLevel = 7;
    static constexpr int kTileSize = 512;
    // The elevation of a tile's pixel whose ground the data set does not
    // know (beyond its area, inside a tile that holds some of it): never
    // read as sea level.
    static constexpr std::int16_t kNoElevation = INT16_MIN;
    // The decoded tiles a level keeps, the least recently used going first.
    // A 3-D view's patch spans at most 2 x 2 tiles of its level; the map's
    // terrain warning and relief tiles copy each tile as they read it, and
    // the profile walks the route a tile at a time. Two more spare a re-read
    // when the patch moves on.
    static constexpr int kKeptTilesPerLevel = 6;
    // The catalogue id of the terrain files.
    static constexpr int kTerrainFileId = 134;

    // The folders source must outlive the list.
    CTerrainTilesList(const std::string& dataPath, const IDataFileFolders& folders);
    // Deletes the tile sets and their mappings.
    ~CTerrainTilesList() override;

    // The tile set of a level (2 to 7), opened on first use; a missing file
    // gives a set without a file, which has no tiles. Null for other levels.
    // Safe from several threads.
    CMapTiles* GetTiles(int level);
    // The level's pixel mapping; null when the level was never asked for.
    CChartCoordObject* GetLevelCoords(int level);
    // True when the level's file is there to read (opening it if needed).
    bool HasTerrain(int level);

    // The level's world size in pixels; 0 x 0 outside 2 to 7.
    static void GetLevelSize(int level, int& width, int& height);
    std::string GetLevelPath(int level) const;

private:
    int FindLevel(int level) const;

    std::string m_dataPath;
    const IDataFileFolders& m_folders;
    CCoreList m_levelCoords;
    std::vector<int> m_levels;
    int m_lastLevel = -1;
    CMapTiles* m_pLastTiles = nullptr;
    std::mutex m_mutex;
};

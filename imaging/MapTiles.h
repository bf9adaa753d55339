#pragma once
// A tile file of map tiles: the tile size, the grid of a zoom level where
// the file covers the whole world at one level, and a small cache of decoded
// tiles, least recently used first.
//
// The map layer builders and chart readers make one for each file they draw
// from. A CMapTiles and its cache are used by one thread at a time: a file
// shared between threads is used under its lock (CCoreThreadObject).

#include "CoreList.h"
#include "FileTile.h"
#include "OGLImage.h"

class CMapTiles : public CFileTile {
public:
    // A file with an explicit grid; 35 decoded tiles are kept.
    CMapTiles(const std::string& path, int columns, int rows, int tileWidth, int tileHeight, int openMode,
              int headerMode);
    // The file of a background zoom level (1 to 12), whose grid covers the
    // level's world size in tiles of its tile size; 30 decoded tiles are
    // kept. Another level opens no file.
    CMapTiles(const std::string& path, int level, int openMode, int headerMode);
    ~CMapTiles() override;

    // A compact blob decoded into a new image owned by the caller; null
    // outside the grid, for a cell without a blob or a blob that does not
    // decode. Not cached.
    COGLImage* LoadTileImage(int column, int row);
    // A typed blob decoded into an image. With useCache the image stays
    // owned by the cache (valid until it is evicted or flushed); without, it
    // belongs to the caller. Null when the file is not open, outside the grid
    // (cached as null), for a cell without a tile and for a blob that is
    // missing or does not decode. An entry of 0 or below gives a tile of one
    // colour, the negated entry; an unknown tile form a white tile.
    virtual CGDImage* GetTileImage(int column, int row, bool useCache);
    // Deletes every cached tile.
    void FlushCache();

    int GetTileWidth() const { return m_nTileWidth; }
    int GetTileHeight() const { return m_nTileHeight; }
    int GetZoomLevel() const { return m_nZoomLevel; }
    int GetCacheCapacity() const { return m_nCacheCapacity; }
    // Keeps at most this many decoded tiles (at least one), the least
    // recently used going first, at once and from now on.
    void SetCacheCapacity(int tiles);
    int GetCacheCount() const { return m_cache.GetSize(); }
    // True when the cell's tile (or its absence) is in the cache.
    bool IsCached(int column, int row) const;

private:
    // The typed blob as an image of the tile size; null when it does not decode.
    CGDImage* DecodeTypedBlob(const ImageBytes& blob) const;
    CGDImage* ReadTypedTile(int column, int row, bool& cacheable);
    int FindCached(int column, int row) const;
    // Deletes the least recently used tiles until keep are left.
    void TrimCache(int keep);

    int m_nTileWidth = 0;
    int m_nTileHeight = 0;
    int m_nZoomLevel = -1;
    int m_nCacheCapacity = 35;
    CCoreList m_cache;
};

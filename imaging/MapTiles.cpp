#include "MapTiles.h"

#include "BlockReader.h"
#include "MapObject.h"
#include "ZoomLevel.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kGridCacheCapacity = 35;
constexpr int kLevelCacheCapacity = 30;
// The first guess at the unpacked size of a bzip2 palette blob.
constexpr std::size_t kUnpackGuess = 1000000;

CGDImage* SolidTile(int width, int height, int color)
{
    auto* image = new CGDImage(width, height);
    image->FillAll(color);
    return image;
}

// The grid of a zoom level's world in tiles; 0 x 0 for a level without one.
SIZE LevelGrid(int level)
{
    const SIZE tile = GetZoomLevelTileSize(level);
    const SIZE world = GetTileZoomLevelSize(level);
    if (tile.cx <= 0 || tile.cy <= 0)
        return {0, 0};
    return {world.cx / tile.cx + 1, world.cy / tile.cy + 1};
}

} // namespace

CMapTiles::CMapTiles(const std::string& path, int columns, int rows, int tileWidth, int tileHeight, int openMode,
                     int headerMode)
    : m_nTileWidth(tileWidth), m_nTileHeight(tileHeight), m_nCacheCapacity(kGridCacheCapacity)
{
    SetGrid(path, columns, rows);
    Open(openMode, headerMode);
}

CMapTiles::CMapTiles(const std::string& path, int level, int openMode, int headerMode)
    : m_nZoomLevel(level), m_nCacheCapacity(kLevelCacheCapacity)
{
    const SIZE tile = GetZoomLevelTileSize(level);
    const SIZE grid = LevelGrid(level);
    m_nTileWidth = tile.cx;
    m_nTileHeight = tile.cy;
    SetGrid(path, grid.cx, grid.cy);
    if (grid.cx > 0)
        Open(openMode, headerMode);
}

CMapTiles::~CMapTiles()
{
    FlushCache();
}

void CMapTiles::FlushCache()
{
    m_cache.DeleteAll();
}

void CMapTiles::SetCacheCapacity(int tiles)
{
    m_nCacheCapacity = std::max(1, tiles);
    TrimCache(m_nCacheCapacity);
}

void CMapTiles::TrimCache(int keep)
{
    while (m_cache.GetSize() > keep) {
        delete m_cache.GetAt(0);
        m_cache.RemoveAt(0);
    }
}

int CMapTiles::FindCached(int column, int row) const
{
    for (int i = 0; i < m_cache.GetSize(); ++i) {
        const auto* entry = static_cast<const CMapObject*>(m_cache.GetAt(i));
        if (entry->m_nColumn == column && entry->m_nRow == row)
            return i;
    }
    return -1;
}

bool CMapTiles::IsCached(int column, int row) const
{
    return FindCached(column, row) >= 0;
}

COGLImage* CMapTiles::LoadTileImage(int column, int row)
{
    ImageBytes blob;
    if (!IsInGrid(column, row) || !ReadTileData(column, row, blob))
        return nullptr;
    auto image = std::make_unique<COGLImage>();
    return image->DecodeCompact(blob.data(), blob.size()) ? image.release() : nullptr;
}

CGDImage* CMapTiles::DecodeTypedBlob(const ImageBytes& blob) const
{
    CBlockReader reader(blob.data(), blob.size());
    const std::int32_t type = reader.ReadInt32();
    if (reader.Failed())
        return nullptr;
    const std::uint8_t* data = reader.GetCurrent();
    const std::size_t length = reader.GetRemaining();
    auto image = std::make_unique<CGDImage>();
    bool decoded = false;
    switch (type & 0xFF) {
    case 1: decoded = image->DecodePng(data, length); break;
    case 2: decoded = image->DecodeJpeg(data, length); break;
    case 3: {
        const std::int32_t color = reader.ReadInt32();
        return reader.Failed() ? nullptr : SolidTile(m_nTileWidth, m_nTileHeight, color);
    }
    case 4: decoded = image->DecodeSortedPaletteZ(data, length); break;
    case 5: decoded = image->DecodePalette8(data, length, kUnpackGuess); break;
    case 6: decoded = image->DecodeRawPixels(data, length); break;
    case 8: decoded = image->DecodeRawUncompressed(data, length); break;
    case 9: decoded = image->DecodePalette7Rle(data, length); break;
    case 10: decoded = image->DecodePaletteRle(data, length); break;
    case 11: decoded = image->DecodePalette8Rle(data, length); break;
    case 12: decoded = image->DecodeNibbles(data, length); break;
    case 13: decoded = image->DecodeNibblesWide(data, length, kUnpackGuess); break;
    default:
        // Forms this reader does not decode show as a white tile.
        return SolidTile(m_nTileWidth, m_nTileHeight, 0xFFFFFF);
    }
    return decoded ? image.release() : nullptr;
}

CGDImage* CMapTiles::ReadTypedTile(int column, int row, bool& cacheable)
{
    cacheable = true;
    if (!IsInGrid(column, row))
        return nullptr;
    const std::int32_t entry = GetIndexEntry(column, row);
    cacheable = false;
    if (entry == CTileIndex::kEmpty)
        return nullptr;
    if (entry <= 0) {
        cacheable = true;
        const int color = static_cast<int>((0u - static_cast<std::uint32_t>(entry)) & 0xFFFFFFu);
        return SolidTile(m_nTileWidth, m_nTileHeight, color);
    }
    ImageBytes blob;
    if (!ReadTileData(column, row, blob))
        return nullptr;
    CGDImage* image = DecodeTypedBlob(blob);
    cacheable = image != nullptr;
    return image;
}

CGDImage* CMapTiles::GetTileImage(int column, int row, bool useCache)
{
    if (!HasFile())
        return nullptr;
    if (useCache) {
        const int found = FindCached(column, row);
        if (found >= 0) {
            m_cache.MoveItem(found, m_cache.GetSize() - 1);
            return static_cast<CMapObject*>(m_cache.GetAt(m_cache.GetSize() - 1))->m_pImage.get();
        }
    }
    bool cacheable = false;
    CGDImage* image = ReadTypedTile(column, row, cacheable);
    if (!useCache || !cacheable)
        return image;
    TrimCache(m_nCacheCapacity - 1);
    m_cache.Add(new CMapObject(column, row, image));
    return image;
}

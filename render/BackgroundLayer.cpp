#include "BackgroundLayer.h"

#include "BuildImageBase.h"
#include "FileException.h"
#include "MapTiles.h"
#include "MapTilesList.h"
#include "OGLImage.h"
#include "RotatedCoordSystem.h"

#include <memory>

namespace {

constexpr int kLastBaseOnlyZoom = 5;

} // namespace

void CBackgroundLayer::SetView(int backgroundKind, int zoomLevel, const RECT& imageRect,
                               const CChartPoint& northWest, const CChartPoint& southEast,
                               const std::string& dataFolder, CMapTilesList* mapTiles, POINT origin)
{
    m_backgroundKind = backgroundKind;
    m_zoomLevel = zoomLevel;
    m_imageRect = imageRect;
    m_northWest = northWest;
    m_southEast = southEast;
    m_dataFolder = dataFolder;
    m_pMapTiles = mapTiles;
    m_origin = origin;
}

int CBackgroundLayer::FileLevel(int zoomLevel, bool& doubled)
{
    doubled = zoomLevel % 2 == 0 && zoomLevel != 6;
    return doubled ? zoomLevel - 1 : zoomLevel;
}

void CBackgroundLayer::Draw(CGDImage* image, int)
{
    if (!image)
        return;
    DrawBaseTiles(*image);
    if (m_backgroundKind != kBrown)
        DrawOverlayFile('W', *image);
}

POINT CBackgroundLayer::TopLeftWorldPixel() const
{
    POINT centre{0, 0};
    if (const CBuildImageBase* owner = GetOwner()) {
        centre = owner->GetCenterPixel();
        owner->GetProjection()->ViewToMap(centre);
    }
    const int width = m_imageRect.right - m_imageRect.left;
    const int height = m_imageRect.bottom - m_imageRect.top;
    return {centre.x - width / 2, centre.y - height / 2};
}

void CBackgroundLayer::PasteTiles(CMapTiles& file, CGDImage& picture, bool doubled, int clearColor) const
{
    const POINT topLeft = TopLeftWorldPixel();
    const int width = m_imageRect.right - m_imageRect.left;
    const int height = m_imageRect.bottom - m_imageRect.top;
    const int tileWidth = file.GetTileWidth();
    const int tileHeight = file.GetTileHeight();
    if (tileWidth <= 0 || tileHeight <= 0)
        return;
    // A doubled level covers half the picture's extent in its own pixels.
    const int scale = doubled ? 2 : 1;
    const int left = topLeft.x / scale;
    const int top = topLeft.y / scale;
    const CSingleLock lock = file.ScopedLock();
    for (int row = top / tileHeight; row <= (top + height / scale) / tileHeight; ++row) {
        for (int column = left / tileWidth; column <= (left + width / scale) / tileWidth; ++column) {
            // Every background file holds compact tiles, as the GL map reads
            // them: one decoder for every pass and kind.
            const std::unique_ptr<COGLImage> tile(file.LoadTileImage(column, row));
            if (!tile)
                continue;
            tile->ConvertFromGLLayout();
            if (doubled)
                tile->DoubleSize();
            tile->SetTransparentColor(clearColor);
            picture.PasteImage(*tile, scale * tileWidth * column - topLeft.x, scale * tileHeight * row - topLeft.y,
                               0, 0);
        }
    }
}

bool CBackgroundLayer::DrawTerrainBase(CGDImage& picture)
{
    if (!m_pMapTiles)
        return false;
    bool drawn = false;
    CSingleLock* storeLock = m_pMapTiles->Lock();
    try {
        CMapTiles* base = m_pMapTiles->GetTiles(m_zoomLevel);
        if (base && base->HasFile()) {
            PasteTiles(*base, picture, false, -1);
            drawn = true;
        }
        if (base)
            base->FlushCache();
    } catch (const CFileException&) {
        drawn = false;
    }
    m_pMapTiles->Unlock(storeLock);
    return drawn;
}

void CBackgroundLayer::DrawBaseTiles(CGDImage& picture)
{
    const bool terrainKind = m_backgroundKind == kTerrain || m_backgroundKind == kTaws;
    DrawBackgroundFile(terrainKind && DrawTerrainBase(picture), "G", picture);
}

void CBackgroundLayer::DrawBackgroundFile(bool baseDrawn, const std::string& suffix, CGDImage& picture)
{
    if (!m_pMapTiles || (baseDrawn && m_zoomLevel <= kLastBaseOnlyZoom))
        return;
    bool doubled = false;
    const int level = FileLevel(m_zoomLevel, doubled);
    std::string name = suffix;
    if (!baseDrawn && m_backgroundKind == kBrown)
        name = "B";
    else if (!baseDrawn && m_backgroundKind == kTaws)
        name = "TW";
    CMapTiles file(m_pMapTiles->GetVariantPath(name, level), level, 1, 1);
    if (!file.HasFile())
        return;
    try {
        // Over the terrain only the map's features show: its paper is clear.
        const int clearColor = baseDrawn ? kPaperColor : -1;
        PasteTiles(file, picture, doubled, clearColor);
    } catch (const CFileException&) {
    }
}

void CBackgroundLayer::DrawOverlayFile(char letter, CGDImage& picture)
{
    if (!m_pMapTiles)
        return;
    CMapTiles file(m_pMapTiles->GetVariantPath(std::string(1, letter), m_zoomLevel), m_zoomLevel, 1, 1);
    if (!file.HasFile())
        return;
    try {
        PasteTiles(file, picture, false, kOverlayKey);
    } catch (const CFileException&) {
    }
}

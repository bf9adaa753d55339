#include "BackgroundLayer.h"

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

void CBackgroundLayer::Draw(CGDImage*, int)
{
}

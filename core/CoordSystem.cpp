#include "CoordSystem.h"

#include "ZoomLevel.h"

CCoordSystem::CCoordSystem()
{
    m_chartRect.Set(-180, 180, 90, -90);
    CCoordSystem::SetZoomLevel(1, false);
}

void CCoordSystem::SetRotation(double)
{
}

void CCoordSystem::SetZoomLevel(int level, bool tiled)
{
    m_zoomLevel = level;
    const SIZE size = tiled ? GetTileZoomLevelSize(level) : GetZoomLevelSize(level);
    SetPixelRect({0, 0, size.cx, size.cy});
}

void CCoordSystem::Copy(const CCoordSystem& other)
{
    CChartCoordObject::Copy(other);
    m_zoomLevel = other.m_zoomLevel;
}

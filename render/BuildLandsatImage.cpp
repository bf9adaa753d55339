/*
 * Cuts a map picture out of satellite imagery around a centre point. Setting the zoom level stores
 * the level's pixel mapping, which the build and the coordinate conversions share, so it has to
 * come before them. The build takes its picture from the satellite layer, or makes a plain grey
 * one when there is none.
 */
#include "BuildLandsatImage.h"

#include "SatLayer.h"

CBuildLandsatImage::CBuildLandsatImage(const std::string& dataPath, const IDataFileFolders* folders)
{
    if (folders)
        m_pSatellite = std::make_unique<CSatLayer>(dataPath, *folders);
}

CBuildLandsatImage::~CBuildLandsatImage() = default;

void CBuildLandsatImage::SetZoomLevel(int level)
{
    CBuildBasicImage::SetZoomLevel(level);
    const int satelliteLevel = SatelliteLevel(level);
    int columns = 0;
    int rows = 0;
    CChartCoordObject mapping;
    // The zoom level is tested itself because the added 2 hides a bad one: -1 would ask for
    // satellite level 1. After a failure the previous level's mapping stays in m_levelCoords.
    if (level < 0 || level > kLastZoomLevel || !CSatLayer::LevelGeometry(satelliteLevel, columns, rows, mapping)) {
        if (m_pSatellite)
            m_pSatellite->OpenLevel(-1);
        return;
    }
    m_levelCoords.Copy(mapping);
    if (m_pSatellite)
        m_pSatellite->OpenLevel(satelliteLevel);
}

void CBuildLandsatImage::Build()
{
    if (!HasOutputSize())
        return;
    const int w = BuildWidth();
    const int h = BuildHeight();
    const SImagePoint p = PointToPixel(m_centre);
    // Right and bottom are left and top plus the full size, so an odd size keeps its last pixel: w
    // = 5 at p.x = 100 gives 98 to 103.
    m_builtRect = {p.x - w / 2, p.y - h / 2, p.x - w / 2 + w, p.y - h / 2 + h};
    FreeImage();
    if (m_pSatellite) {
        m_pSatellite->BuildImage(m_builtRect);
        m_pBuildImage = m_pSatellite->TakeImage();
    } else {
        m_pBuildImage = std::make_unique<CGDImage>(w, h);
        m_pBuildImage->FillAll(0);
        m_pBuildImage->BlendWithColor(CSatLayer::kLightenPercent, 0xFFFFFF);
    }
}

SImagePoint CBuildLandsatImage::PointToPixel(const CChartPoint& point) const
{
    const POINT pixel = m_levelCoords.PointToPixel(point);
    return {pixel.x, pixel.y};
}

SImagePoint CBuildLandsatImage::PointToViewPixel(const CChartPoint& point) const
{
    const SImagePoint pixel = PointToPixel(point);
    return {pixel.x - m_viewRect.left, pixel.y - m_viewRect.top};
}

CChartPoint CBuildLandsatImage::PixelToPoint(SImagePoint pixel) const
{
    CChartPoint point(0, 0);
    m_levelCoords.PixelToPoint(POINT{pixel.x, pixel.y}, point);
    return point;
}

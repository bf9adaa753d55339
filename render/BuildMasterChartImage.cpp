#include "BuildMasterChartImage.h"

#include "BuildRasterImage.h"

namespace {

constexpr int kLastScannedType = 4;

} // namespace

CBuildMasterChartImage::CBuildMasterChartImage() = default;

CBuildMasterChartImage::~CBuildMasterChartImage() = default;

void CBuildMasterChartImage::SetChartType(int type)
{
    m_chartType = type;
    m_pBuilder.reset();
    if (type < 0 || type > kLastScannedType)
        return;
    m_pBuilder = std::make_unique<CBuildRasterImage>();
    m_pBuilder->SetChartType(type);
    m_pBuilder->SetZoomLevel(m_zoomLevel);
    m_pBuilder->SetCenter(m_centre);
    m_pBuilder->SetViewRect(m_outputRect);
}

CGDImage* CBuildMasterChartImage::RenderAt(const CChartPoint& centre, const CEntireRouteList* route, bool gpsOverlays,
                                           bool rebuild)
{
    return m_pBuilder ? m_pBuilder->RenderAt(centre, route, gpsOverlays, rebuild) : nullptr;
}

SImagePoint CBuildMasterChartImage::PointToPixel(const CChartPoint& point) const
{
    return m_pBuilder ? m_pBuilder->PointToPixel(point) : SImagePoint{0, 0};
}

SImagePoint CBuildMasterChartImage::PointToViewPixel(const CChartPoint& point) const
{
    return m_pBuilder ? m_pBuilder->PointToViewPixel(point) : SImagePoint{0, 0};
}

CChartPoint CBuildMasterChartImage::PixelToPoint(SImagePoint pixel) const
{
    return m_pBuilder ? m_pBuilder->PixelToPoint(pixel) : CChartPoint(0, 0);
}

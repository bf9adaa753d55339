/*
 * Picks a picture builder by chart type and passes rendering and coordinate conversions on to it.
 * The zoom level, centre and output rectangle are only stored here and reach a builder when the
 * chart type is set. A later change to them therefore needs another SetChartType call, which
 * replaces the builder even for the same type.
 */
#include "BuildMasterChartImage.h"

#include "BuildLandsatImage.h"
#include "BuildRasterImage.h"

#include <utility>

namespace {

constexpr int kLastScannedType = 4;

} // namespace

CBuildMasterChartImage::CBuildMasterChartImage(std::string dataPath, const IDataFileFolders* folders)
    : m_dataPath(std::move(dataPath)), m_pFolders(folders)
{
}

CBuildMasterChartImage::~CBuildMasterChartImage() = default;

void CBuildMasterChartImage::SetChartType(int type)
{
    m_chartType = type;
    m_pBuilder.reset();
    if (type >= 0 && type <= kLastScannedType)
        m_pBuilder = std::make_unique<CBuildRasterImage>();
    else if (type == CBuildLandsatImage::kChartType)
        m_pBuilder = std::make_unique<CBuildLandsatImage>(m_dataPath, m_pFolders);
    else
        return;
    // Type and zoom level go in before the centre: the scanned chart builder looks its chart up by
    // type as soon as it gets a centre, and uses the zoom level when it closes the previous
    // chart's tile file.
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

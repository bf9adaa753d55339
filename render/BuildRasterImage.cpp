/*
 * Finds the scanned chart that covers a centre point, cuts the map picture from it and converts
 * between positions and chart pixels. Setting the centre chooses the chart; the build and the
 * conversions then work on that chart at the current zoom level. The compass picture starts from a
 * fresh render of the same view, which is masked to a disc and turned by the chart's lean and the
 * course.
 */
#include "BuildRasterImage.h"

#include "ChartGlobals.h"
#include "GreatCircle.h"
#include "MovingMapCtrl.h"
#include "RasterChart.h"
#include "RasterList.h"
#include "RendererGlobals.h"

#include <cmath>

namespace {

// Marks the clear pixels of the built and compass pictures. It has to differ from kDiscKey, or the
// paste would skip the corners as well as the disc.
constexpr int kBuildKey = 0xFAFAFF;
// Inside the compass disc while it is pasted: skipped, so the chart stays.
constexpr int kDiscKey = 0xFFFFFA;

} // namespace

CBuildRasterImage::CBuildRasterImage() = default;

CBuildRasterImage::~CBuildRasterImage() = default;

void CBuildRasterImage::SetCenter(const CChartPoint& centre)
{
    m_centre = centre;
    if (centre.GetLatitude() == 0 || centre.GetLongitude() == 0) {
        m_pChart = nullptr;
        return;
    }
    // The shared pointer is loaded once, so the null test and the lookup use the same list.
    const CRasterList* charts = theRasterList.load();
    CRasterChart* chart = charts ? charts->FindChartAt(m_chartType, centre) : nullptr;
    // Only the charts in view keep a tile file open.
    if (m_pChart && chart != m_pChart)
        m_pChart->CloseTileFile(m_zoomLevel);
    m_pChart = chart;
}

void CBuildRasterImage::Build()
{
    if (!HasOutputSize())
        return;
    // The old picture is released before the new one is made, so the two are not held together.
    FreeImage();
    const int w = BuildWidth();
    const int h = BuildHeight();
    if (m_pChart) {
        const SImagePoint p = m_pChart->PointToPixel(m_centre, m_zoomLevel);
        m_builtRect = {p.x - w / 2, p.y - h / 2, p.x - w / 2 + w, p.y - h / 2 + h};
        m_pBuildImage.reset(
            m_pChart->BuildRawImage(m_builtRect.left, m_builtRect.top, m_builtRect.right, m_builtRect.bottom, m_zoomLevel));
    } else {
        m_pBuildImage = std::make_unique<CGDImage>(w, h);
        m_pBuildImage->FillAll(0);
    }
    m_pBuildImage->SetTransparentColor(kBuildKey);
}

SImagePoint CBuildRasterImage::PointToPixel(const CChartPoint& point) const
{
    return m_pChart ? m_pChart->PointToPixel(point, m_zoomLevel) : SImagePoint{0, 0};
}

SImagePoint CBuildRasterImage::PointToViewPixel(const CChartPoint& point) const
{
    if (!m_pChart)
        return {0, 0};
    const SImagePoint pixel = m_pChart->PointToPixel(point, m_zoomLevel);
    // The view's corner is taken off the chart pixel: x = 1200 with the view's left at 1000 gives
    // 200.
    return {pixel.x - m_viewRect.left, pixel.y - m_viewRect.top};
}

CChartPoint CBuildRasterImage::PixelToPoint(SImagePoint pixel) const
{
    return m_pChart ? m_pChart->PixelToPoint(pixel, m_zoomLevel) : CChartPoint(0, 0);
}

double CBuildRasterImage::GridAngle() const
{
    const SImagePoint bottom{(m_viewRect.left + m_viewRect.right) / 2, m_viewRect.bottom};
    const CChartPoint q = PixelToPoint(bottom);
    // A point one degree south on the same meridian gives the meridian's direction in pixels. If
    // it lies 3 right of and 4 below the bottom middle, the length is 5 and the angle asin(3/5),
    // about 36.9 degrees; a lean to the left comes out negative.
    const SImagePoint south = PointToPixel(CChartPoint(q.GetLatitude() - 1, q.GetLongitude()));
    const double dx = south.x - bottom.x;
    const double dy = bottom.y - south.y;
    const double length = std::hypot(dx, dy);
    return length > 0 ? RadToDeg(std::asin(dx / length)) : 0;
}

CGDImage* CBuildRasterImage::BuildCompassImage(int side, const CEntireRouteList* route)
{
    if (!m_pChart)
        return nullptr;
    const CGDImage* view = RenderAt(m_centre, route, false, true);
    if (!view)
        return nullptr;
    if (g_pMovingMapCtrl && g_pMovingMapCtrl->IsDeviceActive()) {
        DrawTrack();
        DrawNextWaypoint(route);
        DrawAircraft();
    }
    // Turned in a picture of its own: the output picture keeps the window's
    // size for the next render.
    m_pCompassImage = std::make_unique<CGDImage>();
    // Copied after the track and marks are drawn, so that they are masked and turned with the
    // chart.
    m_pCompassImage->CopyFrom(*view);
    // Only the square's corners are pasted, as the ellipse in the middle is transparent. They
    // cover the chart with kBuildKey, which the next step makes clear.
    CGDImage disc(side, side);
    disc.FillAll(kBuildKey);
    disc.DrawFilledEllipse(side / 2, side / 2, side, side, kDiscKey);
    disc.SetTransparentColor(kDiscKey);
    m_pCompassImage->PasteImage(disc, 0, 0, 0, 0);
    m_pCompassImage->SetTransparentColor(kBuildKey);
    // The angle is passed in hundredths of a degree: a lean of 2.5 with a course of 90 gives
    // -8750. The corners the turn uncovers are filled with the clear colour.
    m_pCompassImage->RotateByAngle(static_cast<int>((GridAngle() - m_course) * 100), false, kBuildKey);
    return m_pCompassImage.get();
}

#include "RotatedCoordSystem.h"

#include "ChartPoint.h"
#include "FrameSquare.h"
#include "GreatCircle.h"

#include <algorithm>
#include <cmath>

CRotatedCoordSystem::CRotatedCoordSystem() = default;

CRotatedCoordSystem::CRotatedCoordSystem(const CChartRect& chartRect, const RECT& pixelRect)
{
    m_chartRect = chartRect;
    SetPixelRect(pixelRect);
}

RECT CRotatedCoordSystem::GetPixelRect() const
{
    return m_viewRect;
}

void CRotatedCoordSystem::PixelRectToChartRect(const RECT& pixels, CChartRect& chartRect) const
{
    if (m_angleDeg == 0) {
        CChartCoordObject::PixelRectToChartRect(pixels, chartRect);
        return;
    }
    const POINT corners[4] = {{pixels.left, pixels.top}, {pixels.right, pixels.top},
                              {pixels.left, pixels.bottom}, {pixels.right, pixels.bottom}};
    CChartPoint p;
    PixelToPoint(corners[0], p);
    double west = p.GetLongitude(), east = west, north = p.GetLatitude(), south = north;
    for (const POINT& corner : corners) {
        PixelToPoint(corner, p);
        west = std::min(west, p.GetLongitude());
        east = std::max(east, p.GetLongitude());
        north = std::max(north, p.GetLatitude());
        south = std::min(south, p.GetLatitude());
    }
    chartRect.Set(west, east, north, south);
}

POINT CRotatedCoordSystem::LatLonToPixel(double latitude, double longitude) const
{
    return PointToPixel(CChartPoint(latitude, longitude));
}

POINT CRotatedCoordSystem::PointToPixel(const CChartPoint& point) const
{
    POINT pixel = CChartCoordObject::PointToPixel(point);
    MapToView(pixel);
    return pixel;
}

void CRotatedCoordSystem::PixelToPoint(const POINT& pixel, CChartPoint& point) const
{
    POINT mapPixel = pixel;
    ViewToMap(mapPixel);
    CChartCoordObject::PixelToPoint(mapPixel, point);
}

void CRotatedCoordSystem::SetRotation(double angleDeg)
{
    m_angleDeg = angleDeg;
    const int w = GetPixelWidth();
    const int h = GetPixelHeight();
    POINT corners[4] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    for (POINT& corner : corners)
        RotateToView(corner);
    const auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    CentreOn({0, 0, maxX - minX, maxY - minY});
}

void CRotatedCoordSystem::SetZoomLevel(int level, bool tiled)
{
    CCoordSystem::SetZoomLevel(level, tiled);
    SetRotation(m_angleDeg);
}

void CRotatedCoordSystem::SetViewRotation(double angleDeg, const RECT& viewRect)
{
    m_angleDeg = angleDeg;
    CentreOn(viewRect);
}

void CRotatedCoordSystem::CentreOn(const RECT& viewRect)
{
    m_viewRect = viewRect;
    m_viewCenter = {(viewRect.right - viewRect.left) / 2, (viewRect.bottom - viewRect.top) / 2};
    m_mapCenter = {m_pixelRect.right / 2, m_pixelRect.bottom / 2};
}

void CRotatedCoordSystem::Rotate(POINT& pixel, double byDeg) const
{
    // Zoom-level pixel rectangles start at (0, 0), so the centre is half the far corner.
    RotateAbout(pixel, m_pixelRect.right / 2, m_pixelRect.bottom / 2, byDeg);
}

void CRotatedCoordSystem::RotateAbout(POINT& pixel, double cx, double cy, double byDeg)
{
    const double dx = static_cast<double>(pixel.x) - cx;
    const double dy = cy - pixel.y;  // upward positive
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r == 0)
        return;
    double bearing = RadToDeg(std::acos(std::clamp(dy / r, -1.0, 1.0)));
    if (dx < 0)
        bearing = 360 - bearing;
    const double b = DegToRad(bearing + byDeg);
    pixel.x = ToPixel(std::round(r * std::sin(b) + cx));
    pixel.y = ToPixel(std::round(cy - r * std::cos(b)));
}

void CRotatedCoordSystem::RotateToView(POINT& pixel) const
{
    Rotate(pixel, -m_angleDeg);
}

void CRotatedCoordSystem::RotateFromView(POINT& pixel) const
{
    Rotate(pixel, m_angleDeg);
}

void CRotatedCoordSystem::RotatePixelMiddleToView(POINT& pixel) const
{
    // Pixel n spans n .. n + 1, so a square's middle is (side - 1) / 2 in
    // pixel numbers past its first: the corner between the two middle pixels
    // of an even side.
    const SFrameSquare square = FrameSquareOf(m_pixelRect.right, m_pixelRect.bottom);
    const double half = (square.side - 1) / 2.0;
    RotateAbout(pixel, square.left + half, square.top + half, -m_angleDeg);
}

void CRotatedCoordSystem::Shift(POINT& pixel, const POINT& to, const POINT& from)
{
    pixel.x = ToPixel(static_cast<double>(pixel.x) + to.x - from.x);
    pixel.y = ToPixel(static_cast<double>(pixel.y) + to.y - from.y);
}

void CRotatedCoordSystem::MapToView(POINT& pixel) const
{
    RotateToView(pixel);
    Shift(pixel, m_viewCenter, m_mapCenter);
}

void CRotatedCoordSystem::ViewToMap(POINT& pixel) const
{
    Shift(pixel, m_mapCenter, m_viewCenter);
    RotateFromView(pixel);
}

void CRotatedCoordSystem::UnrotatedPixelRectToChartRect(const RECT& pixels, CChartRect& chartRect) const
{
    CChartCoordObject::PixelRectToChartRect(pixels, chartRect);
}

#include "ChartCoordObject.h"

#include "ChartPoint.h"

#include <cmath>
#include <limits>

CChartCoordObject::CChartCoordObject(const CChartRect& chartRect, const RECT& pixelRect)
    : m_chartRect(chartRect)
{
    SetPixelRect(pixelRect);
}

void CChartCoordObject::SetPixelRect(const RECT& pixelRect)
{
    m_pixelRect = pixelRect;
    m_xScale = GetPixelWidth() / (m_chartRect.GetEast() - m_chartRect.GetWest());
    m_yScale = GetPixelHeight() / (m_chartRect.GetNorth() - m_chartRect.GetSouth());
}

std::int32_t CChartCoordObject::ToPixel(double value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::isnan(value))
        return 0;
    if (value <= Limits::min())
        return Limits::min();
    if (value >= Limits::max())
        return Limits::max();
    return static_cast<std::int32_t>(value);
}

void CChartCoordObject::PixelRectToChartRect(const RECT& pixels, CChartRect& chartRect) const
{
    const double west = m_chartRect.GetWest();
    const double north = m_chartRect.GetNorth();
    chartRect.Set(west + (pixels.left - m_pixelRect.left) / m_xScale,
                  west + (pixels.right - m_pixelRect.left) / m_xScale,
                  north - (pixels.top - m_pixelRect.top) / m_yScale,
                  north - (pixels.bottom - m_pixelRect.top) / m_yScale);
}

POINT CChartCoordObject::LatLonToPixel(double latitude, double longitude) const
{
    return {ToPixel((longitude - m_chartRect.GetWest()) * m_xScale + m_pixelRect.left + 0.5),
            ToPixel(m_pixelRect.bottom - (latitude - m_chartRect.GetSouth()) * m_yScale + 0.5)};
}

POINT CChartCoordObject::PointToPixel(const CChartPoint& point) const
{
    return {ToPixel((point.GetLongitude() - m_chartRect.GetWest()) * m_xScale + m_pixelRect.left),
            ToPixel(m_pixelRect.bottom - (point.GetLatitude() - m_chartRect.GetSouth()) * m_yScale)};
}

void CChartCoordObject::PixelToPoint(const POINT& pixel, CChartPoint& point) const
{
    point.SetLatLon(m_chartRect.GetNorth() - (pixel.y - m_pixelRect.top) / m_yScale,
                    m_chartRect.GetWest() + (pixel.x - m_pixelRect.left) / m_xScale);
}

void CChartCoordObject::ChartRectToPixelRect(const CChartRect& chartRect, RECT& pixels) const
{
    const double west = m_chartRect.GetWest();
    const double south = m_chartRect.GetSouth();
    pixels.left = ToPixel((chartRect.GetWest() - west) * m_xScale + m_pixelRect.left);
    pixels.top = ToPixel(m_pixelRect.bottom - (chartRect.GetNorth() - south) * m_yScale);
    pixels.right = ToPixel((chartRect.GetEast() - west) * m_xScale + m_pixelRect.left);
    pixels.bottom = ToPixel(m_pixelRect.bottom - (chartRect.GetSouth() - south) * m_yScale);
}

void CChartCoordObject::Copy(const CChartCoordObject& other)
{
    m_chartRect = other.m_chartRect;
    m_pixelRect = other.m_pixelRect;
    m_xScale = other.m_xScale;
    m_yScale = other.m_yScale;
}

bool CChartCoordObject::ContainsChartRect(const CChartRect& chartRect) const
{
    return m_chartRect.ContainsRect(chartRect);
}

bool CChartCoordObject::IntersectsChartRect(const CChartRect& chartRect) const
{
    return m_chartRect.Intersects(chartRect);
}

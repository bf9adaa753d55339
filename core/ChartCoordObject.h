#pragma once
// Linear mapping between a latitude/longitude rectangle and a pixel
// rectangle (y grows downward), the base of every map's coordinates.

#include "ChartRect.h"
#include "CoreObject.h"
#include "PixelTypes.h"

#include <cstdint>

class CChartPoint;

class CChartCoordObject : public CCoreObject {
public:
    CChartCoordObject() = default;
    CChartCoordObject(const CChartRect& chartRect, const RECT& pixelRect);

    // Stores the pixel rectangle and derives the pixels per degree from it.
    void SetPixelRect(const RECT& pixelRect);
    int GetPixelWidth() const { return m_pixelRect.right - m_pixelRect.left; }
    int GetPixelHeight() const { return m_pixelRect.bottom - m_pixelRect.top; }

    virtual RECT GetPixelRect() const { return m_pixelRect; }
    virtual void PixelRectToChartRect(const RECT& pixels, CChartRect& chartRect) const;
    // Rounds to the nearest pixel, where PointToPixel truncates.
    virtual POINT LatLonToPixel(double latitude, double longitude) const;
    virtual POINT PointToPixel(const CChartPoint& point) const;
    virtual void PixelToPoint(const POINT& pixel, CChartPoint& point) const;
    virtual void ChartRectToPixelRect(const CChartRect& chartRect, RECT& pixels) const;

    void Copy(const CChartCoordObject& other);
    bool ContainsChartRect(const CChartRect& chartRect) const;
    bool IntersectsChartRect(const CChartRect& chartRect) const;

    // A real pixel coordinate truncated toward zero; values no pixel can
    // hold (far off the map, or not a number) are pinned to the int range.
    static std::int32_t ToPixel(double value);

protected:

    CChartRect m_chartRect;
    RECT m_pixelRect{};
    double m_xScale = 0;    // pixels per degree of longitude
    double m_yScale = 0;    // pixels per degree of latitude
};

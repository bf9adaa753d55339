#pragma once
// One terrain sample under the route profile: its place, its pixel in the
// sampling grid and the ground's elevation in feet.

#include "ChartPoint.h"
#include "CoreObject.h"
#include "PixelTypes.h"

class CTerrainObject : public CCoreObject {
public:
    CTerrainObject(const CChartPoint& position, POINT pixel, int elevationFt)
        : m_position(position), m_pixel(pixel), m_elevationFt(elevationFt) {}

    const CChartPoint& GetPosition() const { return m_position; }
    POINT GetPixel() const { return m_pixel; }
    int GetElevation() const { return m_elevationFt; }

private:
    CChartPoint m_position;
    POINT m_pixel;
    int m_elevationFt;
};

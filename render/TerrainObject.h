#pragma once
// One terrain sample under the route profile: its place, its distance along
// the route, its pixel in the sampling grid and the ground's elevation in feet.

#include "ChartPoint.h"
#include "CoreObject.h"
#include "PixelTypes.h"

class CTerrainObject : public CCoreObject {
public:
    CTerrainObject(const CChartPoint& position, double alongNm, POINT pixel, int elevationFt)
        : m_position(position), m_alongNm(alongNm), m_pixel(pixel), m_elevationFt(elevationFt) {}

    const CChartPoint& GetPosition() const { return m_position; }
    double GetAlongNm() const { return m_alongNm; }
    POINT GetPixel() const { return m_pixel; }
    int GetElevation() const { return m_elevationFt; }

private:
    CChartPoint m_position;
    double m_alongNm;
    POINT m_pixel;
    int m_elevationFt;
};

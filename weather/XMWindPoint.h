#pragma once
// One grid point of a winds-aloft product: where it lies, its two wind
// components and the wind they make.

#include "ChartPoint.h"
#include "CoreObject.h"

class CXMWindPoint : public CCoreObject {
public:
    // u toward the east, v toward the north, in the product's units (half
    // knots: the speed is twice their length).
    CXMWindPoint(const CChartPoint& position, int u, int v);

    const CChartPoint& GetPosition() const { return m_position; }
    int GetU() const { return m_u; }
    int GetV() const { return m_v; }
    // Degrees the wind blows from, 0 < direction <= 360 (a calm reads 180).
    double GetDirection() const { return m_direction; }
    double GetSpeed() const { return m_speed; }

private:
    CChartPoint m_position;
    int m_u = 0;
    int m_v = 0;
    double m_direction = 0;
    double m_speed = 0;
};

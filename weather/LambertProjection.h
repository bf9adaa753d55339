#pragma once
// The Lambert conformal conic projection on GRIB edition 1's spherical
// earth, for placing the points of a Lambert grid: x runs along a row, y
// along a column, in metres.

#include "ChartPoint.h"

class CXMLambert;

class CLambertProjection {
public:
    // The cone of the grid's standard parallels (Latin1, Latin2) about its
    // orientation meridian, with the grid's first point at x = y = 0.
    explicit CLambertProjection(const CXMLambert& grid);

    // False when the standard parallels make no cone (on the equator, at a
    // pole, or unreadable).
    bool IsValid() const { return m_valid; }
    // The position of the point column x Dx, row x Dy from the first point.
    CChartPoint GetGridPoint(int column, int row) const;
    // The angle in radians from east to the grid's x direction at a
    // longitude, counterclockwise: the grid turns with the meridians.
    double GetGridTurn(double longitude) const;

private:
    // Distance from the cone's apex of the parallel at latitude (radians).
    double Radius(double latitude) const;

    bool m_valid = false;
    double m_orientationDeg = 0;
    double m_cone = 0;        // n: the share of the full turn the cone spans
    double m_apexScale = 0;   // R x F
    double m_firstX = 0;
    double m_firstY = 0;
    double m_dx = 0;
    double m_dy = 0;
};

#pragma once
// Whether a position read from outside can be handed on to the map and the
// routes: finite, with the latitude within +-90 and the longitude within
// +-180.

#include <cmath>

class CChartPoint;

bool IsOnEarth(const CChartPoint& point);
// The same for a position in degrees; inline, as readers check every record
// of a file with it.
inline bool IsOnEarth(double latitude, double longitude)
{
    return std::isfinite(latitude) && std::isfinite(longitude) && std::fabs(latitude) <= 90 &&
           std::fabs(longitude) <= 180;
}

#include "EarthPosition.h"

#include "ChartPoint.h"

#include <cmath>

bool IsOnEarth(const CChartPoint& point)
{
    const double latitude = point.GetLatitude();
    const double longitude = point.GetLongitude();
    return std::isfinite(latitude) && std::isfinite(longitude) && std::fabs(latitude) <= 90 &&
           std::fabs(longitude) <= 180;
}

#include "EarthPosition.h"

#include "ChartPoint.h"

bool IsOnEarth(const CChartPoint& point)
{
    const double latitude = point.GetLatitude();
    const double longitude = point.GetLongitude();
    return latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180;
}

#include "EarthPosition.h"

#include "ChartPoint.h"

bool IsOnEarth(const CChartPoint& point)
{
    return IsOnEarth(point.GetLatitude(), point.GetLongitude());
}

#include "GreatCircle.h"

#include <algorithm>
#include <cmath>

double DegToRad(double degrees)
{
    return degrees * kPi / 180;
}

double RadToDeg(double radians)
{
    return radians * 180 / kPi;
}

namespace {

// Central angle between two points given in radians.
double CentralAngle(double lat1, double lon1, double lat2, double lon2)
{
    const double a = std::sin((lat1 - lat2) / 2);
    const double b = std::sin((lon1 - lon2) / 2);
    return 2 * std::asin(std::sqrt(a * a + std::cos(lat1) * std::cos(lat2) * b * b));
}

} // namespace

double GreatCircleDistanceNm(const CChartPoint& from, const CChartPoint& to)
{
    return CentralAngle(DegToRad(from.GetLatitude()), DegToRad(from.GetLongitude()),
                        DegToRad(to.GetLatitude()), DegToRad(to.GetLongitude())) * kNmPerRadian;
}

double GreatCircleCourse(const CChartPoint& from, const CChartPoint& to, double& distanceNm)
{
    if (from == to) {
        distanceNm = 0;
        return 0;
    }
    const double lat1 = DegToRad(from.GetLatitude());
    const double lon1 = DegToRad(from.GetLongitude());
    const double lat2 = DegToRad(to.GetLatitude());
    const double lon2 = DegToRad(to.GetLongitude());
    const double d = CentralAngle(lat1, lon1, lat2, lon2);
    distanceNm = d * kNmPerRadian;

    // x is the cosine of the course; rounding can push it just outside -1 .. 1.
    const double x = (std::sin(lat2) - std::sin(lat1) * std::cos(d)) / (std::sin(d) * std::cos(lat1));
    double c;
    if (std::isnan(x))
        c = 2 * kPi;  // points closer than the arithmetic resolves: no direction
    else if (std::sin(lon2 - lon1) < 0)
        c = std::acos(std::clamp(x, -1.0, 1.0));
    else if (x >= -1 && x <= 1)
        c = 2 * kPi - std::acos(x);
    else
        c = x < -1 ? kPi : 0;
    return 360 - RadToDeg(c);
}

CChartPoint GreatCircleDestination(const CChartPoint& start, double trueCourseDeg, double distanceNm)
{
    const double tc = DegToRad(trueCourseDeg);
    const double lat1 = DegToRad(start.GetLatitude());
    const double lon1 = DegToRad(start.GetLongitude());
    const double ad = distanceNm / kDestinationEarthRadiusNm;
    const double lat = std::asin(std::sin(lat1) * std::cos(ad) + std::cos(lat1) * std::sin(ad) * std::cos(tc));
    const double dlon = std::atan2(std::sin(tc) * std::sin(ad) * std::cos(lat1),
                                   std::cos(ad) - std::sin(lat1) * std::sin(lat));
    return CChartPoint(RadToDeg(lat), RadToDeg(lon1 + dlon));
}

double GreatCircleLatitudeAtLongitude(const CChartPoint& a, const CChartPoint& b, double longitude)
{
    const double lat1 = DegToRad(a.GetLatitude());
    const double lon1 = DegToRad(a.GetLongitude());
    const double lat2 = DegToRad(b.GetLatitude());
    const double lon2 = DegToRad(b.GetLongitude());
    if (lon1 - lon2 == 0)
        return a.GetLatitude();
    const double lon = DegToRad(longitude);
    return RadToDeg(std::atan(
        (std::sin(lat1) * std::cos(lat2) * std::sin(lon - lon2) - std::sin(lat2) * std::cos(lat1) * std::sin(lon - lon1))
        / (std::cos(lat1) * std::cos(lat2) * std::sin(lon1 - lon2))));
}

CChartPoint GreatCirclePointAtDistance(const CChartPoint& from, const CChartPoint& to, double distanceNm)
{
    const double legNm = GreatCircleDistanceNm(from, to);
    if (distanceNm > legNm || legNm < 0.01)
        return to;
    // The shorter longitude difference, the way the leg crosses the 180th
    // meridian when that is shorter; none along a meridian, which may be
    // written as -180 at one end and 180 at the other.
    const double lonDelta = std::remainder(to.GetLongitude() - from.GetLongitude(), 360.0);
    if (lonDelta == 0) {
        return CChartPoint(from.GetLatitude() + (to.GetLatitude() - from.GetLatitude()) * distanceNm / legNm,
                           from.GetLongitude());
    }
    // Bisect over the fraction of that difference; the step ends the search
    // after 23 candidates at most.
    double fraction = 0.5;
    double step = 0.25;
    for (;;) {
        const double lon = std::remainder(from.GetLongitude() + lonDelta * fraction, 360.0);
        const CChartPoint candidate(GreatCircleLatitudeAtLongitude(from, to, lon), lon);
        const double error = GreatCircleDistanceNm(from, candidate) - distanceNm;
        if ((error > -0.001 && error < 0.001) || step < 0.0000001)
            return candidate;
        fraction += error >= 0 ? -step : step;
        step /= 2;
    }
}

double ParallelLongitudeAtDistance(const CChartPoint& point, double distanceNm)
{
    const bool east = distanceNm > 0;
    double offset = 100;
    double step = 50;
    for (;;) {
        const double lon = point.GetLongitude() + (east ? offset : -offset);
        const double error = GreatCircleDistanceNm(point, CChartPoint(point.GetLatitude(), lon))
                             - std::fabs(distanceNm);
        if ((error >= -0.00003 && error <= 0.00003) || step < 0.0000001)
            return lon;
        offset += error < 0 ? step : -step;
        step /= 2;
    }
}

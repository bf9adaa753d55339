#include "GreatCircle.h"

#include "ChartRect.h"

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

// Within this of a pole (about 11 cm) a start counts as the pole itself.
constexpr double kPoleToleranceDeg = 1e-6;

// Central angle between two points given in radians, with the cosines of
// their latitudes.
double CentralAngle(double lat1, double lon1, double cosLat1, double lat2, double lon2, double cosLat2)
{
    const double a = std::sin((lat1 - lat2) / 2);
    const double b = std::sin((lon1 - lon2) / 2);
    return 2 * std::asin(std::sqrt(a * a + cosLat1 * cosLat2 * b * b));
}

double CentralAngle(double lat1, double lon1, double lat2, double lon2)
{
    return CentralAngle(lat1, lon1, std::cos(lat1), lat2, lon2, std::cos(lat2));
}

struct SVector {
    double x, y, z;
};

SVector UnitVector(const CChartPoint& point)
{
    const double lat = DegToRad(point.GetLatitude());
    const double lon = DegToRad(point.GetLongitude());
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

SVector Sum(const SVector& a, const SVector& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

SVector Scaled(const SVector& v, double factor)
{
    return {v.x * factor, v.y * factor, v.z * factor};
}

} // namespace

double GreatCircleDistanceNm(const CChartPoint& from, const CChartPoint& to)
{
    return GreatCircleDistanceNm(GreatCirclePointOf(from), GreatCirclePointOf(to));
}

SGreatCirclePoint GreatCirclePointOf(const CChartPoint& point)
{
    const double latitude = DegToRad(point.GetLatitude());
    return {latitude, DegToRad(point.GetLongitude()), std::cos(latitude)};
}

double GreatCircleDistanceNm(const SGreatCirclePoint& from, const SGreatCirclePoint& to)
{
    return CentralAngle(from.latitudeRad, from.longitudeRad, from.cosLatitude, to.latitudeRad, to.longitudeRad,
                        to.cosLatitude) *
           kNmPerRadian;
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

    // At a pole the formula below divides by the cosine of 90 degrees and its
    // answer is noise. Every way leads south (north there), and the course is
    // the one taken a step off the pole along the meridian the start is
    // written on: the longitude difference, turned.
    if (90 - std::fabs(from.GetLatitude()) < kPoleToleranceDeg) {
        const double dLon = to.GetLongitude() - from.GetLongitude();
        double course = std::fmod(from.GetLatitude() > 0 ? 180 - dLon : dLon, 360);
        if (course < 0)
            course += 360;
        return course;
    }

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
    // From a pole the longitude below is noise, as the course is there: the
    // course counts from the meridian the start is written on.
    if (90 - std::fabs(start.GetLatitude()) < kPoleToleranceDeg) {
        const double turned = start.GetLatitude() > 0 ? 180 - trueCourseDeg : trueCourseDeg;
        return CChartPoint(RadToDeg(lat), start.GetLongitude() + turned);
    }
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
    // Along a meridian, which may be written as -180 at one end and 180 at
    // the other, the longitude stays exactly as written.
    if (std::remainder(to.GetLongitude() - from.GetLongitude(), 360.0) == 0) {
        return CChartPoint(from.GetLatitude() + (to.GetLatitude() - from.GetLatitude()) * distanceNm / legNm,
                           from.GetLongitude());
    }
    // Turn the start's position vector toward the end's in their common
    // plane: exact everywhere, over a pole and across the 180th meridian.
    const SVector a = UnitVector(from);
    const SVector b = UnitVector(to);
    // The part of b square to a points along the leg.
    SVector toward = Sum(b, Scaled(a, -(a.x * b.x + a.y * b.y + a.z * b.z)));
    const double length = std::sqrt(toward.x * toward.x + toward.y * toward.y + toward.z * toward.z);
    if (length > 1e-9) {
        toward = Scaled(toward, 1 / length);
    } else {
        // Antipodes lie on every great circle through the start: go north.
        const double lat = DegToRad(from.GetLatitude());
        const double lon = DegToRad(from.GetLongitude());
        toward = {-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon), std::cos(lat)};
    }
    const double angle = distanceNm / kNmPerRadian;
    const SVector p = Sum(Scaled(a, std::cos(angle)), Scaled(toward, std::sin(angle)));
    return CChartPoint(RadToDeg(std::asin(std::clamp(p.z, -1.0, 1.0))), RadToDeg(std::atan2(p.y, p.x)));
}

bool GreatCircleStepGains(const CChartPoint& current, const CChartPoint& next, const CChartPoint& target,
                          double minNm)
{
    return GreatCircleDistanceNm(next, target) <= GreatCircleDistanceNm(current, target) - minNm;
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

CChartPoint WithinHalfATurnOf(const CChartPoint& point, double referenceLongitude)
{
    const double turns = std::round((point.GetLongitude() - referenceLongitude) / 360);
    return CChartPoint(point.GetLatitude(), point.GetLongitude() - 360 * turns);
}

CChartRect WithinHalfATurnOf(const CChartRect& area, double referenceLongitude)
{
    const double middle = area.GetCenter().GetLongitude();
    const double turn = WithinHalfATurnOf(CChartPoint(0, middle), referenceLongitude).GetLongitude() - middle;
    return CChartRect(area.GetWest() + turn, area.GetEast() + turn, area.GetNorth(), area.GetSouth());
}

std::vector<CChartPoint> UnwrappedLongitudes(std::vector<CChartPoint> points, double referenceLongitude)
{
    for (CChartPoint& point : points) {
        point = WithinHalfATurnOf(point, referenceLongitude);
        referenceLongitude = point.GetLongitude();
    }
    return points;
}

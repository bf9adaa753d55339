#pragma once
// Great-circle navigation on a sphere, angles in degrees, distances in
// nautical miles. One nautical mile is one minute of arc everywhere except
// in GreatCircleDestination, which keeps its own earth radius.

#include "ChartPoint.h"

#include <vector>

class CChartRect;

constexpr double kPi = 3.141592653589793;
constexpr double kNmPerRadian = 10800 / kPi;
constexpr double kDegreesPerRadian = 180 / kPi;
constexpr double kDestinationEarthRadiusNm = 3440.0647948164146;

double DegToRad(double degrees);
double RadToDeg(double radians);

// Haversine distance; needs no care at the antimeridian.
double GreatCircleDistanceNm(const CChartPoint& from, const CChartPoint& to);

// A point's position in radians and the cosine of its latitude, worked out
// once for a point that many distances are measured from.
struct SGreatCirclePoint {
    double latitudeRad = 0;
    double longitudeRad = 0;
    double cosLatitude = 1;
};
SGreatCirclePoint GreatCirclePointOf(const CChartPoint& point);
// GreatCircleDistanceNm of the two points, to the last bit.
double GreatCircleDistanceNm(const SGreatCirclePoint& from, const SGreatCirclePoint& to);

// True course from -> to in 0 .. 360 (0 for identical points); distanceNm
// receives the great-circle distance.
double GreatCircleCourse(const CChartPoint& from, const CChartPoint& to, double& distanceNm);

// The point reached from start on the given true course after distanceNm,
// on a sphere of kDestinationEarthRadiusNm. The longitude is not normalised.
CChartPoint GreatCircleDestination(const CChartPoint& start, double trueCourseDeg, double distanceNm);

// The point distanceNm from `from` on the leg to `to`; `to` itself when the
// distance is beyond the leg or the leg is shorter than 0.01 nm.
CChartPoint GreatCirclePointAtDistance(const CChartPoint& from, const CChartPoint& to, double distanceNm);

// Whether stepping from `current` to `next` brings a walk toward `target` at
// least minNm nearer. Walks stop at a step that does not, so each one ends
// whatever the points along it are.
bool GreatCircleStepGains(const CChartPoint& current, const CChartPoint& next, const CChartPoint& target,
                          double minNm);

// The latitude where the great circle through a and b crosses the meridian.
double GreatCircleLatitudeAtLongitude(const CChartPoint& a, const CChartPoint& b, double longitude);

// The longitude on the point's parallel whose great-circle distance from the
// point is |distanceNm|: east of it for a positive distance, else west.
double ParallelLongitudeAtDistance(const CChartPoint& point, double distanceNm);

// The point with its longitude moved by whole turns to lie within half a turn
// of the reference longitude.
CChartPoint WithinHalfATurnOf(const CChartPoint& point, double referenceLongitude);
// The area moved by whole turns for its middle to lie within half a turn of
// the reference longitude: an area beside a view across the date line is met
// on the view's side of it.
CChartRect WithinHalfATurnOf(const CChartRect& area, double referenceLongitude);

// The points with each longitude within half a turn of the one before, the
// first within half a turn of the reference: a line through them crosses the
// date line the short way round, on the reference's side of it.
std::vector<CChartPoint> UnwrappedLongitudes(std::vector<CChartPoint> points, double referenceLongitude);

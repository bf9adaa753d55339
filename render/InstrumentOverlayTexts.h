#pragma once
// The texts and numbers of the map's instrument overlay that need no drawing:
// the scale bar's label, the leg times and the compass arc's labels.

#include <array>
#include <string>

class CCoreTime;
class CEntireRouteList;
class CSpeed;

// "1.5nm" below 2 nm, "12nm" from 2 nm on.
std::string ScaleLabel(double distanceNm);
// Hours, minutes and seconds, two digits each: "01:05:09".
std::string DurationText(const CCoreTime& duration);
// The next-point box's rows (the next-stop box's with nextStop): the point's
// identifier, the time to it at the ground speed and its distance in tenths
// of a nautical mile. Standing still no time can be told, and before a point
// of the trip is active neither a time nor a distance: they read as such,
// not as zero.
std::array<std::string, 3> LegBoxRows(const CEntireRouteList& trip, const CSpeed& groundSpeed, bool nextStop);
// The compass value (0 to 359) shown at the screen angle (whole degrees,
// clockwise from the x axis) when the map's reference angle is as given.
int ArcLabelValue(int screenDeg, int referenceDeg);
// "N", "E", "S", "W" at the cardinal points, else the value in tens: "3".
std::string ArcLabelText(int value);

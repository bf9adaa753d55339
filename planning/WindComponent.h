#pragma once
// The part of a wind that helps or hinders an aircraft on its course.

// Knots along the course (negative: a headwind) of a wind blowing from
// windDirection degrees at windSpeedKt, on a course of courseDeg degrees.
double TailwindKt(double windDirection, double windSpeedKt, double courseDeg);

// Knots across the course (positive: from the right) of the same wind.
double CrosswindKt(double windDirection, double windSpeedKt, double courseDeg);

// The wind triangle of an aircraft holding a course of courseDeg degrees at
// tasKt through that wind: the correction angle it turns into the wind
// (degrees, positive to the right) and its ground speed along the course,
// the airspeed left along the course plus the tailwind. False, leaving both
// alone, when no heading holds the course: a crosswind as strong as the
// airspeed or stronger.
bool WindTriangle(double windDirection, double windSpeedKt, double courseDeg, double tasKt, double& correctionDeg,
                  double& groundSpeedKt);

class CWaypoint;

// What the wind adds to an airspeed of tasKt along the segment a point
// begins, as the log takes it (the point's wind, its course in whole
// degrees): the ground speed of the wind triangle less the airspeed, so a
// crosswind costs the speed the aircraft gives up heading into it; -tasKt
// where no heading holds the course.
double SegmentWindGainKt(const CWaypoint& from, double tasKt);

// The direction a point's wind is named by, 1 to 360: 0 names a calm, so a
// wind from the north is 360.
double WindFromDegrees(const CWaypoint& from);

// A course or heading in whole degrees as the logs show it, 1 to 360: north
// is 360 whether the figure was just under 360 or just over 0.
int WholeDegreesOfCourse(double courseDeg);

#pragma once
// The part of a wind that helps or hinders an aircraft on its course.

// Knots along the course (negative: a headwind) of a wind blowing from
// windDirection degrees at windSpeedKt, on a course of courseDeg degrees.
double TailwindKt(double windDirection, double windSpeedKt, double courseDeg);

class CWaypoint;

// The tailwind the last log found on the segment a point begins, as the log
// takes it: the point's wind on its course in whole degrees.
double SegmentTailwindKt(const CWaypoint& from);

// The direction a point's wind is named by, 1 to 360: 0 names a calm, so a
// wind from the north is 360.
double WindFromDegrees(const CWaypoint& from);

// A course or heading in whole degrees as the logs show it, 1 to 360: north
// is 360 whether the figure was just under 360 or just over 0.
int WholeDegreesOfCourse(double courseDeg);

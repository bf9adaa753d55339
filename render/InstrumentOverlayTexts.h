#pragma once
// The texts and numbers of the map's instrument overlay that need no drawing:
// the scale bar's label, the leg times and the compass arc's labels.

#include <string>

class CCoreTime;

// "1.5nm" below 2 nm, "12nm" from 2 nm on.
std::string ScaleLabel(double distanceNm);
// Hours, minutes and seconds, two digits each: "01:05:09".
std::string DurationText(const CCoreTime& duration);
// The compass value (0 to 359) shown at the screen angle (whole degrees,
// clockwise from the x axis) when the map's reference angle is as given.
int ArcLabelValue(int screenDeg, int referenceDeg);
// "N", "E", "S", "W" at the cardinal points, else the value in tens: "3".
std::string ArcLabelText(int value);

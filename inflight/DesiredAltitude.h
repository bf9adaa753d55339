#pragma once
// The desired altitude the pilot types on the set-altitude pad: hundreds of
// feet (85 is 8,500 ft) or, from 1000 on, feet.

#include <optional>
#include <string>

// Feet for the pad's text; nothing when the text holds no number, so an empty
// pad leaves the altitude as it was.
std::optional<int> DesiredAltitudeFeet(const std::string& text);
// What the pad shows first: the altitude in hundreds of feet.
std::string DesiredAltitudeText(int feet);

#pragma once
// The texts and numbers the instruments show, apart from their drawing.

#include <array>
#include <string>

class CChartPoint;
class CWaypoint;

// "%i00 ft/min": the rate in whole hundreds, toward zero ("000 ft/min" for
// less than 100 either way).
std::string VerticalSpeedText(double feetPerMinute);

// The HSI's four heading boxes around the compass card: the heading on top,
// then 90 degrees less at each next box going left, bottom and right.
std::array<int, 4> HsiHeadingBoxes(double magneticHeadingDeg);

// The HSI's line under the card: distance, time and identifier of the
// trip's active point, or dashes without one.
struct SHsiLegTexts {
    std::string distance;
    std::string time;
    std::string ident;

    bool operator==(const SHsiLegTexts&) const = default;
};
// The time counts only above 1 kt of ground speed.
SHsiLegTexts HsiLegTexts(const CWaypoint* activePoint, const CChartPoint& position, double groundSpeedKt);

#pragma once
// The nearest search of the in-flight nearest window: a box round the
// present position grows a quarter of a degree at a time until it holds 50
// points of the chosen kind or reaches 15 degrees, and what it holds is
// listed nearest first.

class CChartPoint;
class CCoreList;

namespace nearest {

// The type filter of the nearest list, as its tabs order it.
enum EFilter { kAll, kAirports, kVors, kNdbs, kFixes, kUserWaypoints, kFilterCount };

constexpr int kEnough = 50;
constexpr double kStepDeg = 0.25;
constexpr double kLargestDeg = 15.0;

// Puts the waypoints in the order of their distance from position, nearest
// first (of two at the same distance, the one listed first); true when the
// order changed.
bool SortByDistance(const CChartPoint& position, CCoreList& points);

// Appends new waypoints the caller owns, nearest to position first. The last
// box tried may hold more than 50 points; all of them are listed.
void Search(const CChartPoint& position, int filter, CCoreList& results);

}  // namespace nearest

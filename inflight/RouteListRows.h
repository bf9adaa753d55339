#pragma once
// What the cockpit's route list shows of each point of the trip: the
// identifier, the mark of the active point, and bearing, distance and time
// from the present position, or "-" for points already flown.

#include <string>
#include <vector>

class CEntireRouteList;

struct SRouteListRow {
    std::string ident;
    std::string icon;       // the active point's mark, "" elsewhere
    std::string bearing;    // "%.0f°"
    std::string distance;   // nautical miles, "%.0f"
    std::string time;       // "%02d:%02d:%02d"
};

namespace routelist {

constexpr const char* kSequencingIcon = "nextwaypoint.png";
constexpr const char* kHeldIcon = "wpt36.png";
// Below this ground speed a time en route means nothing.
constexpr double kMinimumTimeSpeedKt = 5.0;

// The rows after a route change: identifiers and times (as after a fix, none
// at the minimum speed or below).
std::vector<SRouteListRow> RowsAfterRouteChange(CEntireRouteList& trip, double groundSpeedKt);
// The rows after a position fix: every column; the active point's mark and
// the course to it only while a receiver is active; no distance or time
// before the route is begun (no point active).
std::vector<SRouteListRow> RowsAfterFix(CEntireRouteList& trip, bool receiverActive, double groundSpeedKt);

}  // namespace routelist

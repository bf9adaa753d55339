#pragma once
// The waypoint dialogs the planning dialogs borrow: picking one of several
// waypoints found for a text, a waypoint's information, and choosing an
// airport near a position. Tests put their own answers in place; a control
// whose entry is empty stays greyed.

#include <functional>
#include <string>

class CChartPoint;
class CCoreList;
class CWaypoint;
class QWidget;

struct SWaypointDialogs {
    // The index of the waypoint picked in the list; -1 on Cancel.
    std::function<int(CCoreList& candidates, QWidget* parent)> choose;
    std::function<void(CWaypoint& point, QWidget* parent)> showInfo;
    // A new airport near the centre, or null on Cancel.
    std::function<CWaypoint*(const CChartPoint& centre, QWidget* parent)> chooseAirportNear;
};

// The program's waypoint dialogs.
SWaypointDialogs& WaypointDialogs();

// The waypoint a pilot typed, looked up in the installed lists: several
// matches go to the choice dialog, none is told in a message box. Null when
// nothing was found or chosen; the caller owns the point.
CWaypoint* FindTypedWaypoint(const std::string& text, QWidget* parent);

#pragma once
// The edits the main window's Edit, Chart and emergency commands make to the
// trip: deleting and selecting points, making or removing a stop, and
// replacing the trip by the diversion of an emergency landing.

#include <ctime>
#include <string>

class CChartPoint;
class CEntireRouteList;
class CUserWaypointList;
class CWaypoint;

class CTripEdits {
public:
    // What Land At offers for the selection.
    enum class LandAtChoice { None, Land, DontLand };

    explicit CTripEdits(CEntireRouteList& trip) : m_trip(trip) {}

    bool HasSelection() const;
    int SelectedCount() const;
    // Removes every selected point (and the computed climb and descent
    // points); an active point past the end becomes none.
    void DeleteSelected();
    void SelectAll();

    // Decided by the first selected airport between the first and last points.
    LandAtChoice GetLandAtChoice() const;
    // The first selected point stops being a stop when it is one and becomes
    // one otherwise. False without a selected point.
    bool ToggleLandAt();

    // The diversion: the points already flown (before the active one), a
    // user point "EMERGENCY" at the aircraft's position, kept in the user
    // waypoints and saved below dataRoot, then the chosen airport (null for
    // none). nowUtc stamps the user point's name and comment.
    void MakeEmergencyTrip(const CChartPoint& position, const CWaypoint* airport, CUserWaypointList& userPoints,
                           const std::string& dataRoot, std::time_t nowUtc);

private:
    // The index of the first selected point, -1 for none.
    int FirstSelected() const;

    CEntireRouteList& m_trip;
};

#pragma once
// The trip and the position source the cockpit's list windows read, set by
// whoever opens the cockpit; each may be absent (null). The cockpit never
// owns them.

class CEntireRouteList;
class CMovingMapCtrl;
class CWaypoint;

struct SCockpitSources {
    CEntireRouteList* trip = nullptr;
    CMovingMapCtrl* gps = nullptr;
};

SCockpitSources& CockpitSources();

// Flies the trip straight from the present position to a copy of the point
// and tells every window the route changed.
void FlyDirectTo(const CWaypoint& target);

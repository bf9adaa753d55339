#include "TripPlanner.h"

#include "EntireRouteList.h"
#include "RouteList.h"
#include "Waypoint.h"
#include "WaypointCopy.h"

namespace {

// The airway routers take the leg's own altitude.
constexpr int kLegAltitude = -1;

} // namespace

bool CTripPlanner::PlanLeg(CEntireRouteList& trip, const CWaypoint* departure, const CWaypoint* destination,
                           int routeType)
{
    if (!departure || !destination)
        return false;
    trip.Clear();
    CRouteList* leg = trip.GetLegAt(0);
    leg->DeleteAll();
    leg->Add(CopyWaypoint(departure).release());
    leg->Add(CopyWaypoint(destination).release());
    leg->BuildRoute(routeType, kLegAltitude);
    trip.SetInsertIndex(-1);
    return true;
}

void CTripPlanner::PlanFromText(CEntireRouteList& trip, const std::string& text, const CUserWaypointList* userPoints)
{
    const int altitudeFt = trip.GetLegAt(0)->GetAltitude();
    trip.Clear();
    CRouteList* leg = trip.GetLegAt(0);
    leg->SetFromRouteString(text, userPoints);
    leg->SetAltitude(altitudeFt, true);
    trip.SetWinds(nullptr);
}

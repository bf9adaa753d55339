#include "SimulatedTrip.h"

#include "Aircraft.h"
#include "EntireRouteList.h"
#include "RouteList.h"
#include "Waypoint.h"

CSimulatedTrip::CSimulatedTrip(CEntireRouteList* trip, const CAircraft& simulated)
    : m_climbFeetPerHour(simulated.GetROC() * 60.0), m_descentFeetPerHour(simulated.GetROD() * 60.0)
{
    if (!trip)
        return;
    for (int i = 0; i < trip->GetSize(); ++i) {
        const CRouteList& leg = *trip->GetLegAt(i);
        m_legs.push_back(SLeg{leg.GetClimbDistance(&simulated), leg.GetTotalDistance(),
                              leg.GetDescentDistance(&simulated), leg.GetAltitude(),
                              leg.GetWaypointCount() > 0 ? leg.GetWaypointAt(0)->GetElevation() : 0});
    }
    for (int i = 0; i < trip->GetWaypointCount(); ++i)
        m_points.push_back(trip->GetWaypointAt(i)->GetPosition());
    if (!m_points.empty())
        m_destinationElevationFt = trip->GetWaypointAt(trip->GetWaypointCount() - 1)->GetElevation();
}

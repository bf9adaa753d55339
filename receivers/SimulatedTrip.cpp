#include "SimulatedTrip.h"

#include "Aircraft.h"
#include "EntireRouteList.h"
#include "RouteList.h"
#include "Waypoint.h"

#include <algorithm>

namespace {

// Nautical miles flown per foot climbed (or descended) at a true airspeed and
// a rate in feet per minute; 0 when the aircraft has no rate.
double NmPerFoot(double speedKt, double rateFtPerMin)
{
    return rateFtPerMin > 0 ? speedKt / (rateFtPerMin * 60) : 0;
}

// Miles over the ground per foot of a climb or descent the route puts over
// groundNm; the simulated aircraft's still-air figure where there is none.
double GroundNmPerFoot(double groundNm, double feet, double stillAirNmPerFt)
{
    return groundNm > 0 && feet > 0 ? groundNm / feet : stillAirNmPerFt;
}

// A leg too short to climb to its altitude and descend again is flown up to
// the height where climb and descent meet, so the aircraft neither flies past
// the leg's end nor starts its descent from a height it never reached.
void FitClimbAndDescent(CSimulatedTrip::SLeg& leg, int lastPointElevationFt)
{
    if (leg.climbNm + leg.descentNm <= leg.totalNm)
        return;
    if (leg.climbNmPerFt + leg.descentNmPerFt <= 0)
        return;
    const double topFt = (leg.totalNm + leg.climbNmPerFt * leg.firstPointElevationFt
                          + leg.descentNmPerFt * lastPointElevationFt)
        / (leg.climbNmPerFt + leg.descentNmPerFt);
    leg.climbNm = std::clamp(leg.climbNmPerFt * (topFt - leg.firstPointElevationFt), 0.0, leg.totalNm);
    leg.descentNm = std::clamp(leg.descentNmPerFt * (topFt - lastPointElevationFt), 0.0, leg.totalNm - leg.climbNm);
    leg.altitudeFt = topFt;
}

} // namespace

CSimulatedTrip::CSimulatedTrip(CEntireRouteList* trip, const CAircraft& simulated)
{
    if (!trip)
        return;
    // The climb and descent lie where the trip's log puts them, in its
    // winds; the simulated aircraft flies them at its own speeds.
    const CAircraft* planned = trip->GetAircraft() ? trip->GetAircraft() : &simulated;
    for (int i = 0; i < trip->GetSize(); ++i) {
        const CRouteList& leg = *trip->GetLegAt(i);
        const int points = leg.GetWaypointCount();
        SLeg flown;
        flown.climbNm = leg.GetClimbDistance(planned);
        flown.totalNm = leg.GetTotalDistance();
        flown.descentNm = leg.GetDescentDistance(planned);
        // The altitude the log reaches, which its climb and descent
        // distances lead to: a leg too short for its planned altitude tops
        // out lower, and the planned one over that short climb would be flown
        // at many times the aircraft's rate.
        flown.altitudeFt = leg.GetCurrentAltitude();
        flown.firstPointElevationFt = points > 0 ? leg.GetWaypointAt(0)->GetElevation() : 0;
        const int lastPointElevationFt = points > 0 ? leg.GetWaypointAt(points - 1)->GetElevation() : 0;
        flown.climbNmPerFt = GroundNmPerFoot(flown.climbNm, flown.altitudeFt - flown.firstPointElevationFt,
                                             NmPerFoot(simulated.GetClimbTAS(), simulated.GetROC()));
        flown.descentNmPerFt = GroundNmPerFoot(flown.descentNm, flown.altitudeFt - lastPointElevationFt,
                                               NmPerFoot(simulated.GetDescendTAS(), simulated.GetROD()));
        FitClimbAndDescent(flown, lastPointElevationFt);
        m_legs.push_back(flown);
    }
    for (int i = 0; i < trip->GetWaypointCount(); ++i)
        m_points.push_back(trip->GetWaypointAt(i)->GetPosition());
    if (!m_points.empty())
        m_destinationElevationFt = trip->GetWaypointAt(trip->GetWaypointCount() - 1)->GetElevation();
}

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

// A leg too short to climb to its altitude and descend again is flown up to
// the height where climb and descent meet, so the aircraft neither flies past
// the leg's end nor starts its descent from a height it never reached.
void FitClimbAndDescent(CSimulatedTrip::SLeg& leg, int lastPointElevationFt, const CAircraft& simulated)
{
    if (leg.climbNm + leg.descentNm <= leg.totalNm)
        return;
    const double climbNmPerFt = NmPerFoot(simulated.GetClimbTAS(), simulated.GetROC());
    const double descentNmPerFt = NmPerFoot(simulated.GetDescendTAS(), simulated.GetROD());
    if (climbNmPerFt + descentNmPerFt <= 0)
        return;
    const double topFt = (leg.totalNm + climbNmPerFt * leg.firstPointElevationFt
                          + descentNmPerFt * lastPointElevationFt)
        / (climbNmPerFt + descentNmPerFt);
    leg.climbNm = std::clamp(climbNmPerFt * (topFt - leg.firstPointElevationFt), 0.0, leg.totalNm);
    leg.descentNm = std::clamp(descentNmPerFt * (topFt - lastPointElevationFt), 0.0, leg.totalNm - leg.climbNm);
    leg.altitudeFt = topFt;
}

} // namespace

CSimulatedTrip::CSimulatedTrip(CEntireRouteList* trip, const CAircraft& simulated)
    : m_climbFeetPerHour(simulated.GetROC() * 60.0), m_descentFeetPerHour(simulated.GetROD() * 60.0)
{
    if (!trip)
        return;
    for (int i = 0; i < trip->GetSize(); ++i) {
        const CRouteList& leg = *trip->GetLegAt(i);
        const int points = leg.GetWaypointCount();
        SLeg flown{leg.GetClimbDistance(&simulated), leg.GetTotalDistance(), leg.GetDescentDistance(&simulated),
                   static_cast<double>(leg.GetAltitude()), points > 0 ? leg.GetWaypointAt(0)->GetElevation() : 0};
        FitClimbAndDescent(flown, points > 0 ? leg.GetWaypointAt(points - 1)->GetElevation() : 0, simulated);
        m_legs.push_back(flown);
    }
    for (int i = 0; i < trip->GetWaypointCount(); ++i)
        m_points.push_back(trip->GetWaypointAt(i)->GetPosition());
    if (!m_points.empty())
        m_destinationElevationFt = trip->GetWaypointAt(trip->GetWaypointCount() - 1)->GetElevation();
}

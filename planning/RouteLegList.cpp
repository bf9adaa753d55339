/*
 * Turns a route into a row of legs, one between each two neighbouring points, and works out the
 * altitudes flown along them. The constructor strips the route's computed points and gives each
 * leg its target altitudes and winds; ComputeProfile then walks the legs, passing altitudes
 * forward and stepping back when a descent must begin sooner. Only a walk that settles puts new
 * points into the route.
 */
#include "RouteLegList.h"

#include "RouteLeg.h"
#include "RouteList.h"
#include "Waypoint.h"
#include "WindComponent.h"

#include <vector>

namespace {

// What the wind adds to the airspeed on the segments that leave and reach a
// route point, as the last log found them: the climb leaves it and the
// descent reaches it.
struct SRoutePointWinds {
    double leavingKt = 0;
    // Stays 0 for the first point, which no segment reaches.
    double reachingKt = 0;
};

std::vector<SRoutePointWinds> LoggedWinds(const CRouteList& route, const CAircraft& aircraft)
{
    std::vector<SRoutePointWinds> winds;
    // The index runs over computed points too, so the winds are those of the segments touching the
    // route point. With departure, top of climb, start of descent and destination, the departure
    // takes segment 0 and the destination segment 2.
    for (int i = 0; i < route.GetSize(); ++i) {
        if (!route.GetPointAt(i)->IsRoutePoint())
            continue;
        SRoutePointWinds point;
        point.leavingKt = SegmentWindGainKt(*route.GetPointAt(i), route.GetSegmentAirspeed(aircraft, i));
        if (i > 0)
            point.reachingKt = SegmentWindGainKt(*route.GetPointAt(i - 1), route.GetSegmentAirspeed(aircraft, i - 1));
        winds.push_back(point);
    }
    return winds;
}

} // namespace

CRouteLegList::CRouteLegList(CRouteList& route, const CAircraft& aircraft, bool inLoggedWinds)
    : m_route(route)
    , m_aircraft(aircraft)
{
    const std::vector<SRoutePointWinds> winds = inLoggedWinds ? LoggedWinds(route, aircraft) : std::vector<SRoutePointWinds>{};
    // Must follow LoggedWinds, which needs the computed points still in place. The winds are
    // matched to the remaining points by position.
    m_route.RemoveComputedPoints();
    const int last = m_route.GetSize() - 1;
    for (int i = 0; i < last; ++i) {
        CWaypoint* from = m_route.GetPointAt(i);
        CWaypoint* to = m_route.GetPointAt(i + 1);
        auto* leg = new CRouteLeg(from, to);
        // Later legs get their start altitude in WalkLegs, from the end of the leg before.
        if (i == 0)
            leg->SetStartAltitude(from->GetElevation());
        // The first stretch climbs to the cruise altitude and every stretch
        // but the last ends at it; the last ends on the destination.
        if (i == 0 || i + 1 == last)
            leg->SetCruiseAltitude(to->GetPlannedAltitude());
        leg->SetEndAltitude(i + 1 == last ? to->GetElevation() : to->GetPlannedAltitude());
        if (!winds.empty())
            leg->SetTailwinds(winds[i].leavingKt, winds[i + 1].reachingKt);
        // Comes after the altitudes and winds it reads. A middle leg has no cruise altitude yet
        // and gets 0 for both distances.
        leg->ComputeDistances(m_aircraft);
        Add(leg);
    }
}

CRouteLegList::~CRouteLegList()
{
    DeleteAll();
}

CRouteLeg* CRouteLegList::GetLeg(int index) const
{
    return static_cast<CRouteLeg*>(GetAt(index));
}

bool CRouteLegList::ComputeProfile()
{
    if (IsEmpty())
        return true;
    if (WalkLegs()) {
        InsertNewPoints();
        return true;
    }
    // The walk may have changed some altitudes before it gave up, so every point is put back to
    // its planned one.
    for (int i = 0; i < m_route.GetSize(); ++i) {
        CWaypoint* point = m_route.GetPointAt(i);
        point->SetActualAltitude(point->GetPlannedAltitude());
    }
    return false;
}

bool CRouteLegList::WalkLegs()
{
    double prevEnd = GetLeg(0)->GetFromPoint()->GetElevation();
    double descentStart = CRouteLeg::kUnsetAltitude;
    double carriedCruise = CRouteLeg::kUnsetAltitude;
    int state = CRouteLeg::kComplete;
    // Each step back moves a descent start earlier; a profile still not
    // settled after this many steps cannot be flown.
    const long long stepLimit = 4LL * GetSize() * GetSize() + 16;
    // With 3 legs the limit is 4 x 9 + 16 = 52 steps.
    long long steps = 0;
    for (int i = 0; i < GetSize(); ++i) {
        if (++steps > stepLimit)
            return false;
        CRouteLeg* leg = GetLeg(i);
        if (state == CRouteLeg::kComplete) {
            leg->SetStartAltitude(prevEnd);
        } else if (state == CRouteLeg::kContinues) {
            // The climb or descent ran out of leg: one that ended at 6000 ft on its way to 9000
            // starts here at 6000 and still aims for 9000.
            leg->SetStartAltitude(prevEnd);
            leg->SetCruiseAltitude(carriedCruise);
        } else {
            // A level leg now has to descend within itself, so it holds its start altitude as
            // cruise until the descent begins. The start altitude is left from the earlier pass.
            if (leg->GetCruiseAltitude() == CRouteLeg::kUnsetAltitude)
                leg->SetCruiseAltitude(leg->GetStartAltitude());
            leg->SetEndAltitude(descentStart);
        }
        state = leg->Compute(m_aircraft);
        if (state == CRouteLeg::kContinues)
            carriedCruise = leg->GetCruiseAltitude();
        if (state == CRouteLeg::kDescendEarlier) {
            descentStart = leg->GetStartAltitude();
            if (i == 0)
                return false;
            // The loop's own increment makes this one leg back: from leg 2 to leg 1.
            i -= 2;
        }
        prevEnd = leg->GetEndAltitude();
    }
    return true;
}

void CRouteLegList::InsertNewPoints()
{
    // Position 1 is just after the first point. A leg's new points go in before its to point, and
    // the last increment steps over that point: one new point at 1 moves the to point to 2, and
    // the next leg inserts at 3.
    int at = 1;
    for (int i = 0; i < GetSize(); ++i) {
        CRouteLeg* leg = GetLeg(i);
        if (CWaypoint* point = leg->TakeFirstNewPoint())
            m_route.InsertAt(at++, point);
        if (CWaypoint* point = leg->TakeSecondNewPoint())
            m_route.InsertAt(at++, point);
        ++at;
    }
}

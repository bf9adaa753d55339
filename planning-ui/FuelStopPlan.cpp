/*
 * Builds a trip from two end points and the stops between them, and works out where on the trip's
 * last leg to look for the next stop. SearchDistance turns the pilot's request into miles and
 * FindSearchPoint places that distance on the leg. Both are static and see the trip, not the plan,
 * so a changed list of stops counts for them only after RebuildTrip.
 */
#include "FuelStopPlan.h"

#include "Aircraft.h"
#include "EntireRouteList.h"
#include "GreatCircle.h"
#include "RouteList.h"
#include "Waypoint.h"
#include "WaypointCopy.h"

namespace {

void AppendCopy(CRouteList& leg, const CWaypoint* point)
{
    if (point)
        leg.Add(CopyWaypoint(point).release());
}

CFuelStopPlan::SSearchPoint Refused(const char* message)
{
    CFuelStopPlan::SSearchPoint refused;
    refused.refusal = message;
    return refused;
}

} // namespace

CFuelStopPlan::CFuelStopPlan() = default;
CFuelStopPlan::~CFuelStopPlan() = default;

void CFuelStopPlan::SetEndpoints(const CWaypoint* departure, const CWaypoint* destination)
{
    m_pDeparture = CopyWaypoint(departure);
    m_pDestination = CopyWaypoint(destination);
}

bool CFuelStopPlan::AddStop(CWaypoint* stop)
{
    // Owned from the first line, so a refused stop is deleted on return. Only the last stop is
    // compared: A, B, A is accepted.
    std::unique_ptr<CWaypoint> owned(stop);
    if (!owned || (!m_stops.empty() && m_stops.back()->GetIdent() == owned->GetIdent()))
        return false;
    m_stops.push_back(std::move(owned));
    return true;
}

void CFuelStopPlan::RemoveStop(int index)
{
    if (index >= 0 && index < GetStopCount())
        m_stops.erase(m_stops.begin() + index);
}

void CFuelStopPlan::RebuildTrip(CEntireRouteList& trip) const
{
    // Read before Clear empties the trip, and set again on the fresh first leg.
    const int altitudeFt = trip.GetLegAt(0)->GetAltitude();
    trip.Clear();
    CRouteList* leg = trip.GetLegAt(0);
    leg->SetAltitude(altitudeFt, true);
    AppendCopy(*leg, m_pDeparture.get());
    for (const auto& stop : m_stops)
        AppendCopy(*leg, stop.get());
    AppendCopy(*leg, m_pDestination.get());
    // Trip-wide indexes count each joint point once, so splitting leaves the
    // later points where they were.
    const int points = trip.GetWaypointCount();
    // Splits at each inner point: departure, two stops and destination make 4 points, splits at 1
    // and 2, and so 3 legs.
    for (int index = 1; index < points - 1; ++index)
        trip.SplitLegAt(index);
    trip.SetInsertIndex(-1);
}

bool CFuelStopPlan::ReadHoursMinutes(const std::string& text, double& hours)
{
    if (text.size() != 4)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    // 0130 gives 1 + 30 / 60.0 = 1.5 hours; the hours may run up to 99.
    const int wholeHours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[2] - '0') * 10 + (text[3] - '0');
    if (minutes >= 60)
        return false;
    hours = wholeHours + minutes / 60.0;
    return true;
}

CFuelStopPlan::SSearchPoint CFuelStopPlan::SearchDistance(const SSearch& search, const CAircraft* aircraft)
{
    SSearchPoint result;
    double hours = 0;
    switch (search.basis) {
    case kDistance:
        result.distanceNm = search.distanceNm;
        break;
    case kFuelRemaining: {
        if (!ReadHoursMinutes(search.reserveText, hours))
            return Refused(kNotFound);
        if (!aircraft)
            return Refused(kNoAircraft);
        const double flow = aircraft->GetFuelFlow();
        // With 50 aboard, 2 for start-up, a flow of 10 an hour and a reserve of 0100, 38 is
        // usable; at 120 knots that gives 120 * 38 / 10 = 456 nm. Wind is not counted.
        const double usable = aircraft->GetFuelOnBoard() - aircraft->GetStartupFuel() - hours * flow;
        // Also keeps a zero flow out of the division below.
        if (usable <= 0 || flow <= 0)
            return Refused(kNotFound);
        result.distanceNm = aircraft->GetTAS() * usable / flow;
        break;
    }
    case kTime:
        if (!ReadHoursMinutes(search.timeText, hours))
            return Refused(kNotFound);
        if (!aircraft)
            return Refused(kNoAircraft);
        result.distanceNm = aircraft->GetTAS() * hours;
        break;
    }
    result.found = true;
    return result;
}

CFuelStopPlan::SSearchPoint CFuelStopPlan::FindSearchPoint(CEntireRouteList& trip, const SSearch& search)
{
    SSearchPoint result = SearchDistance(search, trip.GetAircraft());
    if (!result.found || trip.GetSize() == 0)
        return result.found ? Refused(kNotFound) : result;
    // After RebuildTrip this leg starts at the last stop, so the distance counts from there.
    const CRouteList* leg = trip.GetLegAt(trip.GetSize() - 1);
    const int points = leg->GetWaypointCount();
    const double legNm = leg->GetTotalDistance();
    // Written so that a distance that is no number ("nan" typed) is refused too.
    if (points < 2 || !(result.distanceNm > kShortestSearchNm && result.distanceNm < legNm))
        return Refused(kNotFound);
    result.position = GreatCirclePointAtDistance(leg->GetWaypointAt(0)->GetPosition(),
                                                 leg->GetWaypointAt(points - 1)->GetPosition(), result.distanceNm);
    return result;
}

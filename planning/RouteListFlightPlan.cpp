// The flight-plan fields of a leg as the filing service and the flight-plan
// form take them: departure and destination, route of flight, time en route
// and fuel endurance.

#include "RouteList.h"

#include "Aircraft.h"
#include "NavListGlobals.h"
#include "VORList.h"
#include "Waypoint.h"

#include <climits>
#include <cstdio>

namespace {

constexpr int kSecondsPerHour = 3600;

// Keeps a quotient such as 20 minutes, computed as 19.999999..., from
// losing a minute when truncated.
constexpr double kMinuteSlack = 1e-9;

// The whole part of a count that cannot go negative; a damaged log's
// infinite or absurd value is held to what an int carries.
int WholeOf(double value)
{
    if (!(value > 0))
        return 0;
    return value < INT_MAX ? static_cast<int>(value) : INT_MAX;
}

std::string HoursMinutes(int hours, int minutes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02d", hours, minutes);
    return text;
}

bool NamedByPosition(const CWaypoint& point)
{
    const int type = point.GetType();
    return type == CWaypoint::kGPSPoint || type == CWaypoint::kPositionPoint || type == CWaypoint::kUserPoint;
}

} // namespace

std::string CRouteList::GetDeparturePlanIdent() const
{
    return IsEmpty() ? std::string() : GetPointAt(0)->GetFlightPlanIdent(0, theVORList.load());
}

std::string CRouteList::GetDestinationPlanIdent() const
{
    return IsEmpty() ? std::string() : GetPointAt(GetUpperBound())->GetFlightPlanIdent(0, theVORList.load());
}

std::string CRouteList::FormatRouteString() const
{
    std::string route = m_strSid + " ";
    std::string lastAirway;
    for (int i = 1; i < GetUpperBound(); ++i) {
        const CWaypoint& point = *GetPointAt(i);
        // A climb or descent point is no place to file and ends no airway.
        if (!point.IsRoutePoint() || !point.GetSid().empty() || !point.GetStar().empty())
            continue;
        if (NamedByPosition(point)) {
            route += point.GetFlightPlanIdent(static_cast<int>(point.GetActualAltitude()), theVORList.load()) + "  ";
            lastAirway.clear();
            continue;
        }
        const std::string airway = point.GetTrimmedAirwayName();
        if (!airway.empty() && airway == lastAirway)
            continue;   // still on the airway already written
        const bool unnamedFix = point.GetType() == CWaypoint::kFix && !point.GetIdent().empty() &&
                                point.GetIdent()[0] == '*';
        if (!unnamedFix && !point.GetIdent().empty())
            route += point.GetIdent() + " ";
        if (!airway.empty())
            route += airway + " ";
        // A point off the airway ends it: a later point joining the same
        // airway again must be written.
        lastAirway = airway;
    }
    route += m_strStar;
    const size_t first = route.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return route.substr(first, route.find_last_not_of(' ') - first + 1);
}

std::string CRouteList::FormatTimeEnroute() const
{
    // A sum over a stretch the aircraft cannot fly is no time en route: a
    // plan filed or printed with it would carry a made-up figure.
    if (!IsFlyable())
        return {};
    const int seconds = WholeOf(GetTotalTime());
    return HoursMinutes(seconds / kSecondsPerHour, seconds % kSecondsPerHour / 60);
}

std::string CRouteList::FormatFuelEndurance(const CAircraft* aircraft) const
{
    if (!aircraft || aircraft->GetFuelFlow() <= 0)
        return "0000";
    const double hours = m_dFuelOnBoard / aircraft->GetFuelFlow();
    const int whole = WholeOf(hours);
    return HoursMinutes(whole, WholeOf((hours - whole) * 60 + kMinuteSlack) % 60);
}

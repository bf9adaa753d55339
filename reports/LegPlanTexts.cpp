#include "LegPlanTexts.h"

#include "Aircraft.h"
#include "RouteList.h"
#include "Waypoint.h"

#include <cmath>
#include <cstdio>

namespace {

std::string HoursMinutes(double hours)
{
    if (!(hours > 0) || !std::isfinite(hours))
        hours = 0;
    const long long whole = static_cast<long long>(hours);
    const long long minutes = static_cast<long long>((hours - static_cast<double>(whole)) * 60);
    char text[48];
    std::snprintf(text, sizeof text, "%02lld%02lld", whole, minutes);
    return text;
}

std::string PlanIdentAt(const CRouteList& leg, int arrayIndex, const IRadialDistanceSource* vors)
{
    if (leg.GetSize() == 0)
        return {};
    return leg.GetPointAt(arrayIndex)->GetFlightPlanIdent(0, vors);
}

std::string TrimBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string GetDeparturePlanIdent(const CRouteList& leg, const IRadialDistanceSource* vors)
{
    return PlanIdentAt(leg, 0, vors);
}

std::string GetDestinationPlanIdent(const CRouteList& leg, const IRadialDistanceSource* vors)
{
    return PlanIdentAt(leg, leg.GetSize() - 1, vors);
}

std::string FormatRouteString(const CRouteList& leg, const IRadialDistanceSource* vors)
{
    std::string route = leg.GetSidName() + " ";
    std::string lastAirway;
    for (int i = 1; i + 1 < leg.GetSize(); ++i) {
        const CWaypoint& point = *leg.GetPointAt(i);
        // Procedure points are filed by the procedure's name alone.
        if (!point.GetSid().empty() || !point.GetStar().empty())
            continue;
        const int type = point.GetType();
        if (type == CWaypoint::kGPSPoint || type == CWaypoint::kPositionPoint || type == CWaypoint::kUserPoint) {
            route += point.GetFlightPlanIdent(static_cast<int>(point.GetActualAltitude()), vors) + "  ";
            lastAirway.clear();
            continue;
        }
        const std::string airway = point.GetTrimmedAirwayName();
        if (!airway.empty() && airway == lastAirway)
            continue;   // still on the airway last named
        const bool unnamedFix = type == CWaypoint::kFix && !point.GetIdent().empty() && point.GetIdent()[0] == '*';
        if (!unnamedFix && !point.GetIdent().empty())
            route += point.GetIdent() + " ";
        if (!airway.empty()) {
            route += airway + " ";
            lastAirway = airway;
        }
    }
    route += leg.GetStarName();
    return TrimBlanks(route);
}

std::string FormatTimeEnroute(const CRouteList& leg)
{
    const double seconds = leg.GetTotalTime();
    const long long whole = seconds > 0 && std::isfinite(seconds) ? static_cast<long long>(seconds) : 0;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld%02lld", whole / 3600, whole % 3600 / 60);
    return text;
}

std::string FormatFuelEndurance(const CRouteList& leg, const CAircraft* aircraft)
{
    if (!aircraft || !(aircraft->GetFuelFlow() > 0))
        return "0000";
    return HoursMinutes(leg.GetFuelOnBoard() / aircraft->GetFuelFlow());
}

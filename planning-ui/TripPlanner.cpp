#include "TripPlanner.h"

#include "AirportList.h"
#include "CruisingAltitude.h"
#include "EntireRouteList.h"
#include "GreatCircle.h"
#include "NavListGlobals.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "Waypoint.h"
#include "WaypointCopy.h"
#include "WaypointFinder.h"

#include <algorithm>
#include <cctype>
#include <memory>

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
    // The router chose the flight rules; the usual altitude goes up to the
    // first one those rules allow in the direction of the destination. Never
    // down: the airways were chosen for the altitude they were built at.
    double distanceNm = 0;
    const double magneticCourse =
        GreatCircleCourse(departure->GetPosition(), destination->GetPosition(), distanceNm) - departure->GetMagVar();
    const int highestGroundFt = std::max(departure->GetElevation(), destination->GetElevation());
    leg->SetAltitude(RuleCruisingAltitudeFt(leg->GetFlightType(), magneticCourse, leg->GetAltitude(), highestGroundFt),
                     true);
    trip.SetInsertIndex(-1);
    return true;
}

bool CTripPlanner::HasRouteWords(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

std::vector<std::string> CTripPlanner::PlanFromText(CEntireRouteList& trip, const std::string& text,
                                                     const CUserWaypointList* userPoints)
{
    // Read into a leg of its own, whose profile keeps nothing, so that a
    // refused text changes neither the trip nor the altitude kept for the
    // next leg.
    CRegistryProfile keepsNothing{std::string()};
    // The text is read at the trip's altitude; an altitude typed with an
    // airway route replaces it, since its airways were chosen for that
    // altitude and may not be flown lower.
    CRouteList typed(keepsNothing, nullptr);
    typed.SetAltitude(trip.GetLegAt(0)->GetAltitude(), false);
    std::vector<std::string> unused = typed.SetFromRouteString(text, userPoints);
    if (!unused.empty())
        return unused;

    const int altitudeFt = typed.GetAltitude();
    trip.Clear();
    CRouteList* leg = trip.GetLegAt(0);
    for (int i = 0; i < typed.GetSize(); ++i)
        leg->Add(typed.GetAt(i));
    typed.RemoveAll();
    leg->SetAltitude(altitudeFt, true);
    trip.SetWinds(nullptr);
    return {};
}

std::string CTripPlanner::DescribeUnusedWords(const std::vector<std::string>& words)
{
    std::string list;
    std::string cities;
    for (const std::string& word : words) {
        list += (list.empty() ? "" : ", ") + word;
        const std::string airports = AirportsOfCity(word);
        if (!airports.empty())
            cities += "\n\n" + word + " is a city of several airports (" + airports +
                      "): type the identifier of the one meant.";
    }
    const bool one = words.size() == 1;
    return (one ? "This word of the route names no airport, navaid, fix, user waypoint or airway "
                  "that could be used: "
                : "These words of the route name no airport, navaid, fix, user waypoint or airway "
                  "that could be used: ") +
           list + "." + cities + "\n\nThe route was not changed. Correct the text, or remove " +
           (one ? "that word." : "those words.");
}

std::string CTripPlanner::AirportsOfCity(const std::string& word)
{
    const CAirportList* airports = theAirportList.load();
    if (!airports)
        return {};
    std::string idents;
    int count = 0;
    for (const std::unique_ptr<CWaypoint>& airport : CWaypointFinder::TakePoints(airports->FindAllExact(word))) {
        idents += (idents.empty() ? "" : ", ") + airport->GetIdent();
        ++count;
    }
    return count > 1 ? idents : std::string();
}

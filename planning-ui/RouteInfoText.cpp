#include "RouteInfoText.h"

#include "Aircraft.h"
#include "EntireRouteList.h"
#include "RouteList.h"

#include <cmath>
#include <cstdio>

std::array<std::string, 4> RouteInfoLines(const CEntireRouteList& trip)
{
    const auto* leg = trip.GetSize() > 0 ? static_cast<const CRouteList*>(trip.GetAt(0)) : nullptr;
    const CAircraft* aircraft = trip.GetAircraft();
    const double distance = leg ? leg->GetTotalDistance() : 0;
    const double fuel = leg ? leg->GetFuelUsed(true) : aircraft ? aircraft->GetStartupFuel() : 0;
    const std::string ete = leg ? leg->FormatTimeEnroute() : "0000";
    char distanceText[64];
    char fuelText[64];
    std::snprintf(distanceText, sizeof distanceText, "Distance: %.1f", distance);
    std::snprintf(fuelText, sizeof fuelText, "Fuel Used: %.1f", fuel);
    // Four digits, hours then minutes; 100 hours or more leave the line empty.
    std::string eteText = ete.size() == 4 ? "   ETE: " + ete.substr(0, 2) + ":" + ete.substr(2) : "";
    // A leg the aircraft cannot fly has no true time or fuel: a sum would
    // count the stretch it cannot fly as free.
    if (leg && !leg->IsFlyable()) {
        std::snprintf(fuelText, sizeof fuelText, "Fuel Used: --");
        eteText = "   ETE: --:--";
    }
    return {"Time to First Stop", distanceText, fuelText, eteText};
}

std::string RouteInfoFuelWarning(const CEntireRouteList& trip)
{
    if (trip.GetSize() == 0)
        return {};
    const auto& leg = *static_cast<const CRouteList*>(trip.GetAt(0));
    if (!leg.IsFlyable())
        return {};
    // Compared as shown, in tenths, so that the two figures never read alike.
    const double aboard = leg.GetFuelOnBoard();
    if (std::lround(leg.GetFuelUsed(true) * 10) <= std::lround(aboard * 10))
        return {};
    char text[64];
    std::snprintf(text, sizeof text, "Only %.1f aboard", aboard);
    return text;
}

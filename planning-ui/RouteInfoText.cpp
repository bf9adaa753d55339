#include "RouteInfoText.h"

#include "Aircraft.h"
#include "EntireRouteList.h"
#include "NavLogTable.h"
#include "RouteList.h"

#include <cmath>
#include <cstdio>

std::array<std::string, 4> RouteInfoLines(const CEntireRouteList& trip)
{
    const auto* leg = trip.GetSize() > 0 ? static_cast<const CRouteList*>(trip.GetAt(0)) : nullptr;
    const CAircraft* aircraft = trip.GetAircraft();
    const double distance = leg ? leg->GetTotalDistance() : 0;
    const double fuel = leg ? leg->GetFuelUsed(true) : aircraft ? aircraft->GetStartupFuel() : 0;
    // Rounded to the nearest minute, as the Route List shows the same leg.
    const std::string ete = CNavLogTable::FormatTime(leg ? leg->GetTotalTime() : 0);
    char distanceText[64];
    char fuelText[64];
    std::snprintf(distanceText, sizeof distanceText, "Distance: %.1f", distance);
    std::snprintf(fuelText, sizeof fuelText, "Fuel Used: %.1f", fuel);
    // 100 hours or more leave the line empty.
    std::string eteText = ete.size() == 5 ? "   ETE: " + ete : "";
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

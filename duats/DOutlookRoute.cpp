/*
 * Builds the outlook request for a flight along a route. The constructor adds altitude, time en
 * route and the shared route fields to those of the base class, sets a starting time and then
 * applies the trip. GetCommandLine lets AppendRoute write the route part and adds the products and
 * two flags behind it. The two order lists name the same eighteen fields for the binary and the
 * XML form.
 */
#include "DOutlookRoute.h"

#include "DuatsTripSource.h"

namespace {

constexpr const char* kOutlookRouteBinaryOrder[] = {"DepartTime", "Altitude", "ETE", "AircraftID", "BriefingType",
                                                    "METAR", "FD", "UA", "NoFDC", "SD", "ATC", "FDCNotams",
                                                    "TropicalDepressions", "Departure", "Destinaion", "RouteOfFlight",
                                                    "Alternate", "WeatherCorridorWidth"};
// Keeps the route fields together ahead of the settings and products; the binary list has them at
// the end.
constexpr const char* kOutlookRouteXmlOrder[] = {"DepartTime", "Altitude", "ETE", "AircraftID", "Departure",
                                                 "Destinaion", "RouteOfFlight", "Alternate", "WeatherCorridorWidth",
                                                 "BriefingType", "FDCNotams", "TropicalDepressions", "METAR", "FD",
                                                 "UA", "NoFDC", "SD", "ATC"};

} // namespace

CDOutlookRoute::CDOutlookRoute(const CDuatsPrefs& prefs, CRegistryProfile* profile, const CEntireRouteList* trip)
    : CDOutlookBriefing(prefs, profile)
{
    m_fields.AddText("Altitude");
    m_fields.AddText("ETE");
    // Must run before TakeRouteFromTrip, which works on the fields added here.
    AddRouteFields();
    // An outlook without a time of its own starts now.
    m_fields.SetText("DepartTime", "0000");
    const CDuatsTripSource source(trip);
    // Runs after the "0000" above, so that a time from the trip can replace it; the other way
    // round "0000" would wipe it out.
    TakeFromTrip(source, true);
    TakeRouteFromTrip(source);
}

std::string& CDOutlookRoute::GetCommandLine()
{
    // Kept in a variable because AppendRoute extends this same line before the products and flags
    // are chained on.
    CDuatsCommandLine line = Header("WORS", "PORS");
    AppendRoute(line);
    m_strCommandText = line.Field(ProductsField())
                           .Flag(m_fields.Number("TropicalDepressions"))
                           .Flag(m_fields.Number("FDCNotams"))
                           .Text();
    return m_strCommandText;
}

CDuatsFields::Order CDOutlookRoute::BinaryOrder() const
{
    return kOutlookRouteBinaryOrder;
}

CDuatsFields::Order CDOutlookRoute::XmlOrder() const
{
    return kOutlookRouteXmlOrder;
}

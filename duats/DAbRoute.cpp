/*
 * Builds the command line for weather along a route. The constructor adds the route fields and the
 * winds corridor before reading the trip into them, and GetCommandLine fits the line to the chosen
 * products. The two field orders hold the same names in different sequences.
 */
#include "DAbRoute.h"

#include "DuatsTripSource.h"

namespace {

// The names are lookup keys, so a spelling such as "Destinaion" has to match here, in the XML
// order and in GetCommandLine. Here the briefing type and flags come before the route fields; in
// the XML order they come last.
constexpr const char* kAbRouteBinaryOrder[] = {"DepartTime", "Altitude", "ETE", "AircraftID", "BriefingType",
                                               "FDCNotams", "Adverse", "TropicalDepressions", "Departure", "Destinaion",
                                               "RouteOfFlight", "Alternate", "WeatherCorridorWidth",
                                               "WindsCorridorWidth"};
constexpr const char* kAbRouteXmlOrder[] = {"DepartTime", "Altitude", "ETE", "AircraftID", "Departure", "Destinaion",
                                            "RouteOfFlight", "Alternate", "WeatherCorridorWidth", "WindsCorridorWidth",
                                            "BriefingType", "FDCNotams", "Adverse", "TropicalDepressions"};

} // namespace

CDAbRoute::CDAbRoute(const std::string& applicationFolder, const CDuatsPrefs& prefs, CRegistryProfile* profile,
                     const CEntireRouteList* trip)
    : CDAbBriefing(applicationFolder, prefs, profile, true)
{
    AddRouteFields();
    m_fields.AddText("WindsCorridorWidth", "200");
    const CDuatsTripSource source(trip);
    TakeFromTrip(source, true);
    TakeRouteFromTrip(source);
}

std::string& CDAbRoute::GetCommandLine()
{
    const bool winds = WithWinds();
    CDuatsCommandLine line = Header("WRAS", "PRAS");
    line.Field(m_fields.Text("AircraftID"))
        .Field(SelectedProducts())
        .Field(m_fields.Text("DepartTime"))
        .Field(m_fields.Text("Departure"))
        .Field(m_fields.Text("Destinaion"))
        .Field(m_fields.Text("Alternate"))
        .Field(m_fields.Text("Altitude"))
        .Field(m_fields.Text("RouteOfFlight"));
    // ETE and the winds corridor are sent or dropped together, on either side of the weather
    // corridor. With "FD" the route is followed by ETE, weather width, winds width; without it, by
    // the weather width alone.
    if (winds)
        line.Field(m_fields.Text("ETE"));
    line.Field(m_fields.Text("WeatherCorridorWidth"));
    if (winds)
        line.Field(m_fields.Text("WindsCorridorWidth"));
    line.Flag(m_fields.Number("Adverse"))
        .Flag(m_fields.Number("TropicalDepressions"))
        .Flag(m_fields.Number("FDCNotams"));
    m_strCommandText = line.Text();
    return m_strCommandText;
}

CDuatsFields::Order CDAbRoute::BinaryOrder() const
{
    return kAbRouteBinaryOrder;
}

CDuatsFields::Order CDAbRoute::XmlOrder() const
{
    return kAbRouteXmlOrder;
}

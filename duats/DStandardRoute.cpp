/*
 * Builds the standard briefing request for a flight along a route. The constructor adds the
 * fields, applies the trip and then its route. GetCommandLine picks the high or low form of the
 * command from the altitude, lets AppendRoute write the route part and closes with the winds
 * corridor and three flags. The two order lists name the same fourteen fields for the binary and
 * the XML form.
 */
#include "DStandardRoute.h"

#include "DuatsPlanChecks.h"
#include "DuatsTripSource.h"

namespace {

constexpr const char* kStandardRouteBinaryOrder[] = {"DepartTime", "Altitude", "ETE", "AircraftID", "BriefingType",
                                                     "FDCNotams", "ATCDelay", "TropicalDepressions", "Departure",
                                                     "Destinaion", "RouteOfFlight", "Alternate", "WeatherCorridorWidth",
                                                     "WindsCorridorWidth"};
// The five settings from BriefingType on come last here; in the binary list four of them stand
// before the route fields.
constexpr const char* kStandardRouteXmlOrder[] = {"DepartTime", "Altitude", "ETE", "AircraftID", "Departure",
                                                  "Destinaion", "RouteOfFlight", "Alternate", "WeatherCorridorWidth",
                                                  "WindsCorridorWidth", "BriefingType", "FDCNotams", "ATCDelay",
                                                  "TropicalDepressions"};
// Flight level 180 and above gets the high-altitude briefing.
constexpr long kHighAltitude = 180;

} // namespace

CDStandardRoute::CDStandardRoute(const CDuatsPrefs& prefs, CRegistryProfile* profile, const CEntireRouteList* trip)
    : CDuatsBriefing(prefs, profile, nullptr)
{
    for (const char* text : {"DepartTime", "Altitude", "ETE", "AircraftID"})
        m_fields.AddText(text);
    AddRouteFields();
    // Separate from the weather corridor width, which is among the shared route fields; this one
    // is sent after the route part.
    m_fields.AddText("WindsCorridorWidth", "200");
    AddProfileNumber("BriefingType", 0);
    for (const char* flag : {"FDCNotams", "ATCDelay", "TropicalDepressions"})
        AddProfileNumber(flag, 1);
    // The trip is applied only once all the fields exist, so its values replace the defaults set
    // above.
    const CDuatsTripSource source(trip);
    TakeFromTrip(source, true);
    TakeRouteFromTrip(source);
}

std::string& CDStandardRoute::GetCommandLine()
{
    // The altitude text is first brought to hundreds of feet and then read as a number, so 179
    // gives WLOS or PLOS and 180 already gives WHIS or PHIS. It is worked out on each call, so a
    // changed altitude can change the command.
    const bool high = CDuatsPlanChecks::LeadingNumber(CDuatsPlanChecks::AltitudeHundreds(m_fields.Text("Altitude"))) >= kHighAltitude;
    CDuatsCommandLine line = Header(high ? "WHIS" : "WLOS", high ? "PHIS" : "PLOS");
    AppendRoute(line);
    m_strCommandText = line.Field(m_fields.Text("WindsCorridorWidth"))
                           .Flag(m_fields.Number("ATCDelay"))
                           .Flag(m_fields.Number("TropicalDepressions"))
                           .Flag(m_fields.Number("FDCNotams"))
                           .Text();
    return m_strCommandText;
}

CDuatsFields::Order CDStandardRoute::BinaryOrder() const
{
    return kStandardRouteBinaryOrder;
}

CDuatsFields::Order CDStandardRoute::XmlOrder() const
{
    return kStandardRouteXmlOrder;
}

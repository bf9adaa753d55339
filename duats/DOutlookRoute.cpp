#include "DOutlookRoute.h"

#include "DuatsTripSource.h"

namespace {

constexpr const char* kBinaryOrder[] = {"DepartTime", "Altitude",    "ETE",          "AircraftID",
                                        "BriefingType", "METAR",     "FD",           "UA",
                                        "NoFDC",      "SD",          "ATC",          "FDCNotams",
                                        "TropicalDepressions", "Departure", "Destinaion", "RouteOfFlight",
                                        "Alternate",  "WeatherCorridorWidth"};
constexpr const char* kXmlOrder[] = {"DepartTime", "Altitude", "ETE", "AircraftID", "Departure", "Destinaion",
                                     "RouteOfFlight", "Alternate", "WeatherCorridorWidth", "BriefingType",
                                     "FDCNotams", "TropicalDepressions", "METAR", "FD", "UA", "NoFDC", "SD", "ATC"};

} // namespace

CDOutlookRoute::CDOutlookRoute(const CDuatsPrefs& prefs, CRegistryProfile* profile, const CEntireRouteList* trip)
    : CDOutlookBriefing(prefs, profile)
{
    for (const char* text : {"Altitude", "ETE", "Departure", "Destinaion", "RouteOfFlight", "Alternate"})
        m_fields.AddText(text);
    m_fields.AddText("WeatherCorridorWidth", "50");
    // An outlook without a time of its own starts now.
    m_fields.SetText("DepartTime", "0000");
    const CDuatsTripSource source(trip);
    TakeFromTrip(source, true);
    if (source.GetLeg()) {
        m_fields.SetText("Departure", source.DeparturePlanIdent());
        m_fields.SetText("Destinaion", source.DestinationPlanIdent());
        m_fields.SetText("RouteOfFlight", source.RouteOfFlight());
        m_fields.SetText("Alternate", source.Alternate());
    }
}

std::string& CDOutlookRoute::GetCommandLine()
{
    m_strCommandText = Header("WORS", "PORS")
                           .Field(m_fields.Text("AircraftID"))
                           .Field(m_fields.Text("DepartTime"))
                           .Field(m_fields.Text("Departure"))
                           .Field(m_fields.Text("Destinaion"))
                           .Field(m_fields.Text("Alternate"))
                           .Field(m_fields.Text("Altitude"))
                           .Field(m_fields.Text("RouteOfFlight"))
                           .Field(m_fields.Text("ETE"))
                           .Field(m_fields.Text("WeatherCorridorWidth"))
                           .Field(ProductsField())
                           .Flag(m_fields.Number("TropicalDepressions"))
                           .Flag(m_fields.Number("FDCNotams"))
                           .Text();
    return m_strCommandText;
}

CDuatsFields::Order CDOutlookRoute::BinaryOrder() const
{
    return kBinaryOrder;
}

CDuatsFields::Order CDOutlookRoute::XmlOrder() const
{
    return kXmlOrder;
}

/*
 * Turns the chosen weather products and a location field into one command line for the briefing
 * host. The constructor adds the location field to the shared ones and fills it from the trip;
 * GetCommandLine later reads the fields as they then stand.
 */
#include "DAbLocation.h"

#include "DuatsTripSource.h"

namespace {

constexpr const char* kAbLocationBinaryOrder[] = {"DepartTime", "Altitude", "ETE", "AircraftID", "Locations",
                                                  "BriefingType", "FDCNotams", "Adverse", "TropicalDepressions"};

} // namespace

CDAbLocation::CDAbLocation(const std::string& applicationFolder, const CDuatsPrefs& prefs, CRegistryProfile* profile,
                           const CEntireRouteList* trip)
    : CDAbBriefing(applicationFolder, prefs, profile, true)
{
    m_fields.AddText("Locations");
    const CDuatsTripSource source(trip);
    TakeFromTrip(source, true);
    // Only the departure is taken from the leg; without a leg, Locations keeps the value it was
    // added with.
    if (source.GetLeg())
        m_fields.SetText("Locations", source.DepartureIdent());
}

std::string& CDAbLocation::GetCommandLine()
{
    // The position of each field carries its meaning, so the order must stay. Altitude and ETE go
    // out whether or not "FD" is chosen.
    m_strCommandText = Header("WABS", "PABS")
                           .Field(m_fields.Text("AircraftID"))
                           .Field(SelectedProducts())
                           .Field(m_fields.Text("Locations"))
                           .Field(m_fields.Text("Altitude"))
                           .Field(m_fields.Text("DepartTime"))
                           .Field(m_fields.Text("ETE"))
                           .Flag(m_fields.Number("Adverse"))
                           .Flag(m_fields.Number("TropicalDepressions"))
                           .Flag(m_fields.Number("FDCNotams"))
                           .Text();
    return m_strCommandText;
}

CDuatsFields::Order CDAbLocation::BinaryOrder() const
{
    return kAbLocationBinaryOrder;
}

CDuatsFields::Order CDAbLocation::XmlOrder() const
{
    return kAbLocationBinaryOrder;
}

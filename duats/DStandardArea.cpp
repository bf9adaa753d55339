/*
 * Builds the standard briefing request for an area around one departure point. The constructor
 * adds the fields with their defaults and, given a trip, overwrites some of them; GetCommandLine
 * then writes the current values in the host's order. A single order list of eight names serves
 * both the binary and the XML form, so a change to it alters both.
 */
#include "DStandardArea.h"

#include "DuatsTripSource.h"

namespace {

constexpr const char* kStandardAreaBinaryOrder[] = {"DepartTime", "AircraftID", "Departure", "Radius", "BriefingType",
                                                    "FDCNotams", "ATCDelay", "TropicalDepressions"};

} // namespace

CDStandardArea::CDStandardArea(const CDuatsPrefs& prefs, CRegistryProfile* profile, const CEntireRouteList* trip)
    : CDuatsBriefing(prefs, profile, nullptr)
{
    for (const char* text : {"DepartTime", "AircraftID", "Departure"})
        m_fields.AddText(text);
    // The radius has a starting value of 25, unlike the three text fields above, which are added
    // without one.
    m_fields.AddText("Radius", "25");
    AddProfileNumber("BriefingType", 0);
    for (const char* flag : {"FDCNotams", "ATCDelay", "TropicalDepressions"})
        AddProfileNumber(flag, 1);
    // Returning here leaves DepartTime as it was added, so "0000" appears only when there is a
    // trip.
    if (!trip)
        return;
    // Without a leg the briefing is for now.
    m_fields.SetText("DepartTime", "0000");
    const CDuatsTripSource source(trip);
    // Has to follow the "0000" above, which would otherwise overwrite a time taken from the trip.
    TakeFromTrip(source, false);
    if (source.GetLeg())
        m_fields.SetText("Departure", source.DeparturePlanIdent());
}

std::string& CDStandardArea::GetCommandLine()
{
    // The flags go out as ATCDelay, TropicalDepressions, FDCNotams, which is not the order in
    // which they are added or stored.
    m_strCommandText = Header("WARS", "PARS")
                           .Field(m_fields.Text("AircraftID"))
                           .Field(m_fields.Text("DepartTime"))
                           .Field(m_fields.Text("Departure"))
                           .Field(m_fields.Text("Radius"))
                           .Flag(m_fields.Number("ATCDelay"))
                           .Flag(m_fields.Number("TropicalDepressions"))
                           .Flag(m_fields.Number("FDCNotams"))
                           .Text();
    return m_strCommandText;
}

CDuatsFields::Order CDStandardArea::BinaryOrder() const
{
    return kStandardAreaBinaryOrder;
}

CDuatsFields::Order CDStandardArea::XmlOrder() const
{
    return kStandardAreaBinaryOrder;
}

/*
 * Builds the outlook request for an area around one departure point. The constructor adds the
 * departure and radius to the fields of the base class, then lets a trip fill in what it knows,
 * and GetCommandLine turns the current field values into the host's line. Two order lists name the
 * same thirteen fields for the binary and the XML form, so a field added in the constructor has to
 * be entered in both.
 */
#include "DOutlookArea.h"

#include "DuatsTripSource.h"

namespace {

// Departure and Radius close this list, while the XML list puts them right after AircraftID.
constexpr const char* kOutlookAreaBinaryOrder[] = {"DepartTime", "AircraftID", "BriefingType", "METAR", "FD", "UA",
                                                   "NoFDC", "SD", "ATC", "FDCNotams", "TropicalDepressions",
                                                   "Departure", "Radius"};
constexpr const char* kOutlookAreaXmlOrder[] = {"DepartTime", "AircraftID", "Departure", "Radius", "BriefingType",
                                                "FDCNotams", "TropicalDepressions", "METAR", "FD", "UA", "NoFDC", "SD",
                                                "ATC"};

} // namespace

CDOutlookArea::CDOutlookArea(const CDuatsPrefs& prefs, CRegistryProfile* profile, const CEntireRouteList* trip)
    : CDOutlookBriefing(prefs, profile)
{
    m_fields.AddText("Departure");
    m_fields.AddText("Radius", "25");
    const CDuatsTripSource source(trip);
    // Comes after the fields are added, because it works on fields that must already exist.
    TakeFromTrip(source, false);
    if (source.GetLeg())
        m_fields.SetText("Departure", source.DeparturePlanIdent());
}

std::string& CDOutlookArea::GetCommandLine()
{
    // The values carry no names in the line, so their order alone tells them apart;
    // TropicalDepressions goes before FDCNotams.
    m_strCommandText = Header("WOAS", "POAS")
                           .Field(m_fields.Text("AircraftID"))
                           .Field(m_fields.Text("DepartTime"))
                           .Field(m_fields.Text("Departure"))
                           .Field(m_fields.Text("Radius"))
                           .Field(ProductsField())
                           .Flag(m_fields.Number("TropicalDepressions"))
                           .Flag(m_fields.Number("FDCNotams"))
                           .Text();
    return m_strCommandText;
}

CDuatsFields::Order CDOutlookArea::BinaryOrder() const
{
    return kOutlookAreaBinaryOrder;
}

CDuatsFields::Order CDOutlookArea::XmlOrder() const
{
    return kOutlookAreaXmlOrder;
}

/*
 * Builds the command line for weather around a list of airports. The constructor takes the
 * airports from the trip's leg and starts the radius at 25; GetCommandLine reads the fields back
 * and lengthens the line when winds aloft is chosen.
 */
#include "DAbRadius.h"

#include "DuatsTripSource.h"
#include "RouteList.h"
#include "Waypoint.h"

namespace {

constexpr const char* kAbRadiusBinaryOrder[] = {"DepartTime", "Altitude", "ETE", "AircraftID", "Locations", "Radius",
                                                "BriefingType", "FDCNotams", "Adverse", "TropicalDepressions"};
constexpr int kAirportPoint = 1;

// Joins the airport idents in leg order with single spaces, skipping other points: airport SEA, a
// point of another type, then airport BLI gives "SEA BLI". A leg without airports gives an empty
// string.
std::string AirportIdents(const CRouteList& leg)
{
    std::string idents;
    for (int i = 0; i < leg.GetWaypointCount(); ++i) {
        const CWaypoint* point = leg.GetWaypointAt(i);
        if (point->GetType() == kAirportPoint)
            idents += (idents.empty() ? "" : " ") + point->GetIdent();
    }
    return idents;
}

} // namespace

CDAbRadius::CDAbRadius(const std::string& applicationFolder, const CDuatsPrefs& prefs, CRegistryProfile* profile,
                       const CEntireRouteList* trip)
    : CDAbBriefing(applicationFolder, prefs, profile, true)
{
    m_fields.AddText("Locations");
    m_fields.AddText("Radius", "25");
    const CDuatsTripSource source(trip);
    TakeFromTrip(source, true);
    if (source.GetLeg())
        m_fields.SetText("Locations", AirportIdents(*source.GetLeg()));
}

std::string& CDAbRadius::GetCommandLine()
{
    CDuatsCommandLine line = Header("WBRS", "PBRS");
    line.Field(m_fields.Text("AircraftID"))
        .Field(SelectedProducts())
        .Field(m_fields.Text("DepartTime"))
        .Field(m_fields.Text("Locations"))
        .Field(m_fields.Text("Radius"));
    // Altitude and ETE are sent only with "FD" chosen, between the radius and the flags, so the
    // line is two fields shorter without it.
    if (WithWinds())
        line.Field(m_fields.Text("Altitude")).Field(m_fields.Text("ETE"));
    line.Flag(m_fields.Number("Adverse"))
        .Flag(m_fields.Number("TropicalDepressions"))
        .Flag(m_fields.Number("FDCNotams"));
    m_strCommandText = line.Text();
    return m_strCommandText;
}

CDuatsFields::Order CDAbRadius::BinaryOrder() const
{
    return kAbRadiusBinaryOrder;
}

CDuatsFields::Order CDAbRadius::XmlOrder() const
{
    return kAbRadiusBinaryOrder;
}

/*
 * Closes a flight plan with a CLOS command built from six text fields, which the constructor fills
 * from the trip's aircraft and leg.
 */
#include "DClosePlan.h"

#include "Aircraft.h"
#include "DuatsCommandLine.h"
#include "DuatsPlanChecks.h"
#include "DuatsTripSource.h"

namespace {

// The constructor, the command and both stored forms walk this table, so moving a name changes
// what is sent as well as what is read and written.
constexpr const char* kClosePlanOrder[] = {"AircraftID", "AircraftType", "Departure", "PlannedDestination",
                                           "ActualDestination", "Remarks"};

} // namespace

CDClosePlan::CDClosePlan(const CEntireRouteList* trip)
{
    for (const char* text : kClosePlanOrder)
        m_fields.AddText(text);
    const CDuatsTripSource source(trip);
    // Aircraft and leg are tested separately, so a trip with only one of them still fills its
    // share. Type C172 with equipment A gives C172/A.
    if (const CAircraft* aircraft = source.GetAircraft()) {
        m_fields.SetText("AircraftID", aircraft->GetRegistration());
        m_fields.SetText("AircraftType", aircraft->GetACType() + "/" + aircraft->GetACEquip());
    }
    if (source.GetLeg()) {
        m_fields.SetText("Departure", source.DepartureIdent());
        // Both destinations start where the leg ends; the pilot corrects
        // the actual one after a diversion.
        m_fields.SetText("PlannedDestination", source.DestinationPlanIdent());
        m_fields.SetText("ActualDestination", source.DestinationPlanIdent());
    }
}

std::string& CDClosePlan::GetCommandLine()
{
    CDuatsCommandLine line("CLOS");
    for (const char* text : kClosePlanOrder)
        line.Field(m_fields.Text(text));
    m_strCommandText = line.Text();
    return m_strCommandText;
}

std::string CDClosePlan::GetRefusal() const
{
    // Only the registration is checked; the other five fields may be empty.
    return CDuatsPlanChecks::IsRegistration(m_fields.Text("AircraftID")) ? "" : "Invalid aircraft registration number.";
}

CDuatsFields::Order CDClosePlan::BinaryOrder() const
{
    return kClosePlanOrder;
}

CDuatsFields::Order CDClosePlan::XmlOrder() const
{
    return kClosePlanOrder;
}

/*
 * Cancels a flight plan with an FPCS command whose one field, the aircraft registration, is taken
 * from the trip by the constructor and checked by GetRefusal.
 */
#include "DCancelPlan.h"

#include "DuatsCommandLine.h"
#include "DuatsPlanChecks.h"
#include "DuatsTripSource.h"

namespace {

// The binary and XML forms share this table, so a name added here changes both.
constexpr const char* kCancelPlanOrder[] = {"AircraftID"};

} // namespace

CDCancelPlan::CDCancelPlan(const CEntireRouteList* trip)
{
    m_fields.AddText("AircraftID", CDuatsTripSource(trip).Registration());
}

std::string& CDCancelPlan::GetCommandLine()
{
    m_strCommandText = CDuatsCommandLine("FPCS").Field(m_fields.Text("AircraftID")).Text();
    return m_strCommandText;
}

std::string CDCancelPlan::GetRefusal() const
{
    return CDuatsPlanChecks::IsRegistration(m_fields.Text("AircraftID")) ? "" : "Invalid aircraft registration number.";
}

CDuatsFields::Order CDCancelPlan::BinaryOrder() const
{
    return kCancelPlanOrder;
}

CDuatsFields::Order CDCancelPlan::XmlOrder() const
{
    return kCancelPlanOrder;
}

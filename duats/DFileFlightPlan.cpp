/*
 * Builds the FPFS command that files a domestic plan. The constructor creates every field with a
 * starting value, then overwrites what the trip's leg, its aircraft and the pilot can supply, each
 * only if present. GetRefusal checks the fields and returns the first complaint, or an empty
 * string when the plan can go. GetCommandLine reads the same fields by name and lays them out in
 * the order of the command, which differs from both storage orders.
 */
#include "DFileFlightPlan.h"

#include "Aircraft.h"
#include "DuatsCommandLine.h"
#include "DuatsPlanChecks.h"
#include "DuatsTripSource.h"
#include "Pilot.h"
#include "RouteList.h"

namespace {

// The binary form has no flags; its altitude is a number.
constexpr const char* kFileFlightPlanBinaryOrder[] = {"FlightType", "AircraftID", "EquipmentType", "TAS", "Departure",
                                                      "DepartTime", "#Altitude", "RouteOfFlight", "Destinaion", "ETE",
                                                      "Remarks", "FuelOnBoard", "Alternate", "PilotName",
                                                      "PilotAddress", "PilotPhone", "HomeBase", "NumAboard", "Color",
                                                      "DestinationContact", "DestinationPhone"};
// VFRAltitude and DCadiz appear here but not in the binary order, so only the XML form carries
// them. The names are lookup keys and must match those the constructor adds, letter for letter.
constexpr const char* kFileFlightPlanXmlOrder[] = {"AircraftID", "EquipmentType", "Departure", "Destinaion",
                                                   "DepartTime", "RouteOfFlight", "ETE", "Remarks", "FuelOnBoard",
                                                   "Alternate", "PilotName", "PilotAddress", "PilotPhone", "HomeBase",
                                                   "Color", "DestinationContact", "DestinationPhone", "Altitude",
                                                   "NumAboard", "TAS", "FlightType", "VFRAltitude", "DCadiz"};

// An unknown type gives an empty field instead of a guess; GetRefusal accepts only the three
// numbers that have a letter here.
std::string FlightTypeLetter(int type)
{
    switch (type) {
    case 0:
        return "V";
    case 1:
        return "I";
    case 2:
        return "D";
    default:
        return "";
    }
}

} // namespace

CDFileFlightPlan::CDFileFlightPlan(const CEntireRouteList* trip, const CPilot* pilot)
{
    // The second argument is the starting value, the third what a stored plan reads as when it
    // lacks the field. Nothing below sets the flight type, so a new plan is refused until one is
    // chosen.
    m_fields.AddNumber("FlightType", kUnset, kUnset);
    for (const char* text : {"AircraftID", "EquipmentType"})
        m_fields.AddText(text);
    m_fields.AddNumber("TAS", 0, kUnset);
    for (const char* text : {"Departure", "DepartTime", "Altitude", "RouteOfFlight", "Destinaion", "ETE", "Remarks",
                             "FuelOnBoard", "Alternate", "PilotName", "PilotAddress", "PilotPhone", "HomeBase"})
        m_fields.AddText(text);
    // Neither the trip nor the pilot supplies this number. A new plan has 0 and a stored plan
    // without it has -1, and GetRefusal turns down both.
    m_fields.AddNumber("NumAboard", 0, kUnset);
    for (const char* text : {"Color", "DestinationContact", "DestinationPhone"})
        m_fields.AddText(text);
    m_fields.AddNumber("VFRAltitude", 0);
    m_fields.AddNumber("DCadiz", 0);

    const CDuatsTripSource source(trip);
    // Leg, aircraft and pilot are three independent sources; a missing one leaves its fields at
    // their starting values without holding back the others.
    if (const CRouteList* leg = source.GetLeg()) {
        m_fields.SetText("Departure", source.DeparturePlanIdent());
        m_fields.SetText("DepartTime", source.DepartTime());
        m_fields.SetText("Altitude", source.AltitudeHundreds());
        m_fields.SetText("RouteOfFlight", source.RouteOfFlight());
        m_fields.SetText("Destinaion", source.DestinationPlanIdent());
        m_fields.SetText("ETE", source.TimeEnroute());
        m_fields.SetText("Remarks", leg->GetRemarks());
        m_fields.SetText("Alternate", source.Alternate());
        m_fields.SetText("DestinationContact", leg->GetDestinationContact());
        m_fields.SetText("DestinationPhone", leg->GetDestinationPhone());
    }
    if (const CAircraft* aircraft = source.GetAircraft()) {
        m_fields.SetText("AircraftID", aircraft->GetRegistration());
        m_fields.SetText("EquipmentType", aircraft->GetACType() + "/" + aircraft->GetACEquip());
        // The cast drops the fraction, so 109.9 is filed as 109, and a speed below 1 becomes 0,
        // which GetRefusal turns down.
        m_fields.SetNumber("TAS", static_cast<int>(aircraft->GetTAS()));
        m_fields.SetText("HomeBase", aircraft->GetHomeBase());
        m_fields.SetText("Color", aircraft->GetColor());
    }
    if (pilot) {
        m_fields.SetText("PilotName", CDuatsTripSource::PilotName(*pilot));
        m_fields.SetText("PilotAddress", CDuatsTripSource::PilotAddress(*pilot));
        m_fields.SetText("PilotPhone", pilot->GetPhone());
    }
}

std::string& CDFileFlightPlan::GetCommandLine()
{
    // The prefixes below are added to copies, so the stored altitude and remarks stay as entered
    // and a second call does not add them twice.
    const std::string altitude = m_fields.Text("Altitude");
    const std::string remarks = m_fields.Text("Remarks");
    // The calls run in the order of the fields in the command, so an empty value still gets its
    // own Field call. Altitude 55 goes out as VFR/55 when VFRAltitude is exactly 1, while any
    // nonzero DCadiz puts its phrase before the remarks.
    m_strCommandText = CDuatsCommandLine("FPFS")
                           .Field(FlightTypeLetter(m_fields.Number("FlightType")))
                           .Field(m_fields.Text("AircraftID"))
                           .Field(m_fields.Text("EquipmentType"))
                           .Field(std::to_string(m_fields.Number("TAS")))
                           .Field(m_fields.Text("Departure"))
                           .Field(m_fields.Text("Destinaion"))
                           .Field(m_fields.Text("DepartTime"))
                           .Field(m_fields.Number("VFRAltitude") == 1 ? "VFR/" + altitude : altitude)
                           .Field(m_fields.Text("RouteOfFlight"))
                           .Field(m_fields.Text("ETE"))
                           .Field(m_fields.Number("DCadiz") != 0 ? "DC ADIZ DUATS " + remarks : remarks)
                           .Field(m_fields.Text("FuelOnBoard"))
                           .Field(m_fields.Text("Alternate"))
                           .Field(m_fields.Text("PilotName"))
                           .Field(m_fields.Text("PilotAddress"))
                           .Field(m_fields.Text("PilotPhone"))
                           .Field(m_fields.Text("HomeBase"))
                           .Field(std::to_string(m_fields.Number("NumAboard")))
                           .Field(m_fields.Text("Color"))
                           .Field(m_fields.Text("DestinationContact"))
                           .Field(m_fields.Text("DestinationPhone"))
                           .ClosedText();
    return m_strCommandText;
}

std::string CDFileFlightPlan::GetRefusal() const
{
    // Works on an upper-case copy, so the GENERIC test further down catches any mix of case; the
    // field itself keeps its spelling.
    const std::string id = CDuatsPlanChecks::UpperCase(m_fields.Text("AircraftID"));
    if (!CDuatsPlanChecks::IsRegistration(id))
        return "Invalid aircraft registration number.";
    const std::string type = CDuatsPlanChecks::UpperCase(m_fields.Text("EquipmentType"));
    const size_t firstSlash = type.find('/');
    // Three parts means a prefix, a type and a suffix. T/C172/A has its first slash at 1 with a T
    // before it and is refused; H/B747/A has another letter there, and C172/A has only one slash,
    // so both pass.
    const bool threeParts = firstSlash != std::string::npos && type.find('/', firstSlash + 1) != std::string::npos;
    // The test for a slash beyond position 0 must come before the look at the character in front
    // of it, or the index would wrap around.
    if (threeParts && firstSlash <= 2 && firstSlash > 0 && type[firstSlash - 1] == 'T')
        return "T/ is no longer a valid selection in the aircraft type.";
    const int flightType = m_fields.Number("FlightType");
    if (flightType < 0 || flightType > 2)
        return "Please select the type of flight.";
    if (m_fields.Number("TAS") <= 0)
        return "Invalid True Airspeed.";
    if (m_fields.Number("NumAboard") <= 0)
        return "Invalid number of souls entered.";
    // The constructor leaves the fuel empty, as no source has it, so it has to be entered before
    // the plan is filed.
    if (!CDuatsPlanChecks::IsHoursMinutes(m_fields.Text("FuelOnBoard")))
        return "Invalid Fuel On Board.";
    if (!CDuatsPlanChecks::IsHoursMinutes(m_fields.Text("ETE")))
        return "Invalid Estimated Time Enroute.";
    if (m_fields.Text("Departure").empty())
        return "Invalid Departure.";
    if (m_fields.Text("Destinaion").empty())
        return "Invalid Destination.";
    if (id == "GENERIC")
        return "Please enter a valid aircraft registration.";
    return {};
}

CDuatsFields::Order CDFileFlightPlan::BinaryOrder() const
{
    return kFileFlightPlanBinaryOrder;
}

CDuatsFields::Order CDFileFlightPlan::XmlOrder() const
{
    return kFileFlightPlanXmlOrder;
}

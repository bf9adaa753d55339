/*
 * Builds the FFIS command for a full ICAO plan, including radios, survival gear, jackets and
 * dinghies. The constructor creates the fields from the binary order table and sorts them into
 * flags, two choices and plain texts, after which TakeFromTrip fills in what the trip and the
 * pilot know. GetRefusal looks at the registration and the two choices, then leaves the rest to
 * CheckTimesAndPoints. TakeFromTrip, CheckTimesAndPoints and TypeOfFlightLetter are static and
 * work on what they are passed, so the domestic ICAO request can use them on its own fields.
 */
#include "DFileICAOFlightPlan.h"

#include "Aircraft.h"
#include "DuatsCommandLine.h"
#include "DuatsPlanChecks.h"
#include "DuatsTripSource.h"
#include "Pilot.h"

#include <cstdio>

namespace {

// The fields created as numbers that start at 0, meaning absent. A flag missing from this list
// would be created as a text, though GetCommandLine reads it as a number.
constexpr const char* kFlags[] = {"Desert", "ERELBA", "ERUHF", "ERVHF", "DingiesCovered", "JFloures", "JLight", "JUHF",
                                  "Jungle", "JVHF", "Maritime", "Polar"};
constexpr const char* kFileICAOFlightPlanBinaryOrder[] = {"ACType", "Address", "AircraftID", "Alternate", "Altitude",
                                                          "Color", "ComNav", "Departure", "DeptTime", "Desert",
                                                          "Destination", "DingiesCapacity", "DingiesCovered",
                                                          "DingiesNum", "DingiesColor", "ERELBA", "ERUHF", "ERVHF",
                                                          "ETE", "FuelOnboard", "JFloures", "JLight", "JUHF", "Jungle",
                                                          "JVHF", "Maritime", "NumAboard", "Other", "Phone", "Pilot",
                                                          "Polar", "RouteOfFlight", "Safety", "TAS", "FlightRules",
                                                          "TypeOfFlight"};
// Holds the same 36 names as the binary order, arranged with the texts first, then the flags, then
// the two choices. A new field belongs in both tables, since the constructor creates only what the
// binary one names.
constexpr const char* kFileICAOFlightPlanXmlOrder[] = {"ACType", "Address", "AircraftID", "Alternate", "Altitude",
                                                       "Color", "ComNav", "Departure", "DeptTime", "Destination",
                                                       "DingiesCapacity", "DingiesNum", "DingiesColor", "ETE",
                                                       "FuelOnboard", "NumAboard", "Other", "Phone", "Pilot",
                                                       "RouteOfFlight", "Safety", "TAS", "Desert", "ERELBA", "ERUHF",
                                                       "ERVHF", "DingiesCovered", "JFloures", "JLight", "JUHF",
                                                       "Jungle", "JVHF", "Maritime", "Polar", "FlightRules",
                                                       "TypeOfFlight"};

// Comparing through std::string matches the characters; two plain pointers would be compared by
// address.
bool IsFlag(const std::string& field)
{
    for (const char* flag : kFlags) {
        if (field == flag)
            return true;
    }
    return false;
}

// Only 0 and 1 have a text. The unset -1 gives an empty one, and GetRefusal stops such a plan.
std::string FlightRules(int rules)
{
    return rules == 0 ? "VFR" : rules == 1 ? "IFR" : "";
}

} // namespace

CDFileICAOFlightPlan::CDFileICAOFlightPlan(const CEntireRouteList* trip, const CPilot* pilot)
{
    // The flight rules start unset and must be chosen, while the type of flight starts at 2, the
    // letter G. A stored plan that lacks either reads it as unset.
    for (const char* name : kFileICAOFlightPlanBinaryOrder) {
        const std::string field = name;
        if (IsFlag(field))
            m_fields.AddNumber(name, 0);
        else if (field == "FlightRules")
            m_fields.AddNumber(name, kUnset, kUnset);
        else if (field == "TypeOfFlight")
            m_fields.AddNumber(name, kGeneralAviation, kUnset);
        else
            m_fields.AddText(name);
    }

    TakeFromTrip(m_fields, trip, pilot);
}

// Callers create the fields first. Each source is tested by itself, so an absent leg, aircraft or
// pilot leaves its fields untouched.
void CDFileICAOFlightPlan::TakeFromTrip(CDuatsFields& fields, const CEntireRouteList* trip, const CPilot* pilot)
{
    const CDuatsTripSource source(trip);
    if (source.GetLeg()) {
        fields.SetText("Alternate", source.Alternate());
        fields.SetText("Altitude", source.AltitudeHundreds());
        fields.SetText("Departure", source.DeparturePlanIdent());
        fields.SetText("DeptTime", source.DepartTime());
        fields.SetText("Destination", source.DestinationPlanIdent());
        fields.SetText("ETE", source.TimeEnroute());
        fields.SetText("RouteOfFlight", source.RouteOfFlight());
    }
    if (const CAircraft* aircraft = source.GetAircraft()) {
        fields.SetText("ACType", aircraft->GetACType());
        fields.SetText("AircraftID", aircraft->GetRegistration());
        fields.SetText("Color", aircraft->GetColor());
        char tas[32];
        // The airspeed is a text in this form and is rounded to a whole number: 109.6 becomes 110.
        std::snprintf(tas, sizeof(tas), "%.0f", aircraft->GetTAS());
        fields.SetText("TAS", tas);
    }
    if (pilot) {
        fields.SetText("Address", CDuatsTripSource::PilotAddress(*pilot));
        fields.SetText("Phone", pilot->GetPhone());
        fields.SetText("Pilot", CDuatsTripSource::PilotName(*pilot));
    }
}

std::string CDFileICAOFlightPlan::TypeOfFlightLetter(int type)
{
    static const char* const kLetters[] = {"S", "N", "G", "M", "X"};
    // The range test keeps the unset -1, or a stray stored number, from reaching the table. Type 2
    // gives G, type 5 an empty string.
    return type >= 0 && type < 5 ? kLetters[type] : "";
}

std::string& CDFileICAOFlightPlan::GetCommandLine()
{
    // An absent item becomes a blank, not nothing, so each letter keeps its place. With ERUHF and
    // ERELBA set but not ERVHF, the radios read U, blank, E.
    const auto mark = [this](const char* flag, char letter) { return m_fields.Number(flag) != 0 ? letter : ' '; };
    const std::string radios{mark("ERUHF", 'U'), mark("ERVHF", 'V'), mark("ERELBA", 'E')};
    const std::string survival{mark("Polar", 'P'), mark("Jungle", 'J'), mark("Desert", 'D'), mark("Maritime", 'M')};
    const std::string jackets{mark("JUHF", 'U'), mark("JVHF", 'V'), mark("JLight", 'L'), mark("JFloures", 'F')};
    CDuatsCommandLine line("FFIS");
    line.Field(m_fields.Text("AircraftID"))
        .Field(FlightRules(m_fields.Number("FlightRules")))
        .Field(TypeOfFlightLetter(m_fields.Number("TypeOfFlight")));
    // These thirteen texts follow the order of the command, not that of the storage tables, and
    // the domestic form sends the same order.
    for (const char* text : {"ACType", "ComNav", "Departure", "DeptTime", "TAS", "Altitude", "Destination",
                             "RouteOfFlight", "ETE", "Alternate", "Other", "FuelOnboard", "NumAboard"})
        line.Field(m_fields.Text(text));
    line.Field(radios).Field(survival).Field(jackets);
    // The cover is answered with Y or N even when no dinghies are entered.
    line.Field(m_fields.Text("DingiesNum"))
        .Field(m_fields.Text("DingiesCapacity"))
        .Field(m_fields.Number("DingiesCovered") != 0 ? "Y" : "N");
    for (const char* text : {"DingiesColor", "Color", "Safety", "Pilot", "Address", "Phone"})
        line.Field(m_fields.Text(text));
    m_strCommandText = line.ClosedText();
    return m_strCommandText;
}

std::string CDFileICAOFlightPlan::GetRefusal() const
{
    if (!CDuatsPlanChecks::IsRegistration(m_fields.Text("AircraftID")))
        return "Invalid aircraft registration number.";
    const int rules = m_fields.Number("FlightRules");
    // One message covers both choices, so a plan with a valid type but no flight rules gets it
    // too.
    if ((rules != 0 && rules != 1) || TypeOfFlightLetter(m_fields.Number("TypeOfFlight")).empty())
        return "Please select the type of flight.";
    return CheckTimesAndPoints(m_fields);
}

// Reads the ICAO field names, such as FuelOnboard and Destination. The first failing check decides
// the message, and an empty result means all of them passed.
std::string CDFileICAOFlightPlan::CheckTimesAndPoints(const CDuatsFields& fields)
{
    // Speed and number aboard are texts here, so their leading number is what counts; zero and
    // negative values are refused.
    if (CDuatsPlanChecks::LeadingNumber(fields.Text("TAS")) <= 0)
        return "Invalid True Airspeed.";
    if (CDuatsPlanChecks::LeadingNumber(fields.Text("NumAboard")) <= 0)
        return "Invalid number of souls entered.";
    if (!CDuatsPlanChecks::IsHoursMinutes(fields.Text("FuelOnboard")))
        return "Invalid Fuel On Board.";
    if (!CDuatsPlanChecks::IsHoursMinutes(fields.Text("ETE")))
        return "Invalid Estimated Time Enroute.";
    if (fields.Text("Departure").empty())
        return "Invalid Departure.";
    if (fields.Text("Destination").empty())
        return "Invalid Destination.";
    return {};
}

CDuatsFields::Order CDFileICAOFlightPlan::BinaryOrder() const
{
    return kFileICAOFlightPlanBinaryOrder;
}

CDuatsFields::Order CDFileICAOFlightPlan::XmlOrder() const
{
    return kFileICAOFlightPlanXmlOrder;
}

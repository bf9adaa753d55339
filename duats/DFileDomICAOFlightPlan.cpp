/*
 * Builds the FFIS command for a domestic plan out of named fields. The constructor creates the
 * fields, then has CDFileICAOFlightPlan fill those that the trip and the pilot supply; the type
 * letter and the shared checks come from that class too. RnavText turns three pairs of flag and
 * accuracy into a prefix for the other information. The command keeps the field positions of the
 * full ICAO form.
 */
#include "DFileDomICAOFlightPlan.h"

#include "DFileICAOFlightPlan.h"
#include "DuatsCommandLine.h"
#include "DuatsPlanChecks.h"

namespace {

constexpr const char* kTexts[] = {"ACType", "Address", "AircraftID", "Alternate", "Altitude", "Color", "ComNav",
                                  "Departure", "DeptTime", "Destination", "ETE", "FuelOnboard", "NumAboard", "Other",
                                  "Phone", "Pilot", "RouteOfFlight", "TAS"};
constexpr const char* kFileDomICAOFlightPlanXmlOrder[] = {"ACType", "Address", "AircraftID", "Alternate", "Altitude",
                                                          "Color", "ComNav", "Departure", "DeptTime", "Destination",
                                                          "ETE", "FuelOnboard", "NumAboard", "Other", "Phone", "Pilot",
                                                          "RouteOfFlight", "TAS", "FlightRules", "TypeOfFlight",
                                                          "RNAVDept", "RNAVEnroute", "RNAVArr", "RNAVDeptAccuracy",
                                                          "RNAVEnrouteAccuracy", "RNAVArrAccuracy"};
// Marks a choice not yet made. In TypeOfFlight it has no letter, so GetRefusal turns the plan
// down.
constexpr int kUnset = -1;
// An index into codes, not a count: 1 picks D2, E2 or A2.
constexpr int kSecondAccuracy = 1;

struct SRnavPhase {
    const char* flag;
    const char* accuracy;
    // The code of each accuracy; null where the phase has none.
    const char* codes[3];
};

constexpr SRnavPhase kPhases[] = {{"RNAVDept", "RNAVDeptAccuracy", {"D1", "D2", nullptr}},
                                  {"RNAVEnroute", "RNAVEnrouteAccuracy", {"E1", "E2", "E991"}},
                                  {"RNAVArr", "RNAVArrAccuracy", {"A1", "A2", nullptr}}};

} // namespace

CDFileDomICAOFlightPlan::CDFileDomICAOFlightPlan(const CEntireRouteList* trip, const CPilot* pilot)
{
    for (const char* text : kTexts)
        m_fields.AddText(text);
    m_fields.AddNumber("FlightRules", kUnset, kUnset);
    m_fields.AddNumber("TypeOfFlight", CDFileICAOFlightPlan::kGeneralAviation, kUnset);
    for (const SRnavPhase& phase : kPhases) {
        m_fields.AddNumber(phase.flag, 0);
        m_fields.AddNumber(phase.accuracy, kSecondAccuracy, kSecondAccuracy);
    }

    // Comes last, so that the fields the shared code sets have already been created.
    CDFileICAOFlightPlan::TakeFromTrip(m_fields, trip, pilot);
}

std::string CDFileDomICAOFlightPlan::RnavText() const
{
    std::string codes;
    bool any = false;
    for (const SRnavPhase& phase : kPhases) {
        if (m_fields.Number(phase.flag) == 0)
            continue;
        // Set before the accuracy is looked at, so a flagged phase without a code still yields the
        // bare NAV/RNV. Departure at accuracy 0 with enroute at 2 gives NAV/RNVD1E991.
        any = true;
        const int accuracy = m_fields.Number(phase.accuracy);
        // Both tests are needed: the number may be outside the table, and two phases have a null
        // third code, which must not be appended to a string.
        if (accuracy >= 0 && accuracy < 3 && phase.codes[accuracy])
            codes += phase.codes[accuracy];
    }
    return any ? "NAV/RNV" + codes + " " : "";
}

std::string& CDFileDomICAOFlightPlan::GetCommandLine()
{
    CDuatsCommandLine line("FFIS");
    // The fixed M stands where the full ICAO form sends VFR or IFR; the FlightRules field does not
    // reach this command.
    line.Field(m_fields.Text("AircraftID"))
        .Field("M")
        .Field(CDFileICAOFlightPlan::TypeOfFlightLetter(m_fields.Number("TypeOfFlight")));
    for (const char* text : {"ACType", "ComNav", "Departure", "DeptTime", "TAS", "Altitude", "Destination",
                             "RouteOfFlight", "ETE", "Alternate"})
        line.Field(m_fields.Text(text));
    // RnavText ends in a blank when it is not empty, so the pilot's own text follows without
    // running into it.
    line.Field(RnavText() + m_fields.Text("Other"))
        .Field(m_fields.Text("FuelOnboard"))
        .Field(m_fields.Text("NumAboard"));
    // No survival equipment in the domestic form.
    for (int i = 0; i < 7; ++i)
        line.Field("");
    // The blank after the color holds the place of Safety. With the seven blanks above, the
    // command has 28 fields, as many as the full ICAO form.
    line.Field(m_fields.Text("Color")).Field("");
    for (const char* text : {"Pilot", "Address", "Phone"})
        line.Field(m_fields.Text(text));
    m_strCommandText = line.ClosedText();
    return m_strCommandText;
}

std::string CDFileDomICAOFlightPlan::GetRefusal() const
{
    if (!CDuatsPlanChecks::IsRegistration(m_fields.Text("AircraftID")))
        return "Invalid aircraft registration number.";
    if (CDFileICAOFlightPlan::TypeOfFlightLetter(m_fields.Number("TypeOfFlight")).empty())
        return "Please select the type of flight.";
    return CDFileICAOFlightPlan::CheckTimesAndPoints(m_fields);
}

CDuatsFields::Order CDFileDomICAOFlightPlan::XmlOrder() const
{
    return kFileDomICAOFlightPlanXmlOrder;
}

/*
 * Checks the command lines that the weather, flight plan and small requests send, and the reasons
 * for which a plan is refused. A request copies its starting values from the fixture's trip,
 * profile and pilot into named fields; a test changes some of them and then asks for the command
 * line or the refusal. Command lines are a code and values separated by backslashes, so an empty
 * value must keep its place, and many checks compare only the number of fields or the one at a
 * given index. Field names are plain text keys that differ between forms.
 */
#include "DAbLocation.h"
#include "DAbRadius.h"
#include "DAbRoute.h"
#include "DAbState.h"
#include "DCancelPlan.h"
#include "DClosePlan.h"
#include "DFileDomICAOFlightPlan.h"
#include "DFileFlightPlan.h"
#include "DFileICAOFlightPlan.h"
#include "DOutlookArea.h"
#include "DOutlookRoute.h"
#include "DPreferredRoute.h"
#include "DStandardArea.h"
#include "DStandardRoute.h"
#include "EncodeDecode.h"
#include "FakeWinds.h"
#include "Pilot.h"
#include "RequestFixture.h"
#include "SelectedWeatherList.h"

namespace {

using RequestCommandLineTest = RequestTest;

// Covers the briefing and outlook requests in turn, first with the values the trip supplies, then
// with changes that switch the command code or add fields.
TEST_F(RequestCommandLineTest, BriefingsTakeTheTripAndBuildTheirHeadersAndFields)
{
    CDAbLocation location(m_appFolder, m_prefs, m_profile.get(), m_trip.get());
    location.GetProducts()->SelectCode("METAR", false);
    EXPECT_EQ(location.GetCommandLine(), "#WABS\\N123AB\\METAR\\KSEA\\65\\1830\\" +
                                             m_trip->GetLegAt(0)->FormatTimeEnroute() + "\\Y\\Y\\Y");
    // The briefing type changes the code from #WABS to #PABS and puts two fields ahead of the
    // aircraft, so every later index moves by two.
    location.SetFlag("BriefingType", 1, false);
    EXPECT_EQ(LineFields(location.GetCommandLine())[0], "#PABS");
    EXPECT_EQ(LineFields(location.GetCommandLine())[1], "N");
    EXPECT_EQ(LineFields(location.GetCommandLine())[2], "P");
    location.SetFlag("BriefingType", 2, false);
    location.GetTimeZone().SetTimeZone(CTimeZone::kOther);
    // The first 15 characters reach just to the end of N123AB. With the other type and time zone
    // the first added field turns from N to Y and the second from P to empty, but its place stays.
    EXPECT_EQ(location.GetCommandLine().substr(0, 15), "#PABS\\Y\\\\N123AB");
    // A type that is neither 1 nor 2 falls back to the plain #WABS form without the added fields.
    location.SetFlag("BriefingType", -1, false);
    EXPECT_EQ(LineFields(location.GetCommandLine())[0], "#WABS");

    // Winds aloft among the products brings the altitude, the time en route
    // and the winds corridor.
    CDAbRadius radius(m_appFolder, m_prefs, m_profile.get(), m_trip.get());
    // The trip's departure and destination are joined with a blank into a single field.
    EXPECT_EQ(radius.Fields().Text("Locations"), "KSEA KPDX");
    EXPECT_EQ(LineFields(radius.GetCommandLine()).size(), 9u);
    radius.GetProducts()->SelectCode("FD", false);
    EXPECT_EQ(LineFields(radius.GetCommandLine()).size(), 11u);
    CDAbRoute route(m_appFolder, m_prefs, m_profile.get(), m_trip.get());
    // Nothing is selected, so the products field after the aircraft is empty but present. That
    // makes 13 fields; selecting FD below raises the count to 15.
    EXPECT_EQ(route.GetCommandLine(), "#WRAS\\N123AB\\\\1830\\KSEA\\KPDX\\KSLE\\65\\SEA\\50\\Y\\Y\\Y");
    route.GetProducts()->SelectCode("FD", false);
    EXPECT_EQ(LineFields(route.GetCommandLine()).size(), 15u);

    // Collectives go only with a state that has them, sought case-sensitively.
    CDAbState state(m_appFolder, m_prefs, m_profile.get());
    // The search is for a substring: "NCA" gets the extra field because it contains "CA", while
    // "ca" does not.
    const std::pair<const char*, size_t> states[] = {{"WA OR", 8}, {"CA", 9}, {"OR AK", 9}, {"ca", 8}, {"NCA", 9}};
    for (const auto& [text, fields] : states) {
        state.Fields().SetText("State", text);
        EXPECT_EQ(LineFields(state.GetCommandLine()).size(), fields) << text;
    }

    CDStandardRoute standard(m_prefs, m_profile.get(), m_trip.get());
    // Clearing the alternate leaves two backslashes in a row after KPDX, so the altitude and all
    // that follows keep their positions.
    standard.Fields().SetText("Alternate", "");
    EXPECT_EQ(standard.GetCommandLine(), "#WLOS\\N123AB\\1830\\KSEA\\KPDX\\\\65\\SEA\\" +
                                             m_trip->GetLegAt(0)->FormatTimeEnroute() + "\\50\\200\\Y\\Y\\Y");
    // Altitudes count in hundreds of feet, so the line between the two codes lies at 180, that is
    // 18,000 feet: 179 is still #WLOS and 180 is #WHIS.
    standard.Fields().SetText("Altitude", "179");
    EXPECT_EQ(LineFields(standard.GetCommandLine())[0], "#WLOS");
    standard.Fields().SetText("Altitude", "180");
    EXPECT_EQ(LineFields(standard.GetCommandLine())[0], "#WHIS");
    // 8500 was typed in feet: a low-altitude briefing.
    standard.Fields().SetText("Altitude", "8500");
    EXPECT_EQ(LineFields(standard.GetCommandLine())[0], "#WLOS");
    EXPECT_EQ(CDStandardArea(m_prefs, m_profile.get(), m_trip.get()).GetCommandLine(),
              "#WARS\\N123AB\\1830\\KSEA\\25\\Y\\Y\\Y");

    CDOutlookArea outlook(m_prefs, m_profile.get());
    // Each product is followed by a blank, the last one included, so the text ends with one.
    EXPECT_EQ(LineFields(outlook.GetCommandLine())[5], "METAR FD UA NO/FDC SD ATC ");
    // With all six products off, the field at index 5 is empty, as the two backslashes after 25
    // show in the line below. No trip was given, so the three fields after the code are empty as
    // well.
    for (const char* flag : {"METAR", "FD", "UA", "NoFDC", "SD", "ATC"})
        outlook.SetFlag(flag, 0, false);
    outlook.SetFlag("FDCNotams", 2, false);
    EXPECT_EQ(outlook.GetCommandLine(), "#WOAS\\\\\\\\25\\\\Y\\N");
    // Without a trip to take a time from, the departure time starts as four zeros and not as an
    // empty field.
    EXPECT_EQ(CDOutlookRoute(m_prefs, m_profile.get()).Fields().Text("DepartTime"), "0000");
}

// For requests with few fields the whole line is compared, so a lost separator shows at once.
TEST_F(RequestCommandLineTest, SmallRequestsSendTheirLines)
{
    CEncodeDecode decode(m_trip.get());
    decode.Fields().SetNumber("EncodeDecode", CEncodeDecode::kDecode);
    decode.Fields().SetText("Input", "SEA PDX");
    EXPECT_EQ(decode.GetCommandLine(), "#DECS\\N123AB\\SEA PDX");
    // A choice the request does not know leaves the code empty behind the # but still sends the
    // aircraft and the input.
    decode.Fields().SetNumber("EncodeDecode", 100);
    EXPECT_EQ(decode.GetCommandLine(), "#\\N123AB\\SEA PDX");

    CDPreferredRoute preferred(m_trip.get());
    // Fields are found by the exact text of their key, so this spelling has to match the one the
    // request reads.
    preferred.Fields().SetText("Deptarture", "SEA");
    preferred.Fields().SetText("Destination", "PDX");
    // Departure and destination are joined with nothing between them and go out under the same
    // code as a decode.
    EXPECT_EQ(preferred.GetCommandLine(), "#DECS\\N123AB\\SEAPDX");

    EXPECT_EQ(CDCancelPlan(m_trip.get()).GetCommandLine(), "#FPCS\\N123AB");
    CDClosePlan close(m_trip.get());
    // This line ends in a backslash. An empty departure below leaves its place between two
    // backslashes, and a plan without a trip still has all six of them.
    EXPECT_EQ(close.GetCommandLine(), "#CLOS\\N123AB\\C172/G\\KSEA\\KPDX\\KPDX\\");
    close.Fields().SetText("Departure", "");
    EXPECT_NE(close.GetCommandLine().find("C172/G\\\\KPDX"), std::string::npos);
    EXPECT_EQ(CDClosePlan().GetCommandLine(), "#CLOS\\\\\\\\\\\\");
}

// A pilot's record may lack parts of the name or address; the plan then
// carries what there is, without separators around nothing (an empty record
// gave the host the address ", , " and a blank name).
TEST_F(RequestCommandLineTest, PilotNameAndAddressLeaveOutWhatThePilotHasNot)
{
    // Each row gives the six parts of a record and the name and address that must come out. State
    // and zip are joined by a blank and the other address parts by a comma, so a record without
    // city and state gives "1 Hangar Row, 66002".
    const struct {
        const char *first, *last, *street, *city, *state, *zip;
        const char *name, *address;
    } cases[] = {
        {"Amelia", "Earhart", "1 Hangar Row", "Atchison", "KS", "66002", "Amelia Earhart",
         "1 Hangar Row, Atchison, KS 66002"},
        {"", "", "", "", "", "", "", ""},
        {"", "Earhart", "", "Atchison", "KS", "", "Earhart", "Atchison, KS"},
        {"Amelia", "", "1 Hangar Row", "", "", "66002", "Amelia", "1 Hangar Row, 66002"},
    };
    for (const auto& c : cases) {
        CPilot pilot;
        pilot.SetFirstName(c.first);
        pilot.SetLastName(c.last);
        pilot.SetStreet(c.street);
        pilot.SetCity(c.city);
        pilot.SetState(c.state);
        pilot.SetZip(c.zip);
        const CDFileFlightPlan domestic(m_trip.get(), &pilot);
        EXPECT_EQ(domestic.Fields().Text("PilotName"), c.name);
        EXPECT_EQ(domestic.Fields().Text("PilotAddress"), c.address);
        // The ICAO form must give the same texts under its own keys, Pilot and Address, where the
        // domestic form has PilotName and PilotAddress.
        const CDFileICAOFlightPlan icao(m_trip.get(), &pilot);
        EXPECT_EQ(icao.Fields().Text("Pilot"), c.name);
        EXPECT_EQ(icao.Fields().Text("Address"), c.address);
    }
}

// The host tells the fields apart only by position, so the count is asserted before any index is
// used; a wrong count would shift the meaning of everything after it.
TEST_F(RequestCommandLineTest, FlightPlanLinesHaveTheirFieldCountsAndClosingBackslash)
{
    CDFileFlightPlan domestic(m_trip.get(), &m_pilot);
    domestic.Fields().SetNumber("FlightType", 0);
    domestic.Fields().SetNumber("VFRAltitude", 1);
    domestic.Fields().SetNumber("DCadiz", 1);
    domestic.Fields().SetText("Remarks", "");
    std::vector<std::string> fields = LineFields(domestic.GetCommandLine());
    ASSERT_EQ(fields.size(), 23u);   // the code, 21 fields, the empty text after the closing backslash
    EXPECT_EQ(fields[0], "#FPFS");
    EXPECT_EQ(fields[22], "");
    EXPECT_EQ(fields[1], "V");
    EXPECT_EQ(fields[3], "C172/G");
    EXPECT_EQ(fields[4], "112");
    // VFRAltitude 1 puts "VFR/" before the altitude, while 2 sends the altitude alone.
    EXPECT_EQ(fields[8], "VFR/65");
    // The remark for the DC ADIZ choice comes from the form itself, since the pilot's own remarks
    // were cleared above.
    EXPECT_EQ(fields[11], "DC ADIZ DUATS ");
    EXPECT_EQ(fields[14], "Amelia Earhart");
    EXPECT_EQ(fields[15], "1 Hangar Row, Atchison, KS 66002");
    domestic.Fields().SetNumber("VFRAltitude", 2);
    EXPECT_EQ(LineFields(domestic.GetCommandLine())[8], "65");

    CDFileICAOFlightPlan icao(m_trip.get(), &m_pilot);
    fields = LineFields(icao.GetCommandLine());
    ASSERT_EQ(fields.size(), 30u);
    EXPECT_EQ(fields[0], "#FFIS");
    EXPECT_EQ(fields[2], "");
    EXPECT_EQ(fields[3], "G");
    EXPECT_EQ(fields[8], "113");
    // The equipment fields keep their widths, a blank for each item not carried.
    EXPECT_EQ(fields[17], "   ");
    EXPECT_EQ(fields[18], "    ");
    EXPECT_EQ(fields[19], "    ");
    EXPECT_EQ(fields[22], "N");
    // UHF is the first place of its field and ELBA the third, which gives "U E" with the blank
    // between them kept; Maritime and JFloures each fill the fourth place.
    icao.Fields().SetNumber("ERUHF", 1);
    icao.Fields().SetNumber("ERELBA", 1);
    icao.Fields().SetNumber("Maritime", 1);
    icao.Fields().SetNumber("JFloures", 1);
    fields = LineFields(icao.GetCommandLine());
    EXPECT_EQ(fields[17], "U E");
    EXPECT_EQ(fields[18], "   M");
    EXPECT_EQ(fields[19], "   F");

    // Has as many fields as the ICAO form, but leaves fields 17 to 23 truly empty where that form
    // sends blanks or a value.
    CDFileDomICAOFlightPlan domesticIcao(m_trip.get(), &m_pilot);
    fields = LineFields(domesticIcao.GetCommandLine());
    ASSERT_EQ(fields.size(), 30u);
    EXPECT_EQ(fields[2], "M");
    EXPECT_EQ(fields[3], "G");
    EXPECT_EQ(fields[14], "");
    for (int i = 17; i <= 23; ++i)
        EXPECT_EQ(fields[i], "") << i;
    struct SRnav {
        int dept, enroute, arr, deptAccuracy, enrouteAccuracy, arrAccuracy;
        const char* text;
    };
    // A flag adds its letter, D, E or A, followed by a value chosen by the accuracy: 0 gives 1, 1
    // gives 2 and 2 gives 991. So 1, 1, 1 with 0, 2, 1 becomes D1E991A2. An accuracy without its
    // flag adds nothing, and an accuracy of 5 drops the letter too, although the set flag still
    // brings NAV/RNV.
    const SRnav cases[] = {{1, 1, 1, 0, 2, 1, "NAV/RNVD1E991A2 RNP"},
                           {0, 1, 0, 1, 2, 1, "NAV/RNVE991 RNP"},
                           {1, 0, 0, 5, 1, 1, "NAV/RNV RNP"},
                           {0, 0, 0, 0, 0, 0, "RNP"}};
    domesticIcao.Fields().SetText("Other", "RNP");
    // The same plan serves every row, so building a line must not write the NAV/ text back into
    // the Other field.
    for (const SRnav& c : cases) {
        domesticIcao.Fields().SetNumber("RNAVDept", c.dept);
        domesticIcao.Fields().SetNumber("RNAVEnroute", c.enroute);
        domesticIcao.Fields().SetNumber("RNAVArr", c.arr);
        domesticIcao.Fields().SetNumber("RNAVDeptAccuracy", c.deptAccuracy);
        domesticIcao.Fields().SetNumber("RNAVEnrouteAccuracy", c.enrouteAccuracy);
        domesticIcao.Fields().SetNumber("RNAVArrAccuracy", c.arrAccuracy);
        EXPECT_EQ(LineFields(domesticIcao.GetCommandLine())[14], c.text);
    }
}

// What the pilot typed into a field or a stored route brought in stays in
// its own field: a line break (a long route typed on two lines), a tab or a
// backslash inside a field neither ends the line nor starts another field.
TEST_F(RequestCommandLineTest, SeparatorsInsideAFieldKeepTheLineAndItsFieldCount)
{
    // typed is what goes into the element, and sent is what must stand at index in the finished
    // line.
    struct SCase {
        const char* element;
        const char* typed;
        size_t index;
        const char* sent;
    };
    // Each separator or control character becomes one blank, so CR LF gives two. In the last row a
    // kept line break would end the plan early and send #BYE\Y, the log-off command, as a line of
    // its own.
    const SCase cases[] = {
        {"RouteOfFlight", "SEA V23\r\nBTG", 9, "SEA V23  BTG"},
        {"RouteOfFlight", "SEA\nV23", 9, "SEA V23"},
        {"Remarks", "NO\\RADIO", 11, "NO RADIO"},
        {"Remarks", "A\tB\x7f", 11, "A B "},
        {"PilotPhone", "555\n#BYE\\Y", 16, "555 #BYE Y"},
    };
    for (const SCase& c : cases) {
        CDFileFlightPlan plan(m_trip.get(), &m_pilot);
        plan.Fields().SetNumber("FlightType", 0);
        plan.Fields().SetText(c.element, c.typed);
        const std::string line = plan.GetCommandLine();
        EXPECT_EQ(line.find_first_of("\r\n\t\x7f"), std::string::npos) << c.element;
        const std::vector<std::string> fields = LineFields(line);
        // 23 is the count of an ordinary domestic plan, so nothing typed into a field has added
        // one or taken one away.
        ASSERT_EQ(fields.size(), 23u) << c.element;
        EXPECT_EQ(fields[c.index], c.sent) << c.element;
    }
    CDAbRoute briefing(m_appFolder, m_prefs, m_profile.get(), m_trip.get());
    // The briefing requests follow the same rule: both separators become blanks and the route
    // stays one field.
    briefing.Fields().SetText("RouteOfFlight", "SEA\nOLM\\BTG");
    EXPECT_EQ(briefing.GetCommandLine(), "#WRAS\\N123AB\\\\1830\\KSEA\\KPDX\\KSLE\\65\\SEA OLM BTG\\50\\Y\\Y\\Y");
}

// A plan is checked before it goes: each case breaks one field of a plan
// that passes.
TEST_F(RequestCommandLineTest, PlansThatCannotBeFiledAreRefusedWithTheReason)
{
    // Fills in what the trip and the pilot do not supply. Every case gets a new plan from here, so
    // a refusal can only come from the one field it changed.
    const auto complete = [this] {
        auto plan = std::make_unique<CDFileFlightPlan>(m_trip.get(), &m_pilot);
        plan->Fields().SetNumber("FlightType", 1);
        plan->Fields().SetNumber("NumAboard", 2);
        plan->Fields().SetText("FuelOnBoard", "0400");
        plan->Fields().SetText("ETE", "0130");
        return plan;
    };
    // Without this check a case could be refused for a fault already present in the base plan.
    EXPECT_EQ(complete()->GetRefusal(), "");
    struct SCase {
        const char* field;
        const char* text;
        int number;
        const char* refusal;
    };
    // A row with a text sets that text and ignores its number; only a null text sets the number.
    // The equipment rows show that T/ is refused when it begins the type or follows one letter and
    // a second slash comes later; TTT/C172/G and T/C172 pass. Fuel needs four characters and may
    // not be zero: 0400 passes, 130 and 0000 do not.
    const SCase cases[] = {
        {"AircraftID", "A123", 0, "Invalid aircraft registration number."},
        {"AircraftID", "1234", 0, "Invalid aircraft registration number."},
        {"AircraftID", "generic", 0, "Please enter a valid aircraft registration."},
        {"EquipmentType", "T/C172/G", 0, "T/ is no longer a valid selection in the aircraft type."},
        {"EquipmentType", "HT/B757/Q", 0, "T/ is no longer a valid selection in the aircraft type."},
        {"EquipmentType", "TTT/C172/G", 0, ""},
        {"EquipmentType", "T/C172", 0, ""},
        {"FlightType", nullptr, CDFileFlightPlan::kUnset, "Please select the type of flight."},
        {"TAS", nullptr, 0, "Invalid True Airspeed."},
        {"NumAboard", nullptr, CDFileFlightPlan::kUnset, "Invalid number of souls entered."},
        {"FuelOnBoard", "130", 0, "Invalid Fuel On Board."},
        {"FuelOnBoard", "0000", 0, "Invalid Fuel On Board."},
        {"FuelOnBoard", "12AB", 0, ""},
        {"ETE", "01:30", 0, "Invalid Estimated Time Enroute."},
        {"Departure", "", 0, "Invalid Departure."},
        {"Destinaion", "", 0, "Invalid Destination."},
    };
    for (const SCase& c : cases) {
        auto plan = complete();
        if (c.text)
            plan->Fields().SetText(c.field, c.text);
        else
            plan->Fields().SetNumber(c.field, c.number);
        EXPECT_EQ(plan->GetRefusal(), c.refusal) << c.field << " " << (c.text ? c.text : "");
    }

    CDFileICAOFlightPlan icao(m_trip.get(), &m_pilot);
    // A new ICAO plan has no flight rules chosen, and that is the reason given although other
    // fields are still missing as well.
    EXPECT_EQ(icao.GetRefusal(), "Please select the type of flight.");
    icao.Fields().SetNumber("FlightRules", 0);
    // This form takes airspeed and persons aboard as text, and its fuel key is FuelOnboard, not
    // the FuelOnBoard of the domestic form.
    icao.Fields().SetText("TAS", "120KT");
    icao.Fields().SetText("NumAboard", "2");
    icao.Fields().SetText("FuelOnboard", "0400");
    icao.Fields().SetText("ETE", "0130");
    EXPECT_EQ(icao.GetRefusal(), "");
    // With no trip there is no aircraft to name, so even a cancellation is refused.
    EXPECT_EQ(CDCancelPlan().GetRefusal(), "Invalid aircraft registration number.");
}

// Into a headwind stronger than the aircraft's airspeed the trip has no time
// en route: every plan form takes none from it and is not filed until the
// pilot enters one, never with a sum that counts the stretch as free.
TEST_F(RequestCommandLineTest, APlanOverALegThatCannotBeFlownTakesNoTimeEnroute)
{
    FakeWinds headwind;
    // The wind must be in place before the plans are made, because each plan copies its time en
    // route from the trip when it is constructed.
    headwind.Add(46.5, -122.5, 180, 200);
    m_trip->SetWinds(&headwind);
    // Guards the setup: if the leg could still be flown, the empty times below would have another
    // cause.
    ASSERT_FALSE(m_trip->GetLegAt(0)->IsFlyable());

    CDFileFlightPlan domestic(m_trip.get(), &m_pilot);
    // Fills in all the other missing fields, so the time en route is the only thing left to
    // refuse.
    domestic.Fields().SetNumber("FlightType", 1);
    domestic.Fields().SetNumber("NumAboard", 2);
    domestic.Fields().SetText("FuelOnBoard", "0400");
    EXPECT_EQ(domestic.Fields().Text("ETE"), "");
    EXPECT_EQ(domestic.GetRefusal(), "Invalid Estimated Time Enroute.");
    CDFileICAOFlightPlan icao(m_trip.get(), &m_pilot);
    EXPECT_EQ(icao.Fields().Text("ETE"), "");
    CDFileDomICAOFlightPlan domesticIcao(m_trip.get(), &m_pilot);
    EXPECT_EQ(domesticIcao.Fields().Text("ETE"), "");

    // The pilot's own estimate is filed.
    domestic.Fields().SetText("ETE", "0145");
    EXPECT_EQ(domestic.GetRefusal(), "");
    // The trip belongs to the fixture and outlives the local headwind, so the pointer to it is
    // taken back before this function returns.
    m_trip->SetWinds(nullptr);
}

} // namespace

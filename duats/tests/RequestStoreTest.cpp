/*
 * Checks that requests survive being stored and read back. A pending list of differently filled
 * requests is written out, either as an XML route file through CDuatsRoute or as a bare run of
 * binary records, then read into new objects. Both sides are compared by the texts their scripts
 * would send, so a lost or altered field shows up as a different text. The last two tests load XML
 * written by hand: plans that lack values, which must load and then be refused, and a briefing
 * whose product file is gone, which makes the load fail with a reason.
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
#include "DWeatherGraphics.h"
#include "DuatsRoute.h"
#include "EncodeDecode.h"
#include "File.h"
#include "PendingList.h"
#include "ProcessDUATCommand.h"
#include "ProcessList.h"
#include "RequestFixture.h"
#include "SelectedWeatherList.h"
#include "WeatherFile.h"
#include "WeatherFileList.h"

namespace {

// Shares the filled pending list and the comparison between the two round-trip tests. The folders,
// preferences, profile, trip and pilot come from RequestTest.
class RequestStoreTest : public RequestTest {
protected:
    // Every stored kind, each with fields away from its defaults.
    void FillPending(CPendingList& pending)
    {
        // The order of the Add calls matters: the XML test casts request 14, counted from 0, to
        // CDWeatherGraphics, so the charts must stay the fifteenth request added here.
        auto* location = new CDAbLocation(m_appFolder, m_prefs, m_profile.get(), m_trip.get());
        // False keeps the choice out of the profile. A saved choice could reach the request read
        // back by way of the profile and hide that the stored form had lost it.
        location->GetProducts()->SelectCode("UA", false);
        location->SetFlag("BriefingType", 2, false);
        location->GetTimeZone().SetTimeZone(CTimeZone::kOther);
        location->GetTimeZone().SetTimeZoneOther("-7");
        pending.Add(location);
        auto* state = new CDAbState(m_appFolder, m_prefs, m_profile.get(), m_trip.get());
        state->Fields().SetText("State", "CA");
        state->Fields().SetText("Collectives", "SW");
        pending.Add(state);
        auto* route = new CDAbRoute(m_appFolder, m_prefs, m_profile.get(), m_trip.get());
        route->GetProducts()->SelectCode("FD", false);
        route->Fields().SetText("WindsCorridorWidth", "150");
        pending.Add(route);
        auto* radius = new CDAbRadius(m_appFolder, m_prefs, m_profile.get(), m_trip.get());
        radius->Fields().SetText("Radius", "40");
        pending.Add(radius);
        auto* standard = new CDStandardRoute(m_prefs, m_profile.get(), m_trip.get());
        standard->SetFlag("ATCDelay", 0, false);
        pending.Add(standard);
        // This request and the CDCancelPlan below go in just as constructed, so for them the round
        // trip compares only what the trip and the defaults give.
        pending.Add(new CDStandardArea(m_prefs, m_profile.get(), m_trip.get()));
        auto* outlookRoute = new CDOutlookRoute(m_prefs, m_profile.get(), m_trip.get());
        outlookRoute->SetFlag("TropicalDepressions", 0, false);
        outlookRoute->SetFlag("UA", 0, false);
        pending.Add(outlookRoute);
        auto* outlookArea = new CDOutlookArea(m_prefs, m_profile.get(), m_trip.get());
        outlookArea->SetFlag("NoFDC", 0, false);
        pending.Add(outlookArea);
        auto* encode = new CEncodeDecode(m_trip.get());
        encode->Fields().SetNumber("EncodeDecode", CEncodeDecode::kExtendedDecode);
        encode->Fields().SetText("Input", "V23 SEA");
        pending.Add(encode);
        auto* preferred = new CDPreferredRoute(m_trip.get());
        preferred->Fields().SetText("Deptarture", "SEA");
        pending.Add(preferred);
        auto* domestic = new CDFileFlightPlan(m_trip.get(), &m_pilot);
        domestic->Fields().SetNumber("FlightType", 1);
        domestic->Fields().SetNumber("NumAboard", 3);
        domestic->Fields().SetText("FuelOnBoard", "0430");
        pending.Add(domestic);
        auto* icao = new CDFileICAOFlightPlan(m_trip.get(), &m_pilot);
        icao->Fields().SetNumber("Jungle", 1);
        icao->Fields().SetNumber("FlightRules", 1);
        icao->Fields().SetText("DingiesNum", "1");
        pending.Add(icao);
        pending.Add(new CDCancelPlan(m_trip.get()));
        auto* close = new CDClosePlan(m_trip.get());
        close->Fields().SetText("Remarks", "LANDED KSLE");
        pending.Add(close);
        auto* charts = new CDWeatherGraphics(m_appFolder, m_dataFolder);
        // Catalogues are loaded by graphic type, so the type is set before a chart is picked by
        // its code.
        charts->SetGraphicType(12);
        charts->GetCharts()->SelectByCode("xnxreg00");
        charts->SetLoop(true);
        pending.Add(charts);
    }

    // What a request sends, which holds each of its fields.
    static std::vector<std::string> Sent(CDUATSBase& request)
    {
        // The name and type id come first, so two requests of different kinds cannot compare equal
        // just because their scripts send the same texts.
        std::vector<std::string> sent{request.GetName(), std::to_string(request.GetTypeId())};
        CProcessList* script = request.BuildScript();
        for (int i = 0; i < script->GetSize(); ++i)
            sent.push_back(script->GetStep(i)->GetSendText());
        // The texts were copied into strings of their own, so the result stays valid once the
        // script is deleted.
        SafeDeleteList(script);
        return sent;
    }
};

// Saves and loads through CDuatsRoute, so the route file's own handling of the command list is
// tested along with each request's XML.
TEST_F(RequestStoreTest, XmlRoundTripKeepsEveryKindAndField)
{
    CPendingList pending;
    FillPending(pending);
    // This kind is added here and not in FillPending because its type id, 21, means a chart region
    // in the binary form. The XML test therefore compares sixteen requests and the binary test
    // fifteen.
    auto* domesticIcao = new CDFileDomICAOFlightPlan(m_trip.get(), &m_pilot);
    domesticIcao->Fields().SetNumber("RNAVEnroute", 1);
    domesticIcao->Fields().SetNumber("RNAVEnrouteAccuracy", 2);
    domesticIcao->Fields().SetNumber("TypeOfFlight", 3);
    pending.Add(domesticIcao);
    const std::string path = (m_scratch / "trip.dts").string();
    ASSERT_TRUE(CDuatsRoute(m_trip.get(), &pending).Save(path));

    // Loading goes into a second trip and an empty list, so nothing can be matched from the
    // objects that were saved.
    CEntireRouteList trip(*m_profile, nullptr);
    CPendingList read;
    ASSERT_EQ(CDuatsRoute(&trip, &read).Load(path, m_folders), CDuatsRoute::ELoad::Read);
    // The size must agree before going on, since the cast of request 14 and the loop below index
    // into the list that was read.
    ASSERT_EQ(read.GetSize(), pending.GetSize());
    // The loop is not part of the XML form.
    auto* charts = static_cast<CDWeatherGraphics*>(read.GetRequest(14));
    EXPECT_FALSE(charts->GetLoop());
    // The original has its loop on, so it is switched on here by hand. The comparison then covers
    // the rest of the chart request and not the setting the XML leaves out.
    charts->SetLoop(true);
    // Requests are compared position by position, so a change of order fails as well as a change
    // of content.
    for (int i = 0; i < pending.GetSize(); ++i)
        EXPECT_EQ(Sent(*read.GetRequest(i)), Sent(*pending.GetRequest(i))) << pending.GetRequest(i)->GetName();
    trip.Clear();
}

// The test writes the records back to back with nothing of its own between them. The reader takes
// each kind from the pending list, and a request that read too few or too many bytes would put the
// next one out of step.
TEST_F(RequestStoreTest, BinaryRoundTripKeepsEveryKindAndField)
{
    CPendingList pending;
    FillPending(pending);
    const std::string path = (m_scratch / "requests.bin").string();
    {
        // The inner block ends the life of the writing CFile, which closes it before the same path
        // is opened for reading.
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        for (int i = 0; i < pending.GetSize(); ++i)
            pending.GetRequest(i)->WriteBinary(file);
    }
    // A copy is changed, so m_folders still stands for the XML form in the last check of this
    // test.
    SDuatsRequestFolders binary = m_folders;
    binary.binaryForm = true;
    CFile file(path, CFile::modeRead);
    for (int i = 0; i < pending.GetSize(); ++i) {
        CDUATSBase* stored = pending.GetRequest(i);
        std::unique_ptr<CDUATSBase> read(CDuatsRequestKinds::Create(stored->GetTypeId(), binary));
        // Create was given the type id, so a chart request could start out with the right region
        // even if ReadBinary dropped it. Setting 0 first rules that out.
        if (auto* charts = dynamic_cast<CDWeatherGraphics*>(read.get()))
            charts->SetGraphicType(0);   // the stored type must come back
        // A failed read leaves the file at an unknown position, so the test stops here and does
        // not report every later request as wrong too.
        ASSERT_TRUE(read->ReadBinary(file)) << stored->GetName();
        EXPECT_EQ(Sent(*read), Sent(*stored)) << stored->GetName();
    }
    // Nothing follows the last record, so bytes it left unread would go unnoticed without this
    // check that the whole file was used up.
    EXPECT_EQ(file.GetPosition(), file.GetLength());
    // In the binary form 21 is a chart region.
    EXPECT_TRUE(std::unique_ptr<CDUATSBase>(CDuatsRequestKinds::Create(21, binary))->IsGraphicsRequest());
    // The same id gives a flight plan when binaryForm is not set, so the caller must say which
    // form it is reading before it asks for a kind.
    EXPECT_FALSE(std::unique_ptr<CDUATSBase>(CDuatsRequestKinds::Create(21, m_folders))->IsGraphicsRequest());
}

// Values a stored plan lacks are never made up: the plan reads them as unset
// and is refused, where it would have gone with 100 aboard at 100 kt and
// every piece of survival equipment declared.
TEST_F(RequestStoreTest, StoredPlansWithoutTheirValuesAreRefusedNotFiledWithMadeUpOnes)
{
    const std::string path = (m_scratch / "old.dts").string();
    // The first command, type 17, has no FlightType, TAS or NumAboard. The second, type 18, has
    // nothing but an aircraft. The third, type 21, gives speed, people aboard, fuel and time, and
    // lacks only the type of flight among the values checked here.
    std::ofstream(path) << "<DuatsRoute><RouteData/><PendingCommands>"
                           "<Command><Type>17</Type><AircraftID>N123AB</AircraftID><Departure>KSEA</Departure>"
                           "<Destinaion>KPDX</Destinaion><ETE>0130</ETE><FuelOnBoard>0400</FuelOnBoard></Command>"
                           "<Command><Type>18</Type><AircraftID>N123AB</AircraftID></Command>"
                           "<Command><Type>21</Type><AircraftID>N123AB</AircraftID><FlightRules>1</FlightRules>"
                           "<TAS>110</TAS><NumAboard>1</NumAboard><FuelOnboard>0400</FuelOnboard><ETE>0130</ETE>"
                           "<Departure>KSEA</Departure><Destination>KPDX</Destination></Command>"
                           "</PendingCommands></DuatsRoute>";
    CEntireRouteList trip(*m_profile, nullptr);
    CPendingList read;
    ASSERT_EQ(CDuatsRoute(&trip, &read).Load(path, m_folders), CDuatsRoute::ELoad::Read);
    // Missing values do not stop the load: all three plans arrive, and the lack is reported by
    // GetRefusal on each plan.
    ASSERT_EQ(read.GetSize(), 3);
    auto* domestic = static_cast<CDFileFlightPlan*>(read.GetRequest(0));
    EXPECT_EQ(domestic->Fields().Number("NumAboard"), CDFileFlightPlan::kUnset);
    EXPECT_EQ(domestic->Fields().Number("TAS"), CDFileFlightPlan::kUnset);
    EXPECT_EQ(domestic->GetRefusal(), "Please select the type of flight.");
    // GetRefusal gives one reason at a time, with the type of flight ahead of the airspeed. Zero
    // is a real choice and differs from kUnset, so setting it clears the first reason and brings
    // up the missing TAS.
    domestic->Fields().SetNumber("FlightType", 0);
    EXPECT_EQ(domestic->GetRefusal(), "Invalid True Airspeed.");

    const std::vector<std::string> icao = LineFields(read.GetRequest(1)->GetCommandLine());
    // Unset values go into the line as blanks that keep the field's width: three spaces in field
    // 17 and four in field 18, counted from 0.
    EXPECT_EQ(icao[17], "   ");
    EXPECT_EQ(icao[18], "    ");
    EXPECT_EQ(read.GetRequest(1)->GetRefusal(), "Please select the type of flight.");
    // Without a type of flight the domestic ICAO plan is refused too.
    EXPECT_EQ(read.GetRequest(2)->GetRefusal(), "Please select the type of flight.");
    trip.Clear();
}

// Without the product file that comes with the program a stored briefing
// cannot be made: the route file is refused with the reason, nothing thrown.
TEST_F(RequestStoreTest, BriefingWithoutTheProductFileRefusesTheRouteFile)
{
    // CSelectedWeatherList throws CFileException when this file is missing. Load has to catch that
    // and answer Damaged, as an exception that got out would fail the test.
    std::filesystem::remove(m_scratch / "app" / "Services" / "DUATS" / "Graphics" / "abb.txt");
    const std::string path = (m_scratch / "briefing.dts").string();
    std::ofstream(path) << "<DuatsRoute><RouteData/><PendingCommands><Command><Type>8</Type></Command>"
                           "</PendingCommands></DuatsRoute>";
    CEntireRouteList trip(*m_profile, nullptr);
    CPendingList read;
    CDuatsRoute route(&trip, &read);
    EXPECT_EQ(route.Load(path, m_folders), CDuatsRoute::ELoad::Damaged);
    // Only a part of the message is compared, so the rest of its wording may change. The full text
    // is printed on failure.
    EXPECT_NE(route.GetProblem().find("cannot be read"), std::string::npos) << route.GetProblem();
}

} // namespace

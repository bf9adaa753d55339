#include "Aircraft.h"
#include "Exception.h"
#include "MarkupNode.h"
#include "ScratchFolder.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "Waypoint.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

CWaypoint* Point(const std::string& ident, int type = CWaypoint::kVOR, double lat = 37, double lon = -122)
{
    return new CWaypoint(ident, ident + " name", CChartPoint(lat, lon), type, 14, 0, 0);
}

CWaypoint* Computed(const std::string& name)
{
    return new CWaypoint("", name, CChartPoint(37.5, -121.5), CWaypoint::kFirstComputed, 14, 0, 0);
}

class RouteListTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
    }

    std::unique_ptr<CRouteList> NewLeg(CAircraft* aircraft = nullptr)
    {
        return std::make_unique<CRouteList>(*profile, aircraft);
    }

    static std::vector<std::string> Idents(const CRouteList& leg)
    {
        std::vector<std::string> idents;
        for (int i = 0; i < leg.GetSize(); ++i)
            idents.push_back(leg.GetPointAt(i)->GetType() >= CWaypoint::kFirstComputed ? leg.GetPointAt(i)->GetName()
                                                                                      : leg.GetPointAt(i)->GetIdent());
        return idents;
    }

    // Writes the leg as a "RouteLeg" element and reads it into a new leg.
    std::string WriteLeg(const CRouteList& leg)
    {
        CXMLOutFile writer("RouteLeg");
        leg.WriteXml(writer, writer.AddRootElem());
        return writer.GetText();
    }

    std::unique_ptr<CRouteList> ReadLeg(const std::string& text)
    {
        CXercesXMLParser parser;
        EXPECT_EQ(parser.SetDoc(text), 1);
        auto leg = NewLeg();
        leg->ReadXml(parser, parser.FindChildNode("RouteLeg", parser.GetRootNode()));
        return leg;
    }

    std::unique_ptr<CRegistryProfile> profile;
};

TEST_F(RouteListTest, NewLegStartsFromDefaultsProfileOrAircraft)
{
    auto blank = NewLeg();
    EXPECT_EQ(blank->GetDepartTime(), "+60");
    EXPECT_EQ(blank->GetSouls(), 0);
    EXPECT_EQ(blank->GetFlightType(), CRouteList::kFlightTypeUnset);
    EXPECT_EQ(blank->GetAltitude(), 10000);
    EXPECT_EQ(blank->GetCurrentAltitude(), 10000);
    EXPECT_EQ(blank->GetFuelOnBoard(), 0);
    EXPECT_EQ(blank->GetAircraft(), nullptr);

    profile->WriteProfileString("Settings", "RouteDepartTime", "1430");
    profile->WriteProfileInt("StartUp", "Souls", 3);
    profile->WriteProfileInt("StartUp", "Altitude", 7500);
    auto remembered = NewLeg();
    EXPECT_EQ(remembered->GetDepartTime(), "1430");
    EXPECT_EQ(remembered->GetSouls(), 3);
    EXPECT_EQ(remembered->GetAltitude(), 7500);

    CAircraft aircraft;
    aircraft.SetFuelOnBoard(53);
    aircraft.SetAltitude(4500);
    auto flown = NewLeg(&aircraft);
    EXPECT_EQ(flown->GetAircraft(), &aircraft);
    EXPECT_EQ(flown->GetFuelOnBoard(), 53);
    EXPECT_EQ(flown->GetAltitude(), 4500);
    EXPECT_EQ(flown->GetCurrentAltitude(), 4500);
    // Making a leg changes nothing that the profile keeps.
    EXPECT_EQ(profile->GetProfileInt("StartUp", "Altitude", 0), 7500);
}

TEST_F(RouteListTest, AltitudeReachesEveryPointAndTheNextLeg)
{
    auto leg = NewLeg();
    leg->Add(Point("A"));
    leg->Add(Computed("** Top Of Climb **"));
    leg->Add(Point("B"));
    leg->SetAltitude(8500, true);
    EXPECT_EQ(leg->GetAltitude(), 8500);
    EXPECT_EQ(leg->GetCurrentAltitude(), 8500);
    for (int i = 0; i < leg->GetSize(); ++i)
        EXPECT_EQ(leg->GetPointAt(i)->GetPlannedAltitude(), 8500.0);
    EXPECT_EQ(profile->GetProfileInt("StartUp", "Altitude", 0), 8500);
    EXPECT_EQ(NewLeg()->GetAltitude(), 8500);

    leg->SetAltitude(3000, false);
    EXPECT_EQ(profile->GetProfileInt("StartUp", "Altitude", 0), 8500);
}

TEST_F(RouteListTest, AircraftChangeSetsFuelAndAltitude)
{
    CAircraft aircraft;
    aircraft.SetFuelOnBoard(40);
    aircraft.SetAltitude(6500);
    auto leg = NewLeg();
    leg->Add(Point("A"));
    leg->SetAircraft(&aircraft);
    EXPECT_EQ(leg->GetFuelOnBoard(), 40);
    EXPECT_EQ(leg->GetAltitude(), 6500);
    EXPECT_EQ(leg->GetPointAt(0)->GetPlannedAltitude(), 6500);
    EXPECT_EQ(profile->GetProfileInt("StartUp", "Altitude", 0), 6500);

    profile->WriteProfileInt("StartUp", "Altitude", 9000);
    leg->SetAircraft(nullptr);
    EXPECT_EQ(leg->GetFuelOnBoard(), 0);
    EXPECT_EQ(leg->GetAltitude(), 9000);
}

TEST_F(RouteListTest, DepartTimeIsKeptForTheNextLeg)
{
    auto leg = NewLeg();
    leg->SetDepartTime("+90");
    EXPECT_EQ(leg->GetDepartTime(), "+90");
    EXPECT_EQ(NewLeg()->GetDepartTime(), "+90");
}

TEST_F(RouteListTest, RouteIndexesSkipComputedPoints)
{
    auto leg = NewLeg();
    leg->SetAltitude(5500, false);
    leg->Add(Point("A", CWaypoint::kAirport));
    leg->Add(Computed("TOC"));
    leg->Add(Point("B"));
    leg->Add(Point("C", CWaypoint::kAirport));
    EXPECT_EQ(leg->GetWaypointCount(), 3);
    EXPECT_EQ(leg->GetWaypointAt(0)->GetIdent(), "A");
    EXPECT_EQ(leg->GetWaypointAt(1)->GetIdent(), "B");
    EXPECT_EQ(leg->GetWaypointAt(2)->GetIdent(), "C");

    CWaypoint* inserted = Point("X");
    leg->InsertWaypointAt(1, inserted);
    EXPECT_EQ(Idents(*leg), (std::vector<std::string>{"A", "TOC", "X", "B", "C"}));
    EXPECT_EQ(inserted->GetPlannedAltitude(), 5500);

    // Out of range: refused before anything changes; the point stays the caller's.
    std::unique_ptr<CWaypoint> refused(Point("Y"));
    EXPECT_THROW(leg->InsertWaypointAt(4, refused.get()), CInvalidArgException);
    EXPECT_THROW(leg->InsertWaypointAt(-1, refused.get()), CInvalidArgException);
    EXPECT_EQ(refused->GetPlannedAltitude(), 0);
    EXPECT_THROW(leg->GetWaypointAt(4), CInvalidArgException);
    EXPECT_THROW(leg->DeleteWaypointAt(5), CInvalidArgException);
    EXPECT_EQ(leg->GetSize(), 5);

    leg->DeleteWaypointAt(1);
    EXPECT_EQ(Idents(*leg), (std::vector<std::string>{"A", "X", "B", "C"}));
}

TEST_F(RouteListTest, PointCleanUps)
{
    auto leg = NewLeg();
    for (const char* ident : {"A", "A", "B", "B", "B"})
        leg->Add(Point(ident));
    leg->Add(Point("B", CWaypoint::kNDB));     // same ident and place, other kind
    leg->RemoveDuplicates();
    EXPECT_EQ(Idents(*leg), (std::vector<std::string>{"A", "B", "B"}));
    EXPECT_EQ(leg->GetPointAt(1)->GetType(), CWaypoint::kVOR);

    leg->InsertWaypointAt(1, Computed("TOC"));
    leg->Add(Computed("SOD"));
    leg->GetPointAt(0)->SetSelected(1);
    leg->ClearPointFlags();
    EXPECT_EQ(leg->GetPointAt(0)->IsSelected(), 0);
    leg->RemoveComputedPoints();
    EXPECT_EQ(Idents(*leg), (std::vector<std::string>{"A", "B", "B"}));
}

TEST_F(RouteListTest, ReverseDropsProcedurePoints)
{
    auto leg = NewLeg();
    leg->SetSidName("PORTE3");
    leg->SetStarName("BDEGA2");
    leg->Add(Point("KSFO", CWaypoint::kAirport));
    leg->Add(Point("PORTE", CWaypoint::kFix));
    leg->GetPointAt(1)->SetSidName("PORTE3");
    leg->Add(Point("SNS"));
    leg->Add(Computed("TOC"));
    leg->Add(Point("PYE"));
    leg->Add(Point("BDEGA", CWaypoint::kFix));
    leg->GetPointAt(5)->SetStarName("BDEGA2");
    leg->Add(Point("KSEA", CWaypoint::kAirport));
    leg->Reverse();
    EXPECT_EQ(Idents(*leg), (std::vector<std::string>{"KSEA", "PYE", "SNS", "KSFO"}));
    EXPECT_EQ(leg->GetSidName(), "");
    EXPECT_EQ(leg->GetStarName(), "");
}

TEST_F(RouteListTest, Titles)
{
    auto leg = NewLeg();
    EXPECT_EQ(leg->GetTitle(), "");
    EXPECT_EQ(leg->GetListTitle(), "");
    EXPECT_EQ(leg->GetDepartureIdent(), "");
    EXPECT_EQ(leg->GetDestinationIdent(), "");

    leg->Add(Point("KPAO", CWaypoint::kAirport));
    EXPECT_EQ(leg->GetTitle(), "");
    EXPECT_EQ(leg->GetListTitle(), "KPAO -> KPAO");

    leg->Add(Point("KMRY", CWaypoint::kAirport));
    leg->Add(Computed("SOD"));
    EXPECT_EQ(leg->GetTitle(), "KPAO -> KMRY");
    EXPECT_EQ(leg->GetListTitle(), "KPAO -> ");
    EXPECT_EQ(leg->GetDestinationIdent(), "");
}

TEST_F(RouteListTest, CopyAndCompare)
{
    CAircraft aircraft;
    auto leg = NewLeg(&aircraft);
    leg->SetFlightType(CRouteList::kFlightTypeIFR);
    leg->SetRemarks("NO SID");
    leg->SetDestinationContact("FBO");
    leg->Add(Point("A"));
    leg->Add(Computed("TOC"));
    leg->Add(Point("B"));
    leg->GetPointAt(0)->SetSelected(1);

    auto copy = NewLeg();
    copy->Add(Point("old"));
    copy->CopyFrom(*leg);
    EXPECT_EQ(copy->GetAircraft(), nullptr);
    EXPECT_EQ(Idents(*copy), Idents(*leg));
    EXPECT_NE(copy->GetPointAt(0), leg->GetPointAt(0));
    EXPECT_EQ(copy->GetPointAt(0)->IsSelected(), 0);
    EXPECT_EQ(copy->GetDestinationContact(), "FBO");
    EXPECT_TRUE(copy->IsEqual(*leg));

    copy->SetFuelOnBoard(0.5);
    EXPECT_FALSE(copy->IsEqual(*leg));
    copy->CopyFrom(*leg);
    copy->SetCurrentAltitude(1);
    EXPECT_FALSE(copy->IsEqual(*leg));
    copy->CopyFrom(*leg);
    copy->GetPointAt(2)->SetType(CWaypoint::kNDB);
    EXPECT_FALSE(copy->IsEqual(*leg));
}

TEST_F(RouteListTest, XmlKeepsFlightPlanFieldsAndRoutePoints)
{
    auto leg = NewLeg();
    leg->SetDepartTime("1430");
    leg->SetAlternate("KOAK");
    leg->SetAltitude(6500, true);
    leg->SetSidName("PORTE3");
    leg->SetRemarks("<training> & more");
    leg->SetDestinationContact("Ops");
    leg->SetDestinationPhone("555-0100");
    leg->SetFlightType(CRouteList::kFlightTypeDVFR);
    leg->Add(Point("A"));
    leg->Add(Computed("TOC"));
    leg->Add(Point("B"));
    leg->SetAltitude(6500, true);

    const std::string text = WriteLeg(*leg);
    size_t elements = 0;
    for (size_t at = text.find("<Waypoint>"); at != std::string::npos; at = text.find("<Waypoint>", at + 1))
        ++elements;
    EXPECT_EQ(elements, 2u);
    EXPECT_NE(text.find("<Version>2</Version>"), std::string::npos);

    profile->WriteProfileString("Settings", "RouteDepartTime", "+60");
    profile->WriteProfileInt("StartUp", "Altitude", 10000);
    auto read = ReadLeg(text);
    EXPECT_EQ(read->GetDepartTime(), "1430");
    EXPECT_EQ(read->GetAlternate(), "KOAK");
    EXPECT_EQ(read->GetAltitude(), 6500);
    EXPECT_EQ(read->GetSidName(), "PORTE3");
    EXPECT_EQ(read->GetStarName(), "");
    EXPECT_EQ(read->GetRemarks(), "<training> & more");
    EXPECT_EQ(read->GetDestinationContact(), "Ops");
    EXPECT_EQ(read->GetDestinationPhone(), "555-0100");
    EXPECT_EQ(read->GetFlightType(), CRouteList::kFlightTypeDVFR);
    EXPECT_EQ(Idents(*read), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(read->GetPointAt(1)->GetPlannedAltitude(), 6500);
    // Reading keeps the profile as it was; fuel, souls and the working
    // altitude stay as the leg was made.
    EXPECT_EQ(profile->GetProfileString("Settings", "RouteDepartTime", ""), "+60");
    EXPECT_EQ(profile->GetProfileInt("StartUp", "Altitude", 0), 10000);
    EXPECT_EQ(read->GetCurrentAltitude(), 10000);

    leg->RemoveComputedPoints();
    read->SetCurrentAltitude(leg->GetCurrentAltitude());
    EXPECT_TRUE(read->IsEqual(*leg));
}

TEST_F(RouteListTest, OldLegGivesEveryPointTheLegAltitude)
{
    const std::string body = "<Waypoint><Type>2</Type><Ident>A</Ident><PlannedAlt>4000</PlannedAlt></Waypoint>"
                             "<Waypoint><Type>2</Type><Ident>B</Ident><PlannedAlt>4000</PlannedAlt></Waypoint>";
    auto old = ReadLeg("<RouteLeg>" + body + "</RouteLeg>");
    EXPECT_EQ(old->GetAltitude(), 100);
    EXPECT_EQ(old->GetCurrentAltitude(), 100);
    EXPECT_EQ(old->GetFlightType(), CRouteList::kFlightTypeUnset);
    EXPECT_EQ(old->GetDepartTime(), "");
    ASSERT_EQ(old->GetSize(), 2);
    EXPECT_EQ(old->GetPointAt(0)->GetPlannedAltitude(), 100);
    EXPECT_EQ(old->GetPointAt(1)->GetPlannedAltitude(), 100);

    auto current = ReadLeg("<RouteLeg><Version>2</Version><Altitude>8000</Altitude>" + body + "</RouteLeg>");
    EXPECT_EQ(current->GetAltitude(), 8000);
    EXPECT_EQ(current->GetPointAt(0)->GetPlannedAltitude(), 4000);

    CXercesXMLParser parser;
    auto untouched = NewLeg();
    untouched->ReadXml(parser, nullptr);
    EXPECT_EQ(untouched->GetDepartTime(), "+60");
}

} // namespace

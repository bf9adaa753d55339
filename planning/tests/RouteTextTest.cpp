#include "FakeRouteBuilder.h"
#include "RouteTextFixture.h"

#include "CoreList.h"
#include "PlainCheckPtList.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Idents = std::vector<std::string>;

class RouteText : public RouteTextTest {
protected:
    void SetUp() override
    {
        RouteTextTest::SetUp();
        theRouteBuilder = &builder;
    }

    Idents Read(const std::string& text)
    {
        leg->SetFromRouteString(text, nullptr);
        return LegIdents();
    }

    FakeRouteBuilder builder;
};

TEST_F(RouteText, IdentifiersResolveNearThePointBefore)
{
    std::unique_ptr<CWaypoint> first(CRouteList::FindPointByName("DUP", nullptr, nullptr));
    ASSERT_TRUE(first);
    const CChartPoint nearAaa(0, 0), nearFar(39, -99);
    std::unique_ptr<CWaypoint> nearRoute(CRouteList::FindPointByName("DUP", &nearAaa, nullptr));
    std::unique_ptr<CWaypoint> farAway(CRouteList::FindPointByName("DUP", &nearFar, nullptr));
    EXPECT_EQ(nearRoute->GetName(), "Dup Near");
    EXPECT_EQ(farAway->GetName(), "Dup Far");
    // An ident both an airport and a VOR has: the VOR, though the airport
    // lies nearer the point before.
    std::unique_ptr<CWaypoint> sam(CRouteList::FindPointByName("SAM", &nearAaa, nullptr));
    EXPECT_EQ(sam->GetType(), CWaypoint::kVOR);
    // Two-letter idents are never looked up; three-letter NDBs are.
    EXPECT_EQ(CRouteList::FindPointByName("XY", nullptr, nullptr), nullptr);
    std::unique_ptr<CWaypoint> ndb(CRouteList::FindPointByName("NDX", nullptr, nullptr));
    EXPECT_EQ(ndb->GetType(), CWaypoint::kNDB);
    EXPECT_EQ(CRouteList::FindPointByName("ZZZZ", &nearAaa, nullptr), nullptr);
}

TEST_F(RouteText, TextsBecomePoints)
{
    struct Case {
        const char* text;
        Idents expected;
    };
    const Case cases[] = {
        {"kdep aaa kArr", {"KDEP", "AAA", "KARR"}},
        // Along the airway: FIXB lies on a straight line and is dropped, the
        // turn at FIXC is kept, and AAA is not repeated.
        {"KDEP AAA V4 DDD KARR", {"KDEP", "AAA", "FIXC", "FIXE", "DDD", "KARR"}},
        {"AAA V004 DDD", {"AAA", "FIXC", "FIXE", "DDD"}},
        // Flown against the direction its segments are stored in.
        {"DDD V4 AAA", {"DDD", "FIXE", "FIXC", "AAA"}},
        {"SSS V10 NNN", {"SSS", "FIXC", "NNN"}},
        // V4 followed to where V10 crosses it, then V10.
        {"AAA V4 V10 SSS", {"AAA", "FIXC", "SSS"}},
        // Unknown idents and airways, and an airway as the last token, add
        // nothing; two blanks make an empty token that adds nothing.
        {"AAA ZZZZ DDD", {"AAA", "DDD"}},
        {"AAA V99 DDD", {"AAA", "DDD"}},
        {"AAA V4", {"AAA"}},
        {"AAA  DDD", {"AAA", "DDD"}},
        {"V4 AAA", {"AAA"}},
        {"", {}},
        // Shorthand tokens ask the builder; an unknown letter adds nothing.
        {"AAA *G DDD", {"AAA", "GPS", "DDD"}},
        {"AAA *X DDD", {"AAA", "DDD"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.text), c.expected) << c.text;
    for (int i = 0; i < leg->GetSize(); ++i)
        EXPECT_EQ(leg->GetPointAt(i)->GetPlannedAltitude(), 8000);
}

// Words that add nothing are answered in the order typed, so the pilot can
// be told; two blanks in a row are no word.
TEST_F(RouteText, WordsThatAddNothingAreAnswered)
{
    struct Case {
        const char* text;
        Idents unused;
    };
    const Case cases[] = {
        {"KDEP AAA V4 DDD KARR", {}},
        {"AAA V4 V10 SSS", {}},
        {"DDD V4 AAA", {}},
        {"AAA *G DDD", {}},
        {"AAA  DDD", {}},
        {"", {}},
        {"AAA ZZZZ DDD", {"ZZZZ"}},
        {"AAA V99 DDD", {"V99"}},
        {"AAA V4", {"V4"}},
        {"V4 AAA", {"V4"}},
        {"AAA *X DDD", {"*X"}},
        {"fly from aaa to ddd at 5500", {"FLY", "FROM", "TO", "AT", "5500"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leg->SetFromRouteString(c.text, nullptr), c.unused) << c.text;
}

TEST_F(RouteText, UserWaypointsAreFoundByPartOfTheirNames)
{
    CUserWaypointList users(FolderAt("user"));
    auto* farm = new CUserWaypoint;
    farm->SetIdent("MyFarm");
    farm->SetPosition(CChartPoint(0.3, 0.3));
    users.Add(farm);
    leg->SetFromRouteString("AAA FARM DDD", &users);
    users.DeleteAll();
    EXPECT_EQ(LegIdents(), (Idents{"AAA", "MyFarm", "DDD"}));
    EXPECT_EQ(leg->GetPointAt(1)->GetType(), CWaypoint::kUserPoint);
}

TEST_F(RouteText, AirwayShorthandSetsTheAltitudeItNames)
{
    EXPECT_EQ(Read("AAA *V-6000 DDD"), (Idents{"AAA", "AWY", "DDD"}));
    EXPECT_EQ(leg->GetAltitude(), 6000);
    EXPECT_EQ(leg->GetPointAt(2)->GetPlannedAltitude(), 6000);
    EXPECT_EQ(Read("AAA *J DDD"), (Idents{"AAA", "AWY", "DDD"}));
    EXPECT_EQ(leg->GetAltitude(), 6000);
    EXPECT_EQ(builder.calls, (std::vector<std::string>{"AWY AAA DDD 1 6000", "AWY AAA DDD 0 -1"}));
    EXPECT_EQ(profile->GetProfileInt("StartUp", "Altitude", 0), 6000);
}

// An altitude no aircraft flies at, or a number past what the text can
// hold, is no altitude: the leg keeps its own and the builder gets none.
TEST_F(RouteText, AirwayShorthandIgnoresAltitudesNoAircraftFlies)
{
    Read("AAA *V-6000 DDD");
    for (const char* text : {"AAA *V--500 DDD", "AAA *V-99999999999 DDD", "AAA *J-4294973296 DDD", "AAA *V-100000 DDD",
                             "AAA *V-4,500 DDD", "AAA *V-4.5 DDD"}) {
        builder.calls.clear();
        EXPECT_EQ(Read(text), (Idents{"AAA", "AWY", "DDD"})) << text;
        EXPECT_EQ(leg->GetAltitude(), 6000) << text;
        ASSERT_EQ(builder.calls.size(), 1u) << text;
        EXPECT_EQ(builder.calls[0].substr(builder.calls[0].rfind(' ') + 1), "-1") << text;
    }
    EXPECT_EQ(profile->GetProfileInt("StartUp", "Altitude", 0), 6000);
}

TEST_F(RouteText, NothingChangesWithoutTheAirwayList)
{
    Read("AAA DDD");
    theAirwayList = nullptr;
    EXPECT_EQ(Read("KDEP KARR"), (Idents{"AAA", "DDD"}));
}

TEST_F(RouteText, ShorthandWithoutBuildersAddsNothing)
{
    theRouteBuilder = nullptr;
    EXPECT_EQ(Read("AAA *G NNN *V-5000 DDD"), (Idents{"AAA", "NNN", "DDD"}));
    EXPECT_EQ(leg->GetAltitude(), 5000);
}

// The chain search over the segments of one airway.
class AirwayChain : public RouteTextTest {
protected:
    void SetUp() override
    {
        RouteTextTest::SetUp();
        // V020 stored both ways P1-P2-P3; V030 runs Q1-Q2, then on from Q3
        // to Q5: broken between Q2 and Q3.
        WriteAirways({AirwaySegment("V020", 2, 0, 2, 0.5), AirwaySegment("V020", 2, 0.5, 2, 0),
                      AirwaySegment("V020", 2, 0.5, 2, 1), AirwaySegment("V020", 2, 1, 2, 0.5),
                      AirwaySegment("V030", 3, 0, 3, 0.5), AirwaySegment("V030", 3, 1, 3, 1.5),
                      AirwaySegment("V030", 3, 1.5, 3, 2)});
        airways = std::make_unique<CAirwayList>(DataRoot(), m_access.get());
        theAirwayList = airways.get();
    }

    // The index in the airway's segment list of the segment between the two
    // longitudes.
    int IndexOf(const CAirwayList::Numbers& segments, double fromLon, double toLon) const
    {
        for (size_t i = 0; i < segments.size(); ++i) {
            if (airways->GetSegmentStartLongitude(int(segments[i])) == fromLon &&
                airways->GetSegmentEndLongitude(int(segments[i])) == toLon)
                return int(i);
        }
        ADD_FAILURE() << fromLon << " to " << toLon;
        return -1;
    }

    std::string Chain(const std::string& airway, std::vector<std::pair<double, double>> from,
                      std::vector<std::pair<double, double>> to)
    {
        const CAirwayList::Numbers segments = airways->FindSegmentsOfAirway(airway);
        CPlainCheckPtList::Indices fromSet, toSet;
        for (auto [a, b] : from)
            fromSet.push_back(IndexOf(segments, a, b));
        for (auto [a, b] : to)
            toSet.push_back(IndexOf(segments, a, b));
        CPlainCheckPtList search(*airways);
        std::string chain = search.FindChain(segments, fromSet, toSet);
        // Write the chain as the longitudes it passes, so the case reads.
        std::string lons;
        std::istringstream text(chain);
        for (int index = 0; text >> index;)
            lons += std::to_string(airways->GetSegmentStartLongitude(int(segments[index]))).substr(0, 3) + ">";
        return lons;
    }
};

TEST_F(AirwayChain, FollowsConnectedSegmentsWithoutTurningBack)
{
    // A from segment that is also a to segment is the chain by itself.
    EXPECT_EQ(Chain("V20", {{0, 0.5}}, {{0.5, 1}, {0, 0.5}}), "0.0>");
    EXPECT_EQ(Chain("V20", {{0, 0.5}}, {{0.5, 1}}), "0.0>0.5>");
    EXPECT_EQ(Chain("V20", {{1, 0.5}}, {{0.5, 0}}), "1.0>0.5>");
    // Not back along the reverse of a segment already taken.
    EXPECT_EQ(Chain("V20", {{0, 0.5}}, {{0.5, 0}}), "");
    EXPECT_EQ(Chain("V30", {{0, 0.5}}, {{1, 1.5}}), "");
}

TEST_F(AirwayChain, ExpandingABrokenAirwayGivesNothing)
{
    const CWaypoint from("Q1", "", CChartPoint(3, 0), CWaypoint::kFix, 0, 0, 0);
    std::unique_ptr<CCoreList> points(CRouteList::ExpandAirway("V30", from, CChartPoint(3, 2)));
    ASSERT_TRUE(points);
    EXPECT_EQ(points->GetSize(), 0);
    EXPECT_EQ(CRouteList::ExpandAirway("V99", from, CChartPoint(3, 2)), nullptr);
    // No segment leads into the segment nearest the target: nothing at all.
    EXPECT_EQ(CRouteList::ExpandAirway("V30", from, CChartPoint(3, 1)), nullptr);
}

// Three airways of two segments that bend 1.7 degrees at their fix: V020
// from west of north to east of it, V030 the other way, V040 wholly east
// of north. Each is stored both ways.
class NorthAirway : public RouteText {
protected:
    void SetUp() override
    {
        RouteText::SetUp();
        WriteVORs("ident,name,lat,lon,class,magvar,mhz\n"
                  "AAA,Alpha,0,0,2,0,110.0\nZZZ,Zulu,2,0.01,2,0,111.0\n"
                  "BBB,Bravo,0,5,2,0,112.0\nYYY,Yankee,2,4.99,2,0,113.0\n"
                  "CCC,Charlie,0,10,2,0,114.0\nXXX,Xray,2,10.05,2,0,115.0\n");
        WriteFixes("ident,lat,lon\nFIXM,1,-0.01\nFIXN,1,5.01\nFIXP,1,10.01\n");
        std::vector<SAirwaySegmentSource> segments;
        const struct {
            const char* name;
            double lon[3];
        } airwayLons[] = {{"V020", {0, -0.01, 0.01}}, {"V030", {5, 5.01, 4.99}}, {"V040", {10, 10.01, 10.05}}};
        for (const auto& airway : airwayLons) {
            for (int i = 0; i < 2; ++i) {
                segments.push_back(AirwaySegment(airway.name, i, airway.lon[i], i + 1, airway.lon[i + 1]));
                segments.push_back(AirwaySegment(airway.name, i + 1, airway.lon[i + 1], i, airway.lon[i]));
            }
        }
        WriteAirways(segments);
        vors = std::make_unique<CVORList>(DataRoot(), m_access.get());
        fixes = std::make_unique<CWPTList>(DataRoot(), m_access.get());
        airways = std::make_unique<CAirwayList>(DataRoot(), m_access.get());
        theVORList = vors.get();
        theWPTList = fixes.get();
        theAirwayList = airways.get();
    }
};

TEST_F(NorthAirway, BendsEitherSideOfNorthAreFollowed)
{
    const struct {
        const char* from;
        const char* airway;
        const char* to;
        const char* filed;
    } cases[] = {
        {"AAA", "V020", "ZZZ", "AAA V20 ZZZ"}, {"ZZZ", "V020", "AAA", "ZZZ V20 AAA"},
        {"BBB", "V030", "YYY", "BBB V30 YYY"}, {"YYY", "V030", "BBB", "YYY V30 BBB"},
        {"CCC", "V040", "XXX", "CCC V40 XXX"}, {"XXX", "V040", "CCC", "XXX V40 CCC"},
    };
    for (const auto& c : cases) {
        const std::string typed = std::string(c.from) + " " + c.airway + " " + c.to;
        // The fix on the almost straight airway adds nothing to fly by.
        EXPECT_EQ(Read(typed), (Idents{c.from, c.to})) << typed;

        leg->DeleteAll();
        for (const char* ident : {"KDEP", c.from, c.to, "KARR"})
            leg->Add(Find(ident));
        leg->SetAltitude(8000, false);
        leg->AssignAirways();
        EXPECT_EQ(leg->GetPointAt(1)->GetAirwayName(), c.airway) << typed;
        EXPECT_EQ(leg->FormatRouteString(), c.filed) << typed;
    }
}

} // namespace

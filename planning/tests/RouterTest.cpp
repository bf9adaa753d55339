#include "AirwayRouter.h"
#include "RouterFixture.h"
#include "Router.h"
#include "TripFixture.h"
#include "WashingtonLists.h"

#include "ChartPoint.h"
#include "CoreList.h"
#include "GreatCircle.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Around the equator: V001 leaves an unnamed fix near KAAA, runs east over
// ALFA, a fix on the straight (FIXA), a bend at FIXB and FIXC, to BRAV near
// KBBB. Around 5N: V002 loops far north (ECHO, NORD, XRAY) between two
// airports 120 nm apart. Around 10N: a small graph for the path search.
// Around 20N and 30N: VORs for the VOR-to-VOR and GPS-direct builders.
// Around 40N: two airways that never meet.
constexpr const char* kVors = "ALFA,Alfa,0.05,0.5,34,0,110.0\n"
                              "BRAV,Bravo,0.05,2.5,34,0,111.0\n"
                              "ECHO,Echo,5.05,0.2,34,0,112.0\n"
                              "XRAY,Xray,5.05,1.8,34,0,113.0\n"
                              "NORD,Nord,7.0,1.0,34,0,114.0\n"
                              "VLOW,Low,19.8,0.95,34,0,115.0\n"
                              "VNER,Near,20.0,0.88,34,0,116.0\n"
                              "VTHR,Three,20.0,2.7,34,0,117.0\n"
                              "GPSV,Grid,30.8,1.5,34,0,118.0\n"
                              "WONE,West one,40.05,0.5,34,0,108.2\n"
                              "WTWO,West two,40.05,1.0,34,0,108.4\n"
                              "EONE,East one,40.05,2.0,34,0,108.6\n"
                              "ETWO,East two,40.05,2.5,34,0,108.8\n";
constexpr const char* kFixes = "012,0.0,0.2\n"
                               "FIXA,0.05,1.0\n"
                               "FIXB,0.05,1.5\n"
                               "FIXC,0.4,1.9\n";

std::vector<SAirwaySegmentSource> Segments()
{
    return {AirwaySegment("V001", 1, 0.0, 0.2, 0.05, 0.5),  AirwaySegment("V001", 1, 0.05, 0.5, 0.05, 1.0),
            AirwaySegment("V001", 1, 0.05, 1.0, 0.05, 1.5), AirwaySegment("V001", 1, 0.05, 1.5, 0.4, 1.9, 9000),
            AirwaySegment("V001", 1, 0.4, 1.9, 0.05, 2.5),  AirwaySegment("V002", 1, 5.05, 0.2, 7.0, 1.0),
            AirwaySegment("V002", 1, 7.0, 1.0, 5.05, 1.8),
            // The search graph: the way by A is found first and looks cheap
            // early; the way by B and C is shorter.
            AirwaySegment("V003", 1, 10.6, 10.2, 10.0, 10.8), AirwaySegment("V003", 1, 10.9, 10.6, 10.6, 10.2),
            AirwaySegment("V003", 1, 10.0, 10.8, 10.4, 10.8), AirwaySegment("V003", 1, 10.9, 10.6, 10.4, 10.8),
            AirwaySegment("V003", 1, 10.0, 10.8, 10.0, 10.7), AirwaySegment("V003", 1, 10.0, 10.7, 10.6, 10.2),
            AirwaySegment("V004", 1, 40.05, 0.5, 40.05, 1.0), AirwaySegment("V005", 1, 40.05, 2.0, 40.05, 2.5)};
}

std::vector<std::string> RouteIdents(CCoreList* points)
{
    std::vector<std::string> idents;
    for (int i = 0; i < points->GetSize(); ++i)
        idents.push_back(static_cast<CWaypoint*>(points->GetAt(i))->GetIdent());
    SafeDeleteList(points);
    return idents;
}

using Idents_t = std::vector<std::string>;

class RouteBuildTest : public RouterTest {
protected:
    void SetUp() override
    {
        RouterTest::SetUp();
        Install(kVors, kFixes, Segments());
    }

    // The idents of a build between two airports, and what it told the user.
    Idents_t Build(const CChartPoint& from, const CChartPoint& to, int type, int altitudeFt,
                   int legAltitudeFt = CRouter::kNoAltitude)
    {
        CRouter router([this](const std::string& text) { told.push_back(text); });
        const std::unique_ptr<CWaypoint> departure(Airport("KDEP", from.GetLatitude(), from.GetLongitude()));
        const std::unique_ptr<CWaypoint> destination(Airport("KARR", to.GetLatitude(), to.GetLongitude()));
        return RouteIdents(router.Build(*departure, *destination, type, altitudeFt, legAltitudeFt));
    }

    std::vector<std::string> told;
};

TEST_F(RouteBuildTest, AirwaysEnterNearTheDepartureAndLeaveNearTheDestination)
{
    // The unnamed fix is no entry, FIXA lies on the straight and goes, the
    // bend stays.
    EXPECT_EQ(Build({0, 0}, {0, 3}, CRouter::kLowAirways, CRouter::kNoAltitude),
              (Idents_t{"KDEP", "ALFA", "FIXB", "FIXC", "BRAV", "KARR"}));
    EXPECT_TRUE(told.empty());
    // The segment FIXB-FIXC needs 9000 ft.
    EXPECT_EQ(Build({0, 0}, {0, 3}, CRouter::kLowAirways, 9000).size(), 6u);
    EXPECT_EQ(Build({0, 0}, {0, 3}, CRouter::kLowAirways, 8000), (Idents_t{"KDEP", "KARR"}));
    EXPECT_TRUE(told.empty());
}

TEST_F(RouteBuildTest, FailedAirwayBuildsTellWhyUnlessAnAltitudeIsGiven)
{
    struct SCase {
        CChartPoint from, to;
        int type;
        int altitudeFt;
        Idents_t route;
        Idents_t told;
    };
    const SCase cases[] = {
        {{0, 0}, {0, 3}, CRouter::kHighAirways, CRouter::kNoAltitude, {"KDEP", "KARR"}, {CRouter::kNoDeparturePoint}},
        {{0, 0}, {0, 3}, CRouter::kHighAirways, 20000, {"KDEP", "KARR"}, {}},
        {{0, 0}, {0, 5}, CRouter::kLowAirways, CRouter::kNoAltitude, {"KDEP", "KARR"}, {CRouter::kNoDestinationPoint}},
        {{0, 0}, {0, 5}, CRouter::kLowAirways, 10000, {"KDEP", "KARR"}, {}},
        // Far more than twice the direct line.
        {{5, 0}, {5, 2}, CRouter::kLowAirways, CRouter::kNoAltitude, {"KDEP", "KARR"}, {CRouter::kRouteTooLong}},
        {{5, 0}, {5, 2}, CRouter::kLowAirways, 10000, {"KDEP", "ECHO", "NORD", "XRAY", "KARR"}, {}},
        // Entries and exits on airways that never meet: no airway route.
        {{40, 0.3}, {40, 2.7}, CRouter::kLowAirways, CRouter::kNoAltitude, {"KDEP", "KARR"}, {CRouter::kRouteTooLong}},
        {{40, 0.3}, {40, 2.7}, CRouter::kLowAirways, 10000, {"KDEP", "KARR"}, {}},
    };
    for (const SCase& c : cases) {
        told.clear();
        EXPECT_EQ(Build(c.from, c.to, c.type, c.altitudeFt), c.route) << c.to.GetLongitude() << " " << c.altitudeFt;
        EXPECT_EQ(told, c.told) << c.to.GetLongitude() << " " << c.altitudeFt;
    }
}

// Asked for no altitude, a leg's airways are those it can fly at its own
// altitude, and a way more than twice the direct line is still refused: the
// altitude and the length are checked apart. A leg too low for every way
// hears that it is, and one whose airways never meet hears only that.
TEST_F(RouteBuildTest, WithoutAnAltitudeAskedTheAirwaysKeepToTheLegsAltitude)
{
    const std::string tooLow = std::string(CRouter::kBelowMea) + "8000" + CRouter::kBelowMeaEnd;
    struct SCase {
        CChartPoint from, to;
        int legAltitudeFt;
        Idents_t route;
        Idents_t told;
    };
    const SCase cases[] = {
        {{0, 0}, {0, 3}, 9000, {"KDEP", "ALFA", "FIXB", "FIXC", "BRAV", "KARR"}, {}},
        {{0, 0}, {0, 3}, 8000, {"KDEP", "KARR"}, {tooLow}},
        {{5, 0}, {5, 2}, 10000, {"KDEP", "KARR"}, {CRouter::kRouteTooLong}},
        {{40, 0.3}, {40, 2.7}, 10000, {"KDEP", "KARR"}, {CRouter::kRouteTooLong}},
    };
    for (const SCase& c : cases) {
        told.clear();
        EXPECT_EQ(Build(c.from, c.to, CRouter::kLowAirways, CRouter::kNoAltitude, c.legAltitudeFt), c.route)
            << c.to.GetLongitude() << " " << c.legAltitudeFt;
        EXPECT_EQ(told, c.told) << c.to.GetLongitude() << " " << c.legAltitudeFt;
    }
}

TEST_F(RouteBuildTest, PathSearchFindsTheShortestWay)
{
    const CChartPoint s(10.9, 10.6), t(10.0, 10.7), b(10.4, 10.8), c(10.0, 10.8);
    // One router for every search: nothing of one search may steer the next.
    CAirwayRouter router(theAirwayList.load());
    const auto find = [&router](const CChartPoint& from, const CChartPoint& to, int classFlag) {
        CCoreList* path = router.FindPath(from, to, classFlag, CRouter::kNoAltitude);
        std::vector<CChartPoint> points;
        for (int i = 0; i < path->GetSize(); ++i)
            points.push_back(*static_cast<CChartPoint*>(path->GetAt(i)));
        SafeDeleteList(path);
        return points;
    };
    // A search that lowers a listed node's cost without moving it up the
    // list ends by A at 76 nm; the shortest way is 62 nm.
    EXPECT_EQ(find(s, t, CRouter::kLowClass), (std::vector<CChartPoint>{s, b, c, t}));
    EXPECT_EQ(find(s, s, CRouter::kLowClass), (std::vector<CChartPoint>{s}));
    EXPECT_TRUE(find(s, t, CRouter::kHighClass).empty());
    EXPECT_TRUE(find(s, CChartPoint(0.05, 0.5), CRouter::kLowClass).empty());
    EXPECT_EQ(find(t, s, CRouter::kLowClass), (std::vector<CChartPoint>{t, c, b, s}));
    EXPECT_EQ(find(s, t, CRouter::kLowClass), (std::vector<CChartPoint>{s, b, c, t}));
    router.DeleteAll();
}

TEST_F(RouteBuildTest, VorToVorTakesTheFirstVorOfEachBox)
{
    // VLOW is the box's southernmost, though VNER lies nearer the 50 nm point.
    EXPECT_EQ(Build({20, 0}, {20, 3}, CRouter::kVorToVor, CRouter::kNoAltitude),
              (Idents_t{"KDEP", "VLOW", "VTHR", "KARR"}));
    // Direct and unknown types: only the ends.
    EXPECT_EQ(Build({20, 0}, {20, 3}, CRouter::kDirect, CRouter::kNoAltitude), (Idents_t{"KDEP", "KARR"}));
    EXPECT_EQ(Build({20, 0}, {20, 3}, 7, CRouter::kNoAltitude), (Idents_t{"KDEP", "KARR"}));
}

TEST_F(RouteBuildTest, GpsPointsSitOnWholeRadials)
{
    const std::unique_ptr<CWaypoint> from(Airport("KDEP", 30, 0)), to(Airport("KARR", 30, 5));
    CRouter router;
    CCoreList* points = router.BuildGpsSegment(*from, *to);
    ASSERT_GE(points->GetSize(), 1);
    for (int i = 0; i < points->GetSize(); ++i) {
        auto* point = static_cast<CWaypoint*>(points->GetAt(i));
        EXPECT_EQ(point->GetIdent(), "GPS" + std::to_string(i + 1));
        EXPECT_EQ(point->GetType(), CWaypoint::kGPSPoint);
        std::string vor;
        int radial = 0, distanceNm = 0;
        vors->GetRadialDistance(vor, radial, distanceNm, point->GetPosition(), 0);
        EXPECT_EQ(radial % 30, 0) << point->GetIdent();
    }
    SafeDeleteList(points);

    // Without VORs every radial reads 0: a point every 80 nm; each build
    // counts from GPS1 again.
    theVORList = nullptr;
    CRouter withoutVors;
    for (int build = 0; build < 2; ++build) {
        CCoreList* list = withoutVors.Build(*from, *to, CRouter::kGpsDirect, CRouter::kNoAltitude);
        ASSERT_EQ(list->GetSize(), 4);
        EXPECT_NEAR(GreatCircleDistanceNm(from->GetPosition(), static_cast<CWaypoint*>(list->GetAt(1))->GetPosition()),
                    80, 0.01);
        EXPECT_EQ(RouteIdents(list), (Idents_t{"KDEP", "GPS1", "GPS2", "KARR"}));
    }
}

TEST_F(RouteBuildTest, BuildsAcrossTheAntimeridianAndOverThePoleFollowTheGreatCircle)
{
    // Shemya to Adak: 342.5 nm westward over the 180th meridian; then 300 nm
    // along the meridian itself, its ends written as 180 and -180; then
    // 1,200 nm over the North Pole.
    const std::pair<CChartPoint, CChartPoint> trips[] = {
        {CChartPoint(52.712, 174.114), CChartPoint(51.878, -176.646)},
        {CChartPoint(55, 180), CChartPoint(60, -180)},
        {CChartPoint(80, 0), CChartPoint(80, 180)},
    };
    theVORList = nullptr;
    for (const auto& [departure, arrival] : trips) {
        const std::unique_ptr<CWaypoint> from(Airport("KDEP", departure.GetLatitude(), departure.GetLongitude()));
        const std::unique_ptr<CWaypoint> to(Airport("KARR", arrival.GetLatitude(), arrival.GetLongitude()));
        for (const int type : {CRouter::kGpsDirect, CRouter::kVorToVor}) {
            SCOPED_TRACE(testing::Message() << departure.GetLongitude() << " type " << type);
            CRouter router;
            CCoreList* list = router.Build(*from, *to, type, CRouter::kNoAltitude);
            double pathNm = 0;
            for (int i = 1; i < list->GetSize(); ++i)
                pathNm += GreatCircleDistanceNm(static_cast<CWaypoint*>(list->GetAt(i - 1))->GetPosition(),
                                                static_cast<CWaypoint*>(list->GetAt(i))->GetPosition());
            const double legNm = GreatCircleDistanceNm(departure, arrival);
            EXPECT_NEAR(pathNm, legNm, 0.1);
            EXPECT_LE(list->GetSize(), 3 + legNm / 50);
            SafeDeleteList(list);
        }
    }
}

// Seattle to Everett: the Paine VOR by the destination is the nearest
// entry to the airways and the nearest exit too. The route is by it, not
// round the loop of airways west of it that begins and ends there.
TEST(RouteBuildWashington, AnEntryThatIsAlsoAnExitIsTheRoute)
{
    const WashingtonLists lists;
    const std::unique_ptr<CWaypoint> seattle(Airport("KSEA", 47.449889, -122.311778));
    const std::unique_ptr<CWaypoint> everett(Airport("KPAE", 47.907318, -122.282094));
    for (const int altitudeFt : {CRouter::kNoAltitude, 6000}) {
        std::vector<std::string> told;
        CRouter router([&told](const std::string& text) { told.push_back(text); });
        EXPECT_EQ(RouteIdents(router.Build(*seattle, *everett, CRouter::kLowAirways, altitudeFt)),
                  (Idents_t{"KSEA", "PAE", "KPAE"}))
            << altitudeFt;
        EXPECT_TRUE(told.empty()) << altitudeFt;
    }
}

} // namespace

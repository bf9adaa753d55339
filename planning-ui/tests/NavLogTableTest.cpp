// The navigation log's rows: points and segments interleaved, legs joined at
// their stop, climb and descent points folded into their segment.

#include "FakeWinds.h"
#include "GreatCircle.h"
#include "NavLogTable.h"
#include "RouteInfoText.h"
#include "TripFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class NavLogTableTest : public TripTest {
protected:
    // Segment figures of a point, set by hand so the sums are plain to see.
    static void SetSegment(CWaypoint* point, double distance, double seconds, double fuel, double heading)
    {
        point->SetSegmentDistance(distance);
        point->SetTime(seconds);
        point->SetFuelUsed(fuel);
        point->SetHeading(heading);
    }
    static CWaypoint* Computed(int type, double distance, double seconds, double fuel)
    {
        auto* point = new CWaypoint("", "** Top Of Climb **", CChartPoint(0, 0), type, 0, 0, 0);
        SetSegment(point, distance, seconds, fuel, 999);
        return point;
    }
    static bool HasSpan(const CNavLogTable& table, SNavLogSpan wanted)
    {
        for (const SNavLogSpan& span : table.GetSpans()) {
            if (span.firstRow == wanted.firstRow && span.lastRow == wanted.lastRow &&
                span.firstColumn == wanted.firstColumn && span.lastColumn == wanted.lastColumn)
                return true;
        }
        return false;
    }
};

TEST_F(NavLogTableTest, PointsAndSegmentsInterleaveAndLegsJoinAtTheirStop)
{
    MakeTrip({{"KAAA", "BBB", "KCCC"}, {"KCCC", "KDDD"}});
    const CNavLogTable table(*trip);
    ASSERT_EQ(table.GetRowCount(), 7);
    EXPECT_EQ(table.GetCell(0, 11), "Time (hh:mm)");
    const std::pair<int, const char*> idents[] = {{1, "KAAA"}, {2, "BBB"}, {4, "KCCC"}, {5, "KCCC"}, {6, "KDDD"}};
    for (const auto& [row, ident] : idents)
        EXPECT_EQ(table.GetCell(row, 0), ident) << row;
    for (const int first : {1, 5}) {
        EXPECT_EQ(table.GetCell(first, CNavLogTable::kCrossingColumn), "-") << "a leg's first point is not crossed";
        EXPECT_EQ(table.GetCell(first, 5), "-");
    }
    EXPECT_NE(table.GetCell(2, CNavLogTable::kCrossingColumn), "-");

    EXPECT_TRUE(HasSpan(table, {2, 3, 0, 5})) << "a middle point takes two rows";
    for (const int segment : {1, 3, 5})
        EXPECT_TRUE(HasSpan(table, {segment, segment + 1, 6, 12})) << "segment from row " << segment;
    EXPECT_TRUE(HasSpan(table, {4, 5, 0, 3})) << "the stop is one waypoint";
    EXPECT_FALSE(HasSpan(table, {4, 5, 0, 5})) << "its crossing and ETA stay apart";

    for (const auto& [row, point] : {std::pair{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}})
        EXPECT_EQ(CNavLogTable::PointOfRow(row), point) << row;
    EXPECT_EQ(CNavLogTable::RowCount({}), 1);
    EXPECT_EQ(CNavLogTable::RowCount({1}), 3);
}

TEST_F(NavLogTableTest, ClimbAndDescentPointsFoldIntoTheirSegment)
{
    MakeTrip({{"KAAA", "BBB", "KCCC"}});
    CRouteList& leg = *trip->GetLegAt(0);
    SetSegment(leg.GetWaypointAt(0), 10, 300, 1, 90);
    SetSegment(leg.GetWaypointAt(1), 20, 600, 2, 45);
    leg.InsertAt(1, Computed(CWaypoint::kFirstComputed, 5, 120, 0.5));
    // The descent point lies on the leg's last segment.
    leg.InsertAt(3, Computed(CWaypoint::kFirstComputed + 1, 4, 100, 0.3));

    const CNavLogTable table(*trip);
    ASSERT_EQ(table.GetRowCount(), 5);
    const std::vector<std::string> climbSegment{"15.0", "00:07", "1.5"};
    const std::vector<std::string> descentSegment{"24.0", "00:12", "2.3"};
    for (int column = 10; column <= 12; ++column) {
        EXPECT_EQ(table.GetCell(1, column), climbSegment[column - 10]);
        EXPECT_EQ(table.GetCell(3, column), descentSegment[column - 10]);
    }
    EXPECT_EQ(table.GetCell(1, 9), "90\xB0") << "the segment keeps its start's heading";
    EXPECT_EQ(table.GetCell(3, 9), "45\xB0");
    // 15 nm in 7 min is 128.6 kt; 24 nm in 11 min 40 s is 123.4 kt.
    EXPECT_EQ(table.GetCell(1, 8), "129");
    EXPECT_EQ(table.GetCell(3, 8), "123");
}

// One rule for each figure, wherever the leg is read: the Route Information
// window's time en route is the Route List's, to the nearest minute, and a
// northbound heading reads 360 whether the log found it just under 360 (in a
// wind) or at 0 (in calm air).
TEST_F(NavLogTableTest, TheRouteListAndRouteInformationShowOneTimeAndNorthIs360)
{
    struct Case {
        double seconds;
        double heading;
        const char* time;
        const char* shownHeading;
    };
    const Case cases[] = {{150, 0, "00:03", "360\xB0"},    {149, 359.6, "00:02", "360\xB0"},
                          {89, 0.4, "00:01", "360\xB0"},   {29, 359.4, "00:00", "359\xB0"},
                          {3570, 0.6, "01:00", "1\xB0"},   {5399, 90, "01:30", "90\xB0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        MakeTrip({{"KAAA", "KCCC"}});
        SetSegment(trip->GetLegAt(0)->GetWaypointAt(0), 5, c.seconds, 0.5, c.heading);
        const CNavLogTable table(*trip);
        EXPECT_EQ(table.GetCell(1, 11), c.time);
        EXPECT_EQ(table.GetCell(1, 9), c.shownHeading);
        EXPECT_EQ(RouteInfoLines(*trip)[3], std::string("   ETE: ") + c.time);
    }
}

// The heading column is the heading that holds the course, worked by hand
// at 120 kt, 30 nm north (or on 349): crosswind = wind x sin(wind - course),
// correction = asin(crosswind / 120). A heading of the course itself in a
// crosswind would drift the aircraft 10 degrees off it.
TEST_F(NavLogTableTest, TheHeadingColumnHoldsTheCourseAcrossTheWind)
{
    struct Case {
        const char* what;
        double lon;   // of the second point, half a degree north of the first
        int windFrom;
        int windKt;
        const char* heading;
        const char* groundSpeed;
        const char* notice;
    };
    const Case cases[] = {
        {"calm", 0, 0, 0, "360\xB0", "120", nullptr},
        {"a tailwind: no correction", 0, 180, 20, "360\xB0", "140", nullptr},
        {"from the right: 9.6 deg into it, 120 cos 9.6", 0, 90, 20, "10\xB0", "118", nullptr},
        // Crosswind -19.63 (from the left): 349 - 9.42; 118.38 - 3.82 kt.
        {"from 270 on a course of 349", -0.5 * std::tan(11 * kPi / 180), 270, 20, "340\xB0", "115", nullptr},
        {"a crosswind as strong as the airspeed", 0, 90, 120, "--", "--", CRouteList::kCrosswindNotFlyable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trip->Clear();
        MakeTrip({{"KAAA", "KCCC"}});
        CRouteList& leg = *trip->GetLegAt(0);
        leg.GetPointAt(1)->SetPosition(CChartPoint(0.5, c.lon));
        for (int i = 0; i < leg.GetSize(); ++i)
            leg.GetPointAt(i)->SetActualAltitude(6000);
        leg.SetAltitude(6000, false);
        FakeWinds winds;
        winds.Add(0, 0, c.windFrom, c.windKt);
        leg.ComputeNavLog(&aircraft, &winds, false);

        const CNavLogTable table(*trip);
        ASSERT_EQ(table.GetRowCount(), 3);
        EXPECT_EQ(table.GetCell(1, 9), c.heading);
        EXPECT_EQ(table.GetCell(1, 8), c.groundSpeed);
        if (c.notice)
            EXPECT_EQ(table.GetNotices(),
                      std::vector<std::string>{"KAAA -> KCCC cannot be flown: " + std::string(c.notice) + "."});
        else
            EXPECT_TRUE(table.GetNotices().empty());
    }
}

// A segment's ground speed covers its distance in its time, by hand: calm,
// KAAA - BBB - KCCC as below, 15 nm climbing at 90 kt and 27.5 nm cruising
// at 120 kt are 42.5 nm in 23.75 min, 107.4 kt, where the start's own ground
// speed is the climb's 90; 11.5 nm cruising and 24 nm descending at 120 kt
// are 120 kt.
TEST_F(NavLogTableTest, ASegmentsGroundSpeedCoversItsDistanceInItsTime)
{
    MakeTrip({{"KAAA", "BBB", "KCCC"}});
    trip->GetLegAt(0)->GetPointAt(1)->SetPosition(CChartPoint(42.5 / 60, 0));
    trip->GetLegAt(0)->GetPointAt(2)->SetPosition(CChartPoint(78.0 / 60, 0));
    trip->SetWinds(nullptr);
    const CNavLogTable table(*trip);
    ASSERT_EQ(table.GetCell(1, 10), "42.5");
    EXPECT_EQ((std::vector<std::string>{table.GetCell(1, 8), table.GetCell(3, 8)}),
              (std::vector<std::string>{"107", "120"}));
}

// KAAA - BBB - KCCC north at sea level, 42.5 nm and 35.5 nm, at 6000 ft,
// into a north wind. Calm: the first segment climbs 15 nm at 90 kt (10 min,
// 2.0 gal) and cruises 27.5 nm at 120 kt (13.75 min, 2.29 gal); the second
// cruises 11.5 nm (5.75 min, 0.96 gal) and descends 24 nm at 120 kt (12 min,
// 1.6 gal). A part that cannot be flown leaves its whole segment without
// ground speed, time or fuel (never one going backwards), the points after
// it without an estimate and the totals without figures; a notice says why.
TEST_F(NavLogTableTest, WhatCannotBeFlownShowsNoFiguresAndSaysWhy)
{
    struct Case {
        int headwindKt;
        std::vector<std::string> firstSegment;    // ground speed, time, fuel
        std::vector<std::string> secondSegment;
        std::vector<std::string> etas;            // BBB, KCCC
        bool notice;
    };
    const Case cases[] = {
        {0, {"107", "00:24", "4.3"}, {"120", "00:18", "2.6"}, {"12:23", "12:41"}, false},
        // A climb at 90 - 101 kt; cruise and descent at 19 kt. The 12 min
        // descent covers 3.8 nm, so 31.7 nm are cruise: 112 min in all,
        // 31.7 / 19 x 10 + 12 / 60 x 8 = 18.3 gal.
        {101, {"--", "--", "--"}, {"19", "01:52", "18.3"}, {"--", "--"}, true},
        {130, {"--", "--", "--"}, {"--", "--", "--"}, {"--", "--"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headwindKt);
        trip->Clear();
        MakeTrip({{"KAAA", "BBB", "KCCC"}});
        CRouteList& leg = *trip->GetLegAt(0);
        leg.GetPointAt(1)->SetPosition(CChartPoint(42.5 / 60, 0));
        leg.GetPointAt(2)->SetPosition(CChartPoint(78.0 / 60, 0));
        leg.SetDepartTime("1200");
        FakeWinds winds;
        winds.Add(0.5, 0, 0, c.headwindKt);
        trip->SetWinds(&winds);

        const CNavLogTable table(*trip);
        ASSERT_EQ(table.GetRowCount(), 5);
        for (const auto& [row, wanted] : {std::pair{1, c.firstSegment}, {3, c.secondSegment}})
            EXPECT_EQ((std::vector<std::string>{table.GetCell(row, 8), table.GetCell(row, 11), table.GetCell(row, 12)}),
                      wanted) << "row " << row;
        EXPECT_EQ((std::vector<std::string>{table.GetCell(2, 5), table.GetCell(4, 5)}), c.etas);
        EXPECT_EQ(table.GetCell(1, 10), "42.5") << "the distance is still true";
        EXPECT_EQ(table.GetCell(1, 2).rfind(c.headwindKt ? "360" : "-", 0), 0u) << "a north wind: " << table.GetCell(1, 2);
        if (c.notice) {
            EXPECT_EQ(table.GetNotices(),
                      std::vector<std::string>{"KAAA -> KCCC cannot be flown: " +
                                               std::string(CRouteList::kHeadwindNotFlyable) + "."});
        } else {
            EXPECT_TRUE(table.GetNotices().empty());
        }
        // The route information window's totals.
        const std::array<std::string, 4> info = RouteInfoLines(*trip);
        EXPECT_EQ(info[2] == "Fuel Used: --", c.notice) << info[2];
        EXPECT_EQ(info[3] == "   ETE: --:--", c.notice) << info[3];
    }
}

// KAAA - BBB - KCCC, 60 nm at 6000 ft in calm air: a 15 nm climb (2.0 gal),
// 21 nm of cruise (1.75 gal) and a 24 nm descent (1.6 gal), 7.0 gal with
// 1.65 gal to start. Route Information says when that is more than the leg
// has aboard.
TEST_F(NavLogTableTest, RouteInformationSaysWhenThePlanBurnsMoreFuelThanIsAboard)
{
    aircraft.SetStartupFuel(1.65);
    MakeTrip({{"KAAA", "BBB", "KCCC"}});
    trip->SetWinds(nullptr);
    CRouteList& leg = *trip->GetLegAt(0);
    ASSERT_NEAR(leg.GetFuelUsed(true), 7.0, 1e-6);
    const std::pair<double, const char*> cases[] = {
        {50, ""}, {7.0, ""}, {5, "Only 5.0 aboard"}, {0, "Only 0.0 aboard"},
    };
    for (const auto& [aboard, warning] : cases) {
        leg.SetFuelOnBoard(aboard);
        EXPECT_EQ(RouteInfoLines(*trip)[2], "Fuel Used: 7.0") << aboard << " gal aboard";
        EXPECT_EQ(RouteInfoFuelWarning(*trip), warning) << aboard << " gal aboard";
    }
}

TEST(NavLogTime, RoundsToTheNearestMinute)
{
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"}, {29, "00:00"}, {89, "00:01"}, {90, "00:02"}, {3599, "01:00"}, {36000, "10:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(CNavLogTable::FormatTime(seconds), text) << seconds;
}

} // namespace

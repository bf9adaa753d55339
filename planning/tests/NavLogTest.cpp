#include "FakeWinds.h"
#include "GreatCircle.h"
#include "TripFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class NavLogTest : public TripTest {
protected:
    // A leg at 6000 ft whose points are already at 6000 ft, so that without
    // a profile every segment is cruise at 120 kt.
    CRouteList& CruiseLeg(const std::vector<std::pair<double, double>>& positions)
    {
        CRouteList* leg = trip->GetLegAt(0);
        for (const auto& [lat, lon] : positions) {
            leg->Add(Vor("P" + std::to_string(leg->GetSize()), lat, lon));
            leg->GetPointAt(leg->GetUpperBound())->SetActualAltitude(6000);
        }
        leg->SetAltitude(6000, false);
        return *leg;
    }
};

TEST_F(NavLogTest, EstimatedTimesFollowTheDepartureTime)
{
    struct Case { const char* departTime; const char* first; const char* second; };
    // The clock reads 23:30 UTC; each segment takes 15 minutes.
    const Case cases[] = {{"+60", "00:30", "00:45"}, {"1430", "14:30", "14:45"}, {"2350", "23:50", "00:05"},
                          {"now", "23:30", "23:45"}, {"+1500", "00:30", "00:45"}};
    for (const Case& c : cases) {
        trip->Clear();
        CRouteList& leg = CruiseLeg({{0, 0}, {0, 0.5}, {0, 1.0}});
        leg.SetDepartTime(c.departTime);
        leg.ComputeNavLog(&aircraft, nullptr, false);
        EXPECT_EQ(leg.GetPointAt(0)->GetEtaText(), c.first) << c.departTime;
        EXPECT_EQ(leg.GetPointAt(1)->GetEtaText(), c.second) << c.departTime;
        EXPECT_NEAR(leg.GetPointAt(0)->GetSegmentTime(), 900, 1e-6);
        EXPECT_EQ(leg.GetPointAt(2)->IsLastPoint(), 1);
        EXPECT_EQ(leg.GetPointAt(1)->IsLastPoint(), 0);
    }
}

// A typed departure that is no time of day leaves from now (23:30 on the
// clock) rather than at an hour or minute no clock shows.
TEST_F(NavLogTest, DepartureTimesThatAreNoTimeLeaveNow)
{
    for (const char* departTime : {"2575", "2460", "2430", "-100", "12:3", "+-30", "+99999999999", "+1e3"}) {
        trip->Clear();
        CRouteList& leg = CruiseLeg({{0, 0}, {0, 0.5}});
        leg.SetDepartTime(departTime);
        leg.ComputeNavLog(&aircraft, nullptr, false);
        EXPECT_EQ(leg.GetPointAt(0)->GetEtaText(), "23:30") << departTime;
        EXPECT_EQ(leg.GetPointAt(1)->GetEtaText(), "23:45") << departTime;
    }
}

// Flying true north at 120 kt, 30 nm. The aircraft heads into a crosswind
// to hold its course and makes good only the airspeed left along it.
TEST_F(NavLogTest, WindComponentGivesTheGroundSpeed)
{
    struct Case { int direction; int speedKt; double groundSpeed; double headingDeg; };
    const Case cases[] = {
        {180, 20, 140, 0},                     // pure tailwind
        {0, 20, 100, 0},                       // pure headwind
        {90, 20, 118.3216, 9.5941},            // sqrt(120^2 - 20^2); asin(20 / 120) to the right
        {270, 20, 118.3216, 360 - 9.5941},     // the same to the left
    };
    for (const Case& c : cases) {
        trip->Clear();
        FakeWinds winds;
        winds.Add(0, 0, c.direction, c.speedKt);
        CRouteList& leg = CruiseLeg({{0, 0}, {0.5, 0}});
        leg.ComputeNavLog(&aircraft, &winds, false);
        const CWaypoint* first = leg.GetPointAt(0);
        EXPECT_NEAR(first->GetGroundSpeed(), c.groundSpeed, 1e-4) << c.direction;
        EXPECT_EQ(first->GetWindDirection(), c.direction);
        EXPECT_NEAR(first->GetHeading(), 0, 1e-9) << "the point keeps the course";
        double heading = -1;
        ASSERT_TRUE(leg.GetSegmentTrueHeading(0, heading)) << c.direction;
        EXPECT_NEAR(std::fmod(heading + 180, 360) - 180, std::fmod(c.headingDeg + 180, 360) - 180, 1e-4)
            << c.direction;
        EXPECT_NEAR(first->GetSegmentDistance(), 30, 1e-9);
        EXPECT_NEAR(first->GetSegmentTime(), 30 / first->GetGroundSpeed() * 3600, 1e-6);
        EXPECT_NEAR(first->GetFuelUsed(), first->GetSegmentTime() * 10 / 3600, 1e-9);
        EXPECT_TRUE(leg.IsFlyable());
    }
}

// The wind triangle worked by hand, at 120 kt: crosswind = wind x sin(wind
// direction - course), correction = asin(crosswind / 120), heading = course
// + correction, ground speed = 120 x cos(correction) + tailwind.
TEST_F(NavLogTest, TheHeadingHoldsTheCourseAcrossTheWind)
{
    struct Case {
        const char* what;
        double lon;   // of the second point, half a degree north of the first
        int windFrom;
        int windKt;
        bool flyable;
        double headingDeg;
        double groundSpeed;
        const char* reason;
    };
    const Case cases[] = {
        {"calm", 0, 0, 0, true, 0, 120, ""},
        // Course 349: crosswind 20 sin(-79) = -19.63 from the left,
        // correction -9.42; tailwind 20 cos(101) = -3.82.
        {"from 270 on a course of 349", -0.5 * std::tan(11 * kPi / 180), 270, 20, true, 339.58, 114.567, ""},
        {"a crosswind a knot below the airspeed: 82.6 deg into it", 0, 90, 119, true, 82.598, 15.4596, ""},
        {"a crosswind as strong as the airspeed", 0, 90, 120, false, 0, 0, CRouteList::kCrosswindNotFlyable},
        // Crosswind 75, tailwind -129.9: 93.7 - 129.9 kt.
        {"stronger, from ahead of the beam", 0, 30, 150, false, 0, 0, CRouteList::kHeadwindNotFlyable},
        // Crosswind 129.9: no heading holds the course.
        {"stronger, from behind it", 0, 120, 150, false, 0, 0, CRouteList::kCrosswindNotFlyable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trip->Clear();
        FakeWinds winds;
        winds.Add(0, 0, c.windFrom, c.windKt);
        CRouteList& leg = CruiseLeg({{0, 0}, {0.5, c.lon}, {1.0, c.lon}});
        leg.SetDepartTime("1200");
        leg.ComputeNavLog(&aircraft, &winds, false);
        const CWaypoint& first = *leg.GetPointAt(0);
        EXPECT_EQ(leg.IsSegmentFlyable(0), c.flyable);
        EXPECT_EQ(leg.GetNotFlyableReason(), c.reason);
        EXPECT_EQ(leg.GetPointAt(1)->GetEtaText().empty(), !c.flyable);
        double heading = -1;
        if (c.flyable) {
            ASSERT_TRUE(leg.GetSegmentTrueHeading(0, heading));
            EXPECT_NEAR(heading, c.headingDeg, 0.05);
            EXPECT_NEAR(first.GetGroundSpeed(), c.groundSpeed, 0.05);
            EXPECT_NEAR(first.GetSegmentTime(), first.GetSegmentDistance() / first.GetGroundSpeed() * 3600, 1e-6);
        } else {
            EXPECT_LE(first.GetGroundSpeed(), 0) << "no way along the course";
            EXPECT_EQ(first.GetSegmentTime(), 0);
            EXPECT_EQ(first.GetFuelUsed(), 0);
        }
        EXPECT_EQ(leg.GetSegmentTrueHeading(0, heading), c.reason != CRouteList::kCrosswindNotFlyable)
            << "no heading holds the course across a crosswind as strong as the airspeed";
    }
}

TEST_F(NavLogTest, BothEndsOfASegmentGetItsMeanWind)
{
    FakeWinds winds;
    winds.Add(0, 0, 90, 10);
    winds.Add(0, 1, 90, 20);
    CRouteList& leg = CruiseLeg({{0, 0}, {0, 1}});
    leg.AssignWinds(&winds);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(leg.GetPointAt(i)->GetWindDirection(), 90);
        EXPECT_EQ(leg.GetPointAt(i)->GetWindSpeed(), 15);
    }
    leg.AssignWinds(nullptr);
    EXPECT_EQ(leg.GetPointAt(1)->GetWindSpeed(), 0);
}

TEST_F(NavLogTest, ClimbAndDescentUseTheirOwnSpeedsAndFlows)
{
    MakeTrip({{"KAAA", "KBBB"}});
    trip->GetLegAt(0)->GetPointAt(1)->SetPosition(CChartPoint(0, 1.0));
    trip->SetWinds(nullptr);
    const CRouteList& leg = *trip->GetLegAt(0);
    ASSERT_EQ(leg.GetSize(), 4);
    struct Case { double groundSpeed; double fuelFlow; double distanceNm; };
    const Case phases[] = {{90, 12, 15}, {120, 10, 21}, {120, 8, 24}};
    for (int i = 0; i < 3; ++i) {
        const CWaypoint* p = leg.GetPointAt(i);
        EXPECT_NEAR(p->GetGroundSpeed(), phases[i].groundSpeed, 1e-9) << i;
        EXPECT_NEAR(p->GetSegmentDistance(), phases[i].distanceNm, 0.01) << i;
        EXPECT_NEAR(p->GetFuelUsed(), p->GetSegmentTime() * phases[i].fuelFlow / 3600, 1e-9) << i;
        EXPECT_EQ(p->GetSegmentAltitude(), 6000) << i;
    }
    EXPECT_NEAR(leg.GetTotalDistance(), 60, 1e-6);
    EXPECT_NEAR(trip->GetTotalDistance(), 60, 1e-6);
    EXPECT_NEAR(leg.GetTotalTime(), 600 + 630 + 720, 1);
}

TEST_F(NavLogTest, TotalsAndClimbDistance)
{
    CRouteList& leg = CruiseLeg({{0, 0}, {0, 0.5}, {0, 1.0}});
    for (int i = 0; i < 3; ++i)
        leg.GetPointAt(i)->SetFuelUsed(5.2);
    EXPECT_NEAR(leg.GetFuelUsed(true), 11.9, 1e-9);
    EXPECT_EQ(leg.FormatFuelUsed(), "10.4");

    leg.GetPointAt(0)->SetElevation(500);
    leg.SetCurrentAltitude(6500);
    EXPECT_NEAR(leg.GetClimbDistance(&aircraft), 15, 1e-9);
    EXPECT_EQ(leg.GetClimbDistance(nullptr), 0);
    EXPECT_NEAR(leg.GetDescentDistance(&aircraft), 26, 1e-9);
}

TEST_F(NavLogTest, HeadwindAsStrongAsTheAirspeedMakesTheLegUnflyable)
{
    for (int headwindKt : {120, 150}) {
        trip->Clear();
        FakeWinds winds;
        winds.Add(0, 0, 0, headwindKt);
        CRouteList& leg = CruiseLeg({{0, 0}, {0.5, 0}, {1.0, 0}});
        leg.SetDepartTime("1200");
        leg.ComputeNavLog(&aircraft, &winds, false);
        const CWaypoint* first = leg.GetPointAt(0);
        EXPECT_LE(first->GetGroundSpeed(), 0);
        EXPECT_EQ(first->GetSegmentTime(), 0);
        EXPECT_EQ(first->GetFuelUsed(), 0);
        EXPECT_TRUE(std::isfinite(leg.GetTotalTime()));
        EXPECT_EQ(leg.GetPointAt(0)->GetEtaText(), "12:00");
        EXPECT_EQ(leg.GetPointAt(1)->GetEtaText(), "");
        EXPECT_EQ(leg.GetPointAt(2)->GetEtaText(), "");
        EXPECT_EQ(leg.GetNotFlyableReason(), CRouteList::kHeadwindNotFlyable);
        EXPECT_FALSE(trip->IsFlyable());
        EXPECT_EQ(leg.FormatTimeEnroute(), "") << "no time en route for a flight plan";
    }
    // Calm again: flyable once more.
    trip->GetLegAt(0)->ComputeNavLog(&aircraft, nullptr, false);
    EXPECT_TRUE(trip->IsFlyable());
}

// A headwind as strong as the airspeed must not leave the aircraft the
// hundredth of a knot that cutting the course to whole degrees gives: 30 nm
// north-north-east (course 0.57 deg, taken as 0) at 120 kt.
TEST_F(NavLogTest, AGroundSpeedThatIsOnlyTheCutCourseIsNotFlyable)
{
    struct Case {
        const char* what;
        int windFrom;
        int windKt;
        bool flyable;
    };
    const Case cases[] = {
        {"as strong as the airspeed, from within the cut degree (0.02 kt)", 1, 120, false},
        {"as strong as the airspeed, a degree further (0.07 kt, shown as 0)", 2, 120, false},
        {"a knot to spare", 1, 119, true},
        {"an ordinary headwind", 1, 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trip->Clear();
        FakeWinds winds;
        winds.Add(0, 0, c.windFrom, c.windKt);
        CRouteList& leg = CruiseLeg({{0, 0}, {0.5, 0.005}});
        leg.SetDepartTime("1200");
        leg.ComputeNavLog(&aircraft, &winds, false);
        const CWaypoint& first = *leg.GetPointAt(0);
        // Heading into the crosswind leaves a wind as strong as the airspeed
        // no way at all to spare, whatever the cut.
        ASSERT_GE(first.GetGroundSpeed(), c.flyable ? 0.5 : 0);
        EXPECT_EQ(leg.IsSegmentFlyable(0), c.flyable);
        EXPECT_EQ(leg.IsFlyable(), c.flyable);
        EXPECT_EQ(leg.GetPointAt(1)->GetEtaText().empty(), !c.flyable);
        // The figures of a segment that can be flown keep their formula.
        const double seconds = c.flyable ? first.GetSegmentDistance() / first.GetGroundSpeed() * 3600 : 0;
        EXPECT_NEAR(first.GetSegmentTime(), seconds, 1e-6);
    }
}

// Which segments hold no true time or fuel, on a leg flown north from KAAA
// (0 ft) 60 nm to KBBB (0 ft) into a north wind: climb 15 nm at 90 kt,
// cruise at 120 kt, descent 24 nm at 120 kt.
TEST_F(NavLogTest, SegmentsWithoutTrueFiguresAreMarkedAndTheirEstimatesLeftOut)
{
    struct Case {
        const char* what;
        int altitudeFt;
        int headwindKt;
        std::vector<bool> flyable;   // climb, cruise, descent; or the two stretches without a profile
        const char* reason;
    };
    const Case cases[] = {
        {"calm", 6000, 0, {true, true, true}, ""},
        {"the climb only: 90 - 100 kt", 6000, 100, {false, true, true}, CRouteList::kHeadwindNotFlyable},
        {"a headwind equal to the cruise speed", 6000, 120, {false, false, false}, CRouteList::kHeadwindNotFlyable},
        {"just below it", 6000, 119, {false, true, true}, CRouteList::kHeadwindNotFlyable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trip->Clear();
        MakeTrip({{"KAAA", "KBBB"}});
        trip->GetLegAt(0)->GetPointAt(1)->SetPosition(CChartPoint(1.0, 0));
        trip->GetLegAt(0)->SetAltitude(c.altitudeFt, false);
        trip->GetLegAt(0)->SetDepartTime("1200");
        FakeWinds winds;
        winds.Add(0.5, 0, 0, c.headwindKt);
        trip->SetWinds(&winds);
        const CRouteList& leg = *trip->GetLegAt(0);
        ASSERT_EQ(leg.GetSize(), 4);
        bool reached = true;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(leg.IsSegmentFlyable(i), c.flyable[i]) << i;
            reached = reached && c.flyable[i];
            EXPECT_EQ(leg.GetPointAt(i + 1)->GetEtaText().empty(), !reached) << "the time over point " << i + 1;
        }
        EXPECT_EQ(leg.GetPointAt(0)->GetEtaText(), "12:00");
        EXPECT_EQ(leg.GetNotFlyableReason(), c.reason);
    }

    // A profile that does not fit: no segment has a true time, no point
    // after the departure an estimate, though each segment still holds the
    // figures of a flight at the planned altitude.
    trip->Clear();
    CRouteList& leg = *trip->GetLegAt(0);
    leg.Add(Airport("KHI", 0, 0, 9000));
    leg.Add(Airport("KLO", 0.2, 0, 0));
    leg.SetAltitude(6000, false);
    leg.SetDepartTime("1200");
    leg.ComputeNavLog(&aircraft, nullptr, true);
    ASSERT_EQ(leg.GetNotFlyableReason(), CRouteList::kProfileNotFlyable);
    EXPECT_FALSE(leg.IsSegmentFlyable(0));
    EXPECT_GT(leg.GetPointAt(0)->GetSegmentTime(), 0);
    EXPECT_EQ(leg.GetPointAt(0)->GetEtaText(), "12:00");
    EXPECT_EQ(leg.GetPointAt(1)->GetEtaText(), "");
}

// A trip that does not use winds computes in still air with the winds it
// keeps, and takes them again once it does: into a 120 kt headwind the leg
// cannot be flown, in still air it can.
TEST_F(NavLogTest, ATripThatDoesNotUseWindsFliesInStillAir)
{
    MakeTrip({{"KAAA", "KBBB"}});
    trip->GetLegAt(0)->GetPointAt(1)->SetPosition(CChartPoint(1.0, 0));
    trip->GetLegAt(0)->SetAltitude(6000, false);
    FakeWinds winds;
    winds.Add(0.5, 0, 0, 120);
    EXPECT_TRUE(trip->GetUseWinds()) << "a new trip uses winds";
    for (const bool use : {false, true, false}) {
        trip->SetUseWinds(use);
        trip->SetWinds(&winds);
        EXPECT_EQ(trip->GetWinds(), use ? &winds : nullptr) << use;
        EXPECT_EQ(trip->GetLegAt(0)->IsFlyable(), !use) << use;
    }
    trip->Clear();
    EXPECT_FALSE(trip->GetUseWinds()) << "clearing the route keeps the choice";
}

// Climbing 1000 ft per 2.5 nm and descending 1000 ft per 4 nm, 6000 ft take
// 39 nm and 22000 ft 143 nm: on 60 nm the profile cannot reach 22000 ft
// (it lowers the cruise in steps of 1000 ft to 9000 ft) and says so.
TEST_F(NavLogTest, AProfileThatCannotReachThePlannedAltitudeSaysHowHighItGets)
{
    struct Case {
        int altitudeFt;
        const char* said;
    };
    const Case cases[] = {
        {6000, ""},
        {9000, ""},
        {10000, "The aircraft cannot climb and descend between these points at its rates above 9000 ft"},
        {22000, "The aircraft cannot climb and descend between these points at its rates above 9000 ft"},
    };
    for (const Case& c : cases) {
        trip->Clear();
        MakeTrip({{"KAAA", "KBBB"}});
        CRouteList& leg = *trip->GetLegAt(0);
        leg.GetPointAt(1)->SetPosition(CChartPoint(0, 1.0));
        leg.SetAltitude(c.altitudeFt, false);
        trip->SetWinds(nullptr);
        EXPECT_EQ(leg.GetCruiseNotReached(), c.said) << c.altitudeFt;
        EXPECT_TRUE(leg.IsFlyable()) << "the lower flight is flown: " << c.altitudeFt;
    }
}

// KSEA (432 ft) and KBLI (170 ft) at 9,500 ft in a Skyhawk: up at 700 fpm
// and 76 kt, down at 500 fpm and 120 kt. A wind from 350 at 30 kt is a
// 29.96 kt headwind northbound (course 353) and a tailwind southbound (173).
// The climb and descent take as long as the rates say, whatever the wind
// (9,068 ft: 12.95 min up, 18.14 min down; 9,330 ft: 13.33 up, 18.66 down);
// their points lie at the ground speed times those times.
TEST_F(NavLogTest, TopOfClimbAndStartOfDescentLieWhereTheWindTakesTheAircraft)
{
    aircraft.SetROC(700);
    aircraft.SetClimbTAS(76);
    aircraft.SetROD(500);
    aircraft.SetDescendTAS(120);
    struct Case {
        const char* what;
        bool northbound;
        int windKt;
        double climbNm;     // departure to top of climb
        double descentNm;   // start of descent to destination
        double climbMin;
        double descentMin;
    };
    const Case cases[] = {
        {"KSEA to KBLI, calm", true, 0, 16.41, 37.32, 12.954, 18.660},
        {"KSEA to KBLI into the wind: 46.04 and 90.04 kt", true, 30, 9.94, 28.00, 12.954, 18.660},
        {"KBLI to KSEA with it: 105.96 and 149.96 kt", false, 30, 23.54, 45.33, 13.329, 18.136},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trip->Clear();
        CRouteList& leg = *trip->GetLegAt(0);
        CWaypoint* sea = Airport("KSEA", 47.449889, -122.311778, 432);
        CWaypoint* bli = Airport("KBLI", 48.792694, -122.537528, 170);
        leg.Add(c.northbound ? sea : bli);
        leg.Add(c.northbound ? bli : sea);
        leg.SetAltitude(9500, false);
        FakeWinds winds;
        winds.Add(48, -122.4, 350, c.windKt);
        trip->SetWinds(&winds);
        ASSERT_EQ(leg.GetSize(), 4);
        EXPECT_NEAR(leg.GetPointAt(0)->GetSegmentDistance(), c.climbNm, 0.01);
        EXPECT_NEAR(leg.GetPointAt(2)->GetSegmentDistance(), c.descentNm, 0.01);
        EXPECT_NEAR(leg.GetPointAt(0)->GetSegmentTime() / 60, c.climbMin, 0.001);
        EXPECT_NEAR(leg.GetPointAt(2)->GetSegmentTime() / 60, c.descentMin, 0.001);
        // The map and the simulator draw and fly the same climb and descent.
        EXPECT_NEAR(leg.GetClimbDistance(&aircraft), c.climbNm, 0.01);
        EXPECT_NEAR(leg.GetDescentDistance(&aircraft), c.descentNm, 0.01);
        // The log's own figures agree: each segment's distance at its ground speed.
        for (int i : {0, 2}) {
            const CWaypoint& from = *leg.GetPointAt(i);
            EXPECT_NEAR(from.GetSegmentDistance() / from.GetGroundSpeed() * 3600, from.GetSegmentTime(), 1.0) << i;
        }
    }
}

TEST_F(NavLogTest, NothingChangesWithoutAnAircraft)
{
    CRouteList& leg = CruiseLeg({{0, 0}, {0, 0.5}});
    leg.ComputeNavLog(nullptr, nullptr, true);
    EXPECT_EQ(leg.GetSize(), 2);
    EXPECT_EQ(leg.GetPointAt(0)->GetSegmentDistance(), 0);
    EXPECT_EQ(leg.GetPointAt(0)->GetEtaText(), "");
}

} // namespace

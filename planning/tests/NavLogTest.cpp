#include "GreatCircle.h"
#include "TripFixture.h"
#include "WindsAloftSource.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Stations with one wind at every altitude.
class FakeWinds : public IWindsAloftSource {
public:
    struct SStation : IWindsAloftStation {
        CChartPoint position;
        int direction = 0;
        int speedKt = 0;
        void GetWindAtAltitude(double, int& d, int& s) const override
        {
            d = direction;
            s = speedKt;
        }
    };

    void Add(double lat, double lon, int direction, int speedKt)
    {
        SStation station;
        station.position = CChartPoint(lat, lon);
        station.direction = direction;
        station.speedKt = speedKt;
        m_stations.push_back(station);
    }

    const IWindsAloftStation* FindNearestWinds(const CChartPoint& point) const override
    {
        const SStation* nearest = nullptr;
        double best = 1e9;
        for (const SStation& station : m_stations) {
            const double d = GreatCircleDistanceNm(point, station.position);
            if (d < best) {
                best = d;
                nearest = &station;
            }
        }
        return nearest;
    }

private:
    std::vector<SStation> m_stations;
};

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

TEST_F(NavLogTest, WindComponentGivesTheGroundSpeed)
{
    struct Case { int direction; int speedKt; double groundSpeed; };
    // Flying true north at 120 kt.
    const Case cases[] = {{180, 20, 140}, {0, 20, 100}, {90, 20, 120}, {270, 20, 120}};
    for (const Case& c : cases) {
        trip->Clear();
        FakeWinds winds;
        winds.Add(0, 0, c.direction, c.speedKt);
        CRouteList& leg = CruiseLeg({{0, 0}, {0.5, 0}});
        leg.ComputeNavLog(&aircraft, &winds, false);
        const CWaypoint* first = leg.GetPointAt(0);
        EXPECT_NEAR(first->GetGroundSpeed(), c.groundSpeed, 1e-9) << c.direction;
        EXPECT_EQ(first->GetWindDirection(), c.direction);
        EXPECT_NEAR(first->GetHeading(), 0, 1e-9);
        EXPECT_NEAR(first->GetSegmentDistance(), 30, 1e-9);
        EXPECT_NEAR(first->GetSegmentTime(), 30 / c.groundSpeed * 3600, 1e-6);
        EXPECT_NEAR(first->GetFuelUsed(), first->GetSegmentTime() * 10 / 3600, 1e-9);
        EXPECT_TRUE(leg.IsFlyable());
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
    }
    // Calm again: flyable once more.
    trip->GetLegAt(0)->ComputeNavLog(&aircraft, nullptr, false);
    EXPECT_TRUE(trip->IsFlyable());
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

#include "BestWindRouter.h"
#include "RouterFixture.h"
#include "TripFixture.h"
#include "WindsAloftSource.h"

#include <gtest/gtest.h>

namespace {

// One wind everywhere, at every altitude.
class SteadyWind : public IWindsAloftSource, public IWindsAloftStation {
public:
    SteadyWind(int direction, int speedKt) : m_direction(direction), m_speedKt(speedKt) {}
    const IWindsAloftStation* FindNearestWinds(const CChartPoint&) const override { return this; }
    void GetWindAtAltitude(double, int& direction, int& speedKt) const override
    {
        direction = m_direction;
        speedKt = m_speedKt;
    }

private:
    int m_direction;
    int m_speedKt;
};

// An airway east along the equator whose middle segment needs 9000 ft.
class BestWindRouterTest : public RouterTest {
protected:
    void SetUp() override
    {
        RouterTest::SetUp();
        Install("ALFA,Alfa,0.05,0.5,34,0,110.0\nBRAV,Bravo,0.05,2.5,34,0,111.0\n", "FIXB,0.4,1.5\n",
                {AirwaySegment("V001", 1, 0.05, 0.5, 0.4, 1.5, 9000), AirwaySegment("V001", 1, 0.4, 1.5, 0.05, 2.5)});
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
        SetSimplePerformance(aircraft);
        departure.reset(Airport("KDEP", 0, 0));
        destination.reset(Airport("KARR", 0, 3));
    }

    std::unique_ptr<CRegistryProfile> profile;
    CAircraft aircraft;
    std::unique_ptr<CWaypoint> departure, destination;
};

std::vector<int> Altitudes(const CBestWindRouter& routes)
{
    std::vector<int> altitudes;
    for (int i = 0; i < routes.GetSize(); ++i)
        altitudes.push_back(static_cast<CRouteList*>(routes.GetAt(i))->GetAltitude());
    return altitudes;
}

TEST_F(BestWindRouterTest, CandidatesOnlyWhereTheAirwaysServe)
{
    ASSERT_TRUE(profile->WriteProfileInt("StartUp", "Altitude", 8500));
    CBestWindRouter routes(*profile, *departure, *destination, &aircraft, nullptr);
    EXPECT_EQ(Altitudes(routes), (std::vector<int>{9000, 10000, 11000, 12000, 13000, 14000, 15000, 16000, 17000}));
    auto* first = static_cast<CRouteList*>(routes.GetAt(0));
    EXPECT_EQ(first->GetWaypointCount(), 5);
    EXPECT_EQ(first->GetWaypointAt(2)->GetIdent(), "FIXB");
    EXPECT_GT(first->GetTotalTime(), 0);
    // Trying altitudes leaves the pilot's default alone.
    EXPECT_EQ(profile->GetProfileInt("StartUp", "Altitude", 0), 8500);
    routes.DeleteAll();

    // Far from any airway: no candidate at all.
    const std::unique_ptr<CWaypoint> nowhere(Airport("KNOW", 30, 30)), there(Airport("KTHR", 30, 32));
    CBestWindRouter none(*profile, *nowhere, *there, &aircraft, nullptr);
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(BestWindRouterTest, CandidatesAreFlownInTheWinds)
{
    const SteadyWind headwind(90, 40);
    CBestWindRouter calm(*profile, *departure, *destination, &aircraft, nullptr);
    CBestWindRouter windy(*profile, *departure, *destination, &aircraft, &headwind);
    ASSERT_EQ(calm.GetSize(), windy.GetSize());
    for (int i = 0; i < calm.GetSize(); ++i) {
        auto* still = static_cast<CRouteList*>(calm.GetAt(i));
        auto* blown = static_cast<CRouteList*>(windy.GetAt(i));
        EXPECT_GT(blown->GetTotalTime(), still->GetTotalTime() * 1.2) << blown->GetAltitude();
        EXPECT_EQ(blown->GetPointAt(0)->GetWindSpeed(), 40);
    }
    calm.DeleteAll();
    windy.DeleteAll();
}

} // namespace

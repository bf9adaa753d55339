// Where the route wizard looks for a fuel stop, and the trip its stops make.

#include "FuelStopPlan.h"
#include "GreatCircle.h"
#include "TripFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class FuelStopPlanTest : public TripTest {
protected:
    // Passes the typed fields through as they are, so a test can fill in fields its basis should
    // ignore. A null aircraft is allowed.
    CFuelStopPlan::SSearchPoint Search(CFuelStopPlan::EBasis basis, double distanceNm, const char* reserve,
                                       const char* time, const CAircraft* flown)
    {
        return CFuelStopPlan::SearchDistance({basis, distanceNm, reserve, time}, flown);
    }
    // Titles come in leg order and name both ends, so comparing the list checks the number of
    // legs, their order and where they join.
    std::vector<std::string> LegTitles() const
    {
        std::vector<std::string> titles;
        for (int i = 0; i < trip->GetSize(); ++i)
            titles.push_back(trip->GetLegAt(i)->GetTitle());
        return titles;
    }
};

TEST_F(FuelStopPlanTest, SearchDistanceFromEachBasis)
{
    // 50 gal on board, 2 gal start-up, 10 gal/h at 120 kt.
    aircraft.SetStartupFuel(2);
    using B = CFuelStopPlan;
    // Time: 1.5 h at 120 kt is 180 nm. Fuel remaining: 50 - 2 = 48 gal, less 45 min of reserve at
    // 10 gal/h (7.5 gal), leaves 40.5 gal, which is 4.05 h or 486 nm. A five hour reserve needs 50
    // gal, more than the 48 left after start-up.
    struct SCase {
        CFuelStopPlan::EBasis basis;
        double distanceNm;
        const char* reserve;
        const char* time;
        double expectedNm;   // < 0: refused
    } const cases[] = {
        {B::kDistance, 120, "", "", 120},
        {B::kTime, 0, "", "0130", 180},
        {B::kFuelRemaining, 0, "0045", "", 486},
        {B::kFuelRemaining, 0, "0500", "", -1},  // no fuel left above the reserve
        {B::kTime, 0, "", "130", -1},            // not four characters
        {B::kTime, 0, "", "01h0", -1},
        {B::kTime, 0, "", "0175", -1},           // no such minute
        {B::kFuelRemaining, 0, "0045", "0130", 486},  // each basis reads its own field
    };
    for (const auto& c : cases) {
        const auto found = Search(c.basis, c.distanceNm, c.reserve, c.time, &aircraft);
        // A negative expectation stands for a refusal, so the sign alone decides which branch is
        // checked.
        EXPECT_EQ(found.found, c.expectedNm >= 0) << c.basis << " " << c.reserve << c.time;
        if (found.found)
            EXPECT_NEAR(found.distanceNm, c.expectedNm, 1e-9) << c.basis;
        else
            EXPECT_EQ(found.refusal, CFuelStopPlan::kNotFound);
    }
}

TEST_F(FuelStopPlanTest, AMissingAircraftIsReportedNotTakenForNoFuel)
{
    // Both of these bases need the aircraft's speed or fuel figures. The reserve and time texts
    // are valid, so the null aircraft is the one reason left to refuse.
    for (auto basis : {CFuelStopPlan::kFuelRemaining, CFuelStopPlan::kTime})
        EXPECT_EQ(Search(basis, 0, "0045", "0130", nullptr).refusal, CFuelStopPlan::kNoAircraft) << basis;
    // A typed distance is used as it stands and needs no aircraft.
    EXPECT_TRUE(Search(CFuelStopPlan::kDistance, 100, "", "", nullptr).found);
}

TEST_F(FuelStopPlanTest, TheSearchPointLiesAlongTheLastLegBeyondFiveMiles)
{
    // 300 nm along the equator: 5 degrees.
    CRouteList* leg = trip->GetLegAt(0);
    leg->Add(Airport("KAAA", 0, 0));
    leg->Add(Airport("KBBB", 0, 5));
    // Measured rather than taken as 300, because the refusal below is tested at exactly the leg's
    // length.
    const double legNm = leg->GetTotalDistance();
    ASSERT_NEAR(legNm, 300, 1);
    // Gives no aircraft, which the distance basis can do without.
    const auto at = [&](double nm) { return CFuelStopPlan::FindSearchPoint(*trip, {CFuelStopPlan::kDistance, nm, "", ""}); };
    const auto found = at(120);
    ASSERT_TRUE(found.found);
    EXPECT_NEAR(GreatCircleDistanceNm(CChartPoint(0, 0), found.position), 120, 0.01);
    // The leg follows the equator, so a latitude other than zero would mean the point had left the
    // course.
    EXPECT_NEAR(found.position.GetLatitude(), 0, 1e-9);
    // Both limits are exclusive: 5.0 and the full leg length are refused, while 5.01 is found. NaN
    // compares false with everything, so a range test written as "refuse if below or above" would
    // let it through.
    for (double refused : {0.0, 5.0, legNm, legNm + 1, -120.0, std::nan(""), HUGE_VAL})
        EXPECT_EQ(at(refused).refusal, CFuelStopPlan::kNotFound) << refused;
    EXPECT_TRUE(at(5.01).found);
}

TEST_F(FuelStopPlanTest, StopsCutTheTripIntoLegsAndRepeatsAreDropped)
{
    // Set before the rebuild, to show that the first leg's altitude survives when the trip is cut
    // into new legs.
    trip->GetLegAt(0)->SetAltitude(8000, false);
    CFuelStopPlan plan;
    // The test keeps ownership of both end points and hands the plan plain pointers; they live
    // until after the last rebuild.
    std::unique_ptr<CWaypoint> departure(Airport("KDEP", 0, 0));
    std::unique_ptr<CWaypoint> destination(Airport("KARR", 0, 6));
    plan.SetEndpoints(departure.get(), destination.get());
    EXPECT_TRUE(plan.AddStop(Airport("KONE", 0, 2)));
    EXPECT_FALSE(plan.AddStop(Airport("KONE", 0, 2))) << "the same stop twice in a row";
    EXPECT_TRUE(plan.AddStop(Airport("KTWO", 0, 4)));
    // A stop is compared with the one just before it, not with the whole list, so an out-and-back
    // through KONE stays possible.
    EXPECT_TRUE(plan.AddStop(Airport("KONE", 0, 2))) << "again after another stop";
    plan.RebuildTrip(*trip);
    EXPECT_EQ(LegTitles(), (std::vector<std::string>{"KDEP -> KONE", "KONE -> KTWO", "KTWO -> KONE", "KONE -> KARR"}));
    EXPECT_EQ(trip->GetLegAt(0)->GetAltitude(), 8000);
    EXPECT_EQ(trip->GetInsertIndex(), -1);

    // The stops are KONE, KTWO, KONE. Taking index 2 before index 0 keeps the second index valid
    // and leaves KTWO; index 5 is past the end and changes nothing.
    plan.RemoveStop(2);
    plan.RemoveStop(0);
    plan.RemoveStop(5);
    // A rebuild replaces the trip's legs instead of adding to them: the four from before become
    // two.
    plan.RebuildTrip(*trip);
    EXPECT_EQ(LegTitles(), (std::vector<std::string>{"KDEP -> KTWO", "KTWO -> KARR"}));
    plan.RemoveStop(0);
    // With no stops left the two end points still make one leg.
    plan.RebuildTrip(*trip);
    EXPECT_EQ(LegTitles(), std::vector<std::string>{"KDEP -> KARR"});
}

} // namespace

/*
 * Checks the sums of a loading, the messages for one out of limits, and the saving and restoring
 * of weights. AddStation fills the fixture's list, ComputeWeightBalance turns that list into
 * weights and moments with and without fuel, and DescribeLoadingOutOfLimits holds the result
 * against an envelope. Fuel is told from the other stations by its name, so the station names in
 * these tests matter.
 */
#include "CGEnvelope.h"
#include "CGPoint.h"
#include "MomentArm.h"
#include "MomentArmList.h"
#include "WeightBalance.h"

#include <gtest/gtest.h>

namespace {

class WeightBalanceTest : public ::testing::Test {
protected:
    // The stations come from new in AddStation, and the list frees them only when told to.
    ~WeightBalanceTest() override { stations.DeleteAll(); }

    void AddStation(const std::string& name, double weight, double inches)
    {
        auto* station = new CMomentArm;
        station->SetName(name);
        station->SetInches(inches);
        // Sets the loaded weight as well: the test of saved weights reads 170 back through
        // GetLoadedWeight.
        station->InitWeight(weight);
        stations.Add(station);
    }

    CMomentArmList stations;
};

TEST_F(WeightBalanceTest, PilotFuelAndBaggageSumWithTheFuelLeftOutOfZeroFuel)
{
    AddStation("Pilot", 170, 37);
    AddStation("Fuel", 240, 48);
    AddStation("Baggage", 50, 95);
    // The moments are 170 x 37 = 6290, 240 x 48 = 11520 and 50 x 95 = 4750, together 22560, and
    // 22560 / 460 = 49.04. Without fuel 11040 / 220 = 50.18.
    const SWeightBalance sums = ComputeWeightBalance(stations);
    EXPECT_DOUBLE_EQ(sums.weightLb, 460);
    EXPECT_DOUBLE_EQ(sums.momentLbIn, 22560);
    EXPECT_NEAR(sums.CenterOfGravityIn(), 49.04, 0.005);
    EXPECT_DOUBLE_EQ(sums.zeroFuelWeightLb, 220);
    EXPECT_NEAR(sums.ZeroFuelCenterOfGravityIn(), 50.18, 0.005);
}

TEST_F(WeightBalanceTest, NothingLoadedGivesZeroArms)
{
    AddStation("Pilot", 0, 37);
    // A weight of 0 would make the arm 0 / 0, so both arms are given as 0 instead.
    const SWeightBalance sums = ComputeWeightBalance(stations);
    EXPECT_EQ(sums.weightLb, 0);
    EXPECT_EQ(sums.CenterOfGravityIn(), 0);
    EXPECT_EQ(sums.ZeroFuelCenterOfGravityIn(), 0);
}

TEST(FuelStation, FuelAnywhereInTheNameInAnyCase)
{
    EXPECT_TRUE(IsFuelStation("Aux fuel"));
    EXPECT_TRUE(IsFuelStation("FUEL"));
    EXPECT_TRUE(IsFuelStation("Main Fuel Tank"));
    // The letters must stand together; a space among them makes it another name.
    EXPECT_FALSE(IsFuelStation("Fue l"));
    EXPECT_FALSE(IsFuelStation("Pilot"));
}

// A Skyhawk's envelope (35 in up to 1,950 lb, forward limit to 41 in at the
// 2,550 lb gross, aft limit 47.3 in) and its stations, loaded as the sample
// aircraft is (2,168 lb at 40.68 in; 1,850 lb at 39.42 in without fuel).
TEST_F(WeightBalanceTest, LoadingsOutOfLimitsAreSaid)
{
    // The points go round the outline: up the forward limit, across at the gross weight and down
    // the aft limit. The pairs name the arm first, while CCGPoint takes the weight first.
    CCGEnvelope envelope;
    for (const auto& [arm, weight] : {std::pair{35.0, 1500.0}, {35.0, 1950.0}, {41.0, 2550.0}, {47.3, 2550.0},
                                      {47.3, 1500.0}})
        envelope.Add(new CCGPoint(weight, arm));
    struct SCase {
        const char* what;
        double rearLb;
        double aftBaggageLb;
        std::vector<std::string> said;
    };
    // The sample's moment is 88194. With 382 lb at 73 in it is 116080 over 2550 lb, so 45.52 in,
    // and a weight equal to the limit passes. With 400 lb the arm is 45.71 in, still between 41
    // and 47.3, so only the weight is reported.
    const SCase cases[] = {
        {"the sample loading", 0, 0, {}},
        {"exactly the gross weight, 45.52 in", 382, 0, {}},
        {"two rear passengers of 200 lb", 400, 0, {"Over maximum gross weight: 2568.0 lb loaded, 2550.0 lb allowed."}},
        {"200 lb in the aft baggage area",
         170,
         200,
         {"Center of gravity out of limits: 49.33 in at 2538.0 lb lies outside the envelope.",
          "With minimum useful fuel the center of gravity, 49.52 in at 2220.0 lb, lies outside the envelope."}},
        // 2,768 lb at 51.30 in: over gross, and aft of 47.3 in at any weight.
        {"two rear passengers of 200 lb and 200 lb in the aft baggage area",
         400,
         200,
         {"Over maximum gross weight: 2768.0 lb loaded, 2550.0 lb allowed.",
          "Center of gravity out of limits as well: 51.30 in lies outside the envelope even at the 2550.0 lb gross "
          "weight.",
          "With minimum useful fuel the center of gravity, 51.73 in at 2450.0 lb, lies outside the envelope."}},
    };
    for (const SCase& c : cases) {
        // Each case starts from an empty list; otherwise the stations of the case before would be
        // summed too.
        stations.DeleteAll();
        AddStation("EmptyAircraft", 1660, 39);
        AddStation("Pilot&FrontPassenger", 170, 37);
        AddStation("RearPassengers", c.rearLb, 73);
        AddStation("Fuel(6lb/gal)", 318, 48);
        AddStation("BaggageArea1", 20, 95);
        AddStation("BaggageArea2", c.aftBaggageLb, 123);
        EXPECT_EQ(DescribeLoadingOutOfLimits(envelope, ComputeWeightBalance(stations)), c.said) << c.what;
    }
    stations.DeleteAll();
    EXPECT_TRUE(DescribeLoadingOutOfLimits(envelope, ComputeWeightBalance(stations)).empty()) << "nothing loaded";
    // Without points there are no limits, so even 3000 lb draws no message.
    EXPECT_TRUE(DescribeLoadingOutOfLimits(CCGEnvelope(), SWeightBalance{3000, 120000, 0, 0}).empty())
        << "no envelope to judge by";
}

TEST_F(WeightBalanceTest, SavedWeightsComeBackAfterEdits)
{
    AddStation("Pilot", 170, 37);
    AddStation("Fuel", 240, 48);
    // The saved weights are bare numbers, so their order is all that ties them to the stations;
    // the list must keep its order until they are restored.
    const std::vector<double> saved = SaveLoadedWeights(stations);
    stations.GetArm(0)->SetLoadedWeight(0);
    stations.GetArm(1)->SetLoadedWeight(12);
    RestoreLoadedWeights(stations, saved);
    EXPECT_EQ(stations.GetArm(0)->GetLoadedWeight(), 170);
    EXPECT_EQ(stations.GetArm(1)->GetLoadedWeight(), 240);
}

} // namespace

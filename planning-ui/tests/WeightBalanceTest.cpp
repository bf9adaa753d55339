#include "MomentArm.h"
#include "MomentArmList.h"
#include "WeightBalance.h"

#include <gtest/gtest.h>

namespace {

class WeightBalanceTest : public ::testing::Test {
protected:
    ~WeightBalanceTest() override { stations.DeleteAll(); }

    void AddStation(const std::string& name, double weight, double inches)
    {
        auto* station = new CMomentArm;
        station->SetName(name);
        station->SetInches(inches);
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
    EXPECT_FALSE(IsFuelStation("Fue l"));
    EXPECT_FALSE(IsFuelStation("Pilot"));
}

TEST_F(WeightBalanceTest, SavedWeightsComeBackAfterEdits)
{
    AddStation("Pilot", 170, 37);
    AddStation("Fuel", 240, 48);
    const std::vector<double> saved = SaveLoadedWeights(stations);
    stations.GetArm(0)->SetLoadedWeight(0);
    stations.GetArm(1)->SetLoadedWeight(12);
    RestoreLoadedWeights(stations, saved);
    EXPECT_EQ(stations.GetArm(0)->GetLoadedWeight(), 170);
    EXPECT_EQ(stations.GetArm(1)->GetLoadedWeight(), 240);
}

} // namespace

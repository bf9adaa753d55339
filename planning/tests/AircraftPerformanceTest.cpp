#include "Aircraft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

CAircraft* MakeSkyhawk()
{
    auto* aircraft = new CAircraft;
    aircraft->SetROC(500);
    aircraft->SetClimbTAS(90);
    aircraft->SetROD(600);
    aircraft->SetDescendTAS(120);
    aircraft->SetTAS(120);
    aircraft->SetPower(65);
    aircraft->SetAltitude(4000);
    return aircraft;
}

double Nm(const CDistance& distance)
{
    return distance.GetValue(CDistance::NauticalMiles);
}

TEST(AircraftPerformance, ClimbAndDescent)
{
    const std::unique_ptr<CAircraft> a(MakeSkyhawk());
    EXPECT_DOUBLE_EQ(Nm(a->GetClimbDistance(1000, 6000)), 15);
    EXPECT_DOUBLE_EQ(Nm(a->GetClimbDistance(2000, 2000)), 0);
    EXPECT_DOUBLE_EQ(Nm(a->GetClimbDistance(6000, 1000)), 0);
    EXPECT_DOUBLE_EQ(a->GetClimbAltitudeGain(CDistance(15, CDistance::NauticalMiles)), 5000);

    EXPECT_DOUBLE_EQ(Nm(a->GetDescentDistance(7000, 1000)), 20);
    EXPECT_DOUBLE_EQ(Nm(a->GetDescentDistance(1000, 7000)), 0);
    EXPECT_DOUBLE_EQ(a->GetDescentAltitudeLoss(CDistance(20, CDistance::NauticalMiles)), 6000);
}

TEST(AircraftPerformance, ZeroRatesAndSpeedsGiveNothing)
{
    CAircraft blank;
    EXPECT_DOUBLE_EQ(Nm(blank.GetClimbDistance(0, 5000)), 0);
    EXPECT_DOUBLE_EQ(Nm(blank.GetDescentDistance(5000, 0)), 0);
    EXPECT_DOUBLE_EQ(blank.GetClimbAltitudeGain(CDistance(10, CDistance::NauticalMiles)), 0);
    EXPECT_DOUBLE_EQ(blank.GetDescentAltitudeLoss(CDistance(10, CDistance::NauticalMiles)), 0);
    EXPECT_DOUBLE_EQ(blank.GetCruiseTAS(5000, 65), 0);
}

TEST(AircraftPerformance, CruiseTAS)
{
    const std::unique_ptr<CAircraft> a(MakeSkyhawk());
    struct Case {
        int altitudeFt, power;
        double knots;
    };
    const Case cases[] = {
        {6000, 65, 122.412},                        // 1 % per 1000 ft above the reference
        {4000, 65, 120},
        {3000, 65, 120 / 1.01},
        {4500, 65, 120 * std::sqrt(1.01)},          // the difference divides as a real
        {4000, 0, 0},
        {4000, 520, 240},                           // 8 times the power, twice the speed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.altitudeFt << " ft, power " << c.power);
        EXPECT_NEAR(a->GetCruiseTAS(c.altitudeFt, c.power), c.knots, 1e-9);
    }
}

TEST(AircraftPerformance, CruiseTASWithoutReferencePowerIsTheEnteredTAS)
{
    const std::unique_ptr<CAircraft> a(MakeSkyhawk());
    a->SetPower(0);
    EXPECT_DOUBLE_EQ(a->GetCruiseTAS(4000, 0), 120);
    EXPECT_DOUBLE_EQ(a->GetCruiseTAS(4000, 65), 120);
    EXPECT_NEAR(a->GetCruiseTAS(6000, 0), 122.412, 1e-9);
}

} // namespace

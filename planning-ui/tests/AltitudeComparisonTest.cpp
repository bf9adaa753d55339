// The altitude comparison: candidates kept in order, rows computed on copies
// of the legs, "All Legs" summing every leg.

#include "AltitudeComparison.h"
#include "TripFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(AltitudeCandidates, TypedAltitudesGoInOrderAndHundredsCount)
{
    std::vector<int> altitudes;
    FillDefaultAltitudes(altitudes);
    ASSERT_EQ(altitudes.size(), 11u);
    EXPECT_EQ(altitudes.front(), 2000);
    EXPECT_EQ(altitudes.back(), 22000);
    EXPECT_TRUE(InsertAltitude(altitudes, 85));
    EXPECT_TRUE(InsertAltitude(altitudes, 8500));
    EXPECT_FALSE(InsertAltitude(altitudes, 0));
    EXPECT_FALSE(InsertAltitude(altitudes, -40));
    EXPECT_EQ(std::vector<int>(altitudes.begin() + 3, altitudes.begin() + 7), (std::vector<int>{8000, 8500, 8500, 10000}));
    RemoveAltitude(altitudes, 8500);
    EXPECT_EQ(std::count(altitudes.begin(), altitudes.end(), 8500), 1) << "one of the two goes";
}

class AltitudeComparisonTest : public TripTest {};

TEST_F(AltitudeComparisonTest, RowsLeaveTheTripAndTheKeptAltitudeAlone)
{
    MakeTrip({{"KAAA", "BBB", "KCCC"}, {"KCCC", "KDDD"}});
    trip->GetLegAt(0)->SetAltitude(5000, true);
    trip->GetLegAt(1)->SetAltitude(7000, false);
    const std::vector<SAltitudeRow> rows = CompareAltitudes(*trip, 1, nullptr, {3000, 5000, 9000});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].altitudeFt, 5000);
    EXPECT_TRUE(rows[1].current);
    EXPECT_FALSE(rows[0].current);
    EXPECT_EQ(rows[0].windTime, rows[0].calmTime) << "without a forecast both are calm";
    EXPECT_EQ(rows[0].windTime.size(), 4u);
    EXPECT_EQ(trip->GetLegAt(0)->GetAltitude(), 5000);
    EXPECT_EQ(profile->GetProfileInt("StartUp", "Altitude", -1), 5000) << "the pilot's kept altitude stays";
}

TEST_F(AltitudeComparisonTest, AllLegsSumsEveryLeg)
{
    MakeTrip({{"KAAA", "BBB", "KCCC"}, {"KCCC", "KDDD"}});
    const auto fuel = [&](int choice) { return std::stod(CompareAltitudes(*trip, choice, nullptr, {6000})[0].calmFuel); };
    EXPECT_GT(fuel(2), 0);
    EXPECT_NEAR(fuel(0), fuel(1) + fuel(2), 0.11);
    EXPECT_FALSE(CompareAltitudes(*trip, 0, nullptr, {6000})[0].current) << "no one leg's altitude to shade";
    EXPECT_TRUE(CompareAltitudes(*trip, -1, nullptr, {6000}).empty());
}

} // namespace

// The altitude comparison: candidates kept in order, rows computed on copies
// of the legs, "All Legs" summing every leg.

#include "AltitudeComparison.h"
#include "FakeWinds.h"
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
    // 4000 ft: the highest cruise whose climb and descent fit the 30 nm leg.
    const auto fuel = [&](int choice) { return std::stod(CompareAltitudes(*trip, choice, nullptr, {4000})[0].calmFuel); };
    EXPECT_GT(fuel(2), 0);
    EXPECT_NEAR(fuel(0), fuel(1) + fuel(2), 0.11);
    EXPECT_FALSE(CompareAltitudes(*trip, 0, nullptr, {6000})[0].current) << "no one leg's altitude to shade";
    EXPECT_TRUE(CompareAltitudes(*trip, -1, nullptr, {6000}).empty());
}

// KAAA to KBBB, 60 nm north at sea level: 9000 ft is the highest cruise
// whose climb (2.5 nm per 1000 ft) and descent (4 nm per 1000 ft) fit. A
// 100 kt headwind stops the 90 kt climb. What cannot be flown gets the
// leg's own reason and no figures.
TEST_F(AltitudeComparisonTest, AnAltitudeThatCannotBeFlownGivesItsReasonAndNoFigures)
{
    MakeTrip({{"KAAA", "KBBB"}});
    trip->GetLegAt(0)->GetPointAt(1)->SetPosition(CChartPoint(1.0, 0));
    FakeWinds headwind;
    headwind.Add(0.5, 0, 0, 100);
    const std::vector<SAltitudeRow> rows = CompareAltitudes(*trip, 1, &headwind, {6000, 9000, 10000, 22000});
    ASSERT_EQ(rows.size(), 4u);
    struct Expect {
        bool calmFlyable;
        std::string calmReason;
    };
    const std::string tooHigh = "The aircraft cannot climb and descend between these points at its rates above 9000 ft";
    const Expect expected[] = {{true, ""}, {true, ""}, {false, tooHigh}, {false, tooHigh}};
    for (size_t k = 0; k < rows.size(); ++k) {
        const SAltitudeRow& row = rows[k];
        SCOPED_TRACE(row.altitudeFt);
        EXPECT_EQ(row.calmNotFlyable, expected[k].calmReason);
        EXPECT_EQ(!row.calmTime.empty() && !row.calmFuel.empty(), expected[k].calmFlyable);
        EXPECT_NE(row.windNotFlyable, "") << "the climb into the wind is never flown";
        EXPECT_EQ(row.windTime, "");
        EXPECT_EQ(row.windFuel, "");
    }
    EXPECT_EQ(rows[0].windNotFlyable, CRouteList::kHeadwindNotFlyable);
    // The same reason the trip gives at that altitude.
    trip->GetLegAt(0)->SetAltitude(22000, false);
    trip->SetWinds(nullptr);
    EXPECT_EQ(trip->GetLegAt(0)->GetCruiseNotReached(), rows[3].calmNotFlyable);
}

} // namespace

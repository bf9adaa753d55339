#include "ClimbRate.h"
#include "InstrumentReadouts.h"
#include "TurnRate.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

namespace {

CCoreTime At(int hours, int minutes, int seconds = 0)
{
    return CCoreTime(hours * 3600 + minutes * 60 + seconds);
}

}  // namespace

// Climbs of less than 100 ft/min are level flight; a second fix at the same
// time changes nothing.
TEST(ClimbRateTest, SmallRatesReadLevelAndRepeatedTimesAreSkipped)
{
    CClimbRate rate(1);
    EXPECT_FALSE(rate.AddFix(At(10, 0), 3000, true)) << "the first fix starts the measure";
    EXPECT_TRUE(rate.AddFix(At(10, 1), 3090, true));
    EXPECT_EQ(rate.GetRate(), 0);
    EXPECT_TRUE(rate.AddFix(At(10, 2), 3210, true));
    EXPECT_EQ(rate.GetRate(), 120);
    EXPECT_FALSE(rate.AddFix(At(10, 2), 5000, true));
    EXPECT_EQ(rate.GetRate(), 120);
    EXPECT_EQ(rate.GetLastAltitude(), 3210);
}

// Without a three-dimensional fix the receiver's altitude is 0: a lost fix
// in level flight at 3000 ft shows no dive, and the climb after it is
// measured from the last real altitude.
TEST(ClimbRateTest, AFixWithoutAltitudeStaysOutOfTheAverage)
{
    CClimbRate rate(10);
    rate.AddFix(At(10, 0), 3000, true);
    rate.AddFix(At(10, 1), 3000, true);
    const double level = rate.GetRate();
    EXPECT_FALSE(rate.AddFix(At(10, 2), 0, false));
    EXPECT_EQ(rate.GetRate(), level);
    rate.AddFix(At(10, 3), 3400, true);
    EXPECT_DOUBLE_EQ(rate.GetRate(), level + 200.0 / 10);
}

TEST(ClimbRateTest, TheRateSurvivesMidnight)
{
    CClimbRate rate(1);
    rate.AddFix(At(23, 59, 30), 3000, true);
    rate.AddFix(At(0, 0, 30), 3200, true);
    EXPECT_EQ(rate.GetRate(), 200);
}

// The first fix has no fix before it: neither a climb from 0 ft nor a turn
// from north at midnight. Just after midnight UTC (late afternoon in the
// western states) a first fix at 5,000 ft read 10,000 ft/min and a first
// course of 180 a turn of 36 degrees a second.
TEST(ClimbRateTest, TheFirstFixStartsTheMeasureOfClimbAndTurn)
{
    CClimbRate climb(3);
    EXPECT_FALSE(climb.AddFix(At(0, 0, 30), 5000, true));
    EXPECT_EQ(climb.GetRate(), 0);
    EXPECT_TRUE(climb.AddFix(At(0, 0, 31), 5010, true));
    EXPECT_DOUBLE_EQ(climb.GetRate(), 600.0 / 3);

    CTurnRate turn(3);
    EXPECT_FALSE(turn.AddFix(At(0, 0, 5), 180));
    EXPECT_EQ(turn.GetRate(), 0);
    EXPECT_TRUE(turn.AddFix(At(0, 0, 6), 183));
    EXPECT_DOUBLE_EQ(turn.GetRate(), 1.0);
}

TEST(TurnRateTest, TurnsThroughNorthTakeTheShortWay)
{
    CTurnRate right(1);
    right.AddFix(At(10, 0, 0), 350);
    right.AddFix(At(10, 0, 1), 10);
    EXPECT_EQ(right.GetRate(), 20);
    EXPECT_FALSE(right.AddFix(At(10, 0, 1), 90));

    CTurnRate left(1);
    left.AddFix(At(10, 0, 0), 10);
    left.AddFix(At(10, 0, 1), 350);
    EXPECT_EQ(left.GetRate(), -20);

    CTurnRate midnight(1);
    midnight.AddFix(At(23, 59, 59), 100);
    midnight.AddFix(At(0, 0, 1), 106);
    EXPECT_EQ(midnight.GetRate(), 3);
}

TEST(InstrumentReadoutsTest, VerticalSpeedTextInWholeHundreds)
{
    const std::pair<double, const char*> cases[] = {
        {0, "000 ft/min"}, {99, "000 ft/min"}, {-99, "000 ft/min"}, {-150, "-100 ft/min"}, {250, "200 ft/min"},
        {1250, "1200 ft/min"}};
    for (const auto& [rate, text] : cases)
        EXPECT_EQ(VerticalSpeedText(rate), text) << rate;
}

TEST(InstrumentReadoutsTest, HsiBoxesGoRoundFromTheHeading)
{
    EXPECT_EQ(HsiHeadingBoxes(30), (std::array<int, 4>{30, 300, 210, 120}));
    EXPECT_EQ(HsiHeadingBoxes(359.9), (std::array<int, 4>{359, 269, 179, 89}));
    EXPECT_EQ(HsiHeadingBoxes(0), (std::array<int, 4>{0, 270, 180, 90}));
}

TEST(InstrumentReadoutsTest, HsiLegTextsToTheActivePoint)
{
    const CChartPoint here(47, -122);
    EXPECT_EQ(HsiLegTexts(nullptr, here, 120), (SHsiLegTexts{"--- nm", "--:--", "- - - -"}));
    // One degree of latitude is 60 nm: half an hour at 119 kt.
    const CWaypoint point("PAE", "", CChartPoint(48, -122), CWaypoint::kVOR, 0, 0, 0);
    EXPECT_EQ(HsiLegTexts(&point, here, 119), (SHsiLegTexts{"60 nm", "00:30", "PAE"}));
    EXPECT_EQ(HsiLegTexts(&point, here, 1).time, "00:00");
}

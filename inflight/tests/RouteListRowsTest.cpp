#include "RouteListRows.h"
#include "TripFixture.h"

#include <gtest/gtest.h>

namespace {

class RouteListRowsTest : public TripTest {
protected:
    void SetUp() override
    {
        TripTest::SetUp();
        MakeTrip({{"KAAA", "BBB", "CCC", "DDD", "KEEE"}});
        trip->SetCurrentPosition(CChartPoint(0, 1.25));
        trip->SetActiveIndex(3);
    }
};

TEST_F(RouteListRowsTest, PointsFlownShowDashes)
{
    const std::vector<SRouteListRow> fixed = routelist::RowsAfterFix(*trip, true, 120);
    ASSERT_EQ(fixed.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fixed[i].bearing, "-") << i;
        EXPECT_EQ(fixed[i].distance, "-") << i;
        EXPECT_EQ(fixed[i].time, "-") << i;
        EXPECT_EQ(fixed[i].icon, "") << i;
    }
    EXPECT_EQ(fixed[3].ident, "DDD");
    EXPECT_EQ(fixed[3].icon, routelist::kSequencingIcon);
    EXPECT_NE(fixed[3].time, "-");
    EXPECT_EQ(fixed[4].icon, "");

    const std::vector<SRouteListRow> changed = routelist::RowsAfterRouteChange(*trip, 120);
    EXPECT_EQ(changed[2].time, "-");
    EXPECT_EQ(changed[2].bearing, "") << "bearings wait for the next fix";
    EXPECT_NE(changed[3].time, "-");
}

TEST_F(RouteListRowsTest, TimesNeedMoreThanFiveKnotsAndAHeldPointShowsItsMark)
{
    // After a fix and after a route change alike: standing or without a
    // receiver (speed 0) there is no time to show, not a time of zero.
    const struct {
        double knots;
        bool timed;
    } speeds[] = {{0, false}, {5.0, false}, {5.1, true}, {120, true}};
    for (const auto& speed : speeds) {
        for (const auto& rows : {routelist::RowsAfterFix(*trip, true, speed.knots),
                                 routelist::RowsAfterRouteChange(*trip, speed.knots)})
            EXPECT_EQ(rows[4].time != "-", speed.timed) << speed.knots << " kt: " << rows[4].time;
    }

    trip->SetActiveIndexManual(2);
    const std::vector<SRouteListRow> held = routelist::RowsAfterFix(*trip, true, 120);
    EXPECT_EQ(held[2].icon, routelist::kHeldIcon);
    EXPECT_EQ(routelist::RowsAfterFix(*trip, false, 120)[2].icon, "") << "no mark without a receiver";
}

// A route planned while flying is not begun until the aircraft passes one
// of its points: with no point active there is nothing to measure from, so no
// distance or time is shown, never 0 nm and 00:00:00 on every row.
TEST_F(RouteListRowsTest, ARouteNotBegunShowsNoDistanceOrTime)
{
    trip->Clear();
    MakeTrip({{"KAAA", "BBB", "KCCC"}});
    ASSERT_EQ(trip->GetActiveIndex(), -1);
    const std::vector<SRouteListRow> fixed = routelist::RowsAfterFix(*trip, true, 120);
    const std::vector<SRouteListRow> changed = routelist::RowsAfterRouteChange(*trip, 120);
    ASSERT_EQ(fixed.size(), 3u);
    for (size_t i = 0; i < fixed.size(); ++i) {
        EXPECT_EQ(fixed[i].distance, "-") << i;
        EXPECT_EQ(fixed[i].time, "-") << i;
        EXPECT_EQ(changed[i].time, "-") << i;
    }
}

TEST_F(RouteListRowsTest, AnEmptyTripHasNoRows)
{
    CEntireRouteList empty(*profile, nullptr);
    EXPECT_TRUE(routelist::RowsAfterFix(empty, true, 120).empty());
    EXPECT_TRUE(routelist::RowsAfterRouteChange(empty, 120).empty());
}

}  // namespace

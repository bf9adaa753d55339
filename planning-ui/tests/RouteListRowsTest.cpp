// The route list's rows around the insertion row, and selecting by dragging.

#include "RouteListRows.h"
#include "TripFixture.h"

#include <gtest/gtest.h>

namespace {

class RouteListRowsTest : public TripTest {
protected:
    // Gives point indexes over the whole trip, not row numbers; below the insertion row the two
    // differ by one.
    std::vector<int> Selected() const
    {
        std::vector<int> points;
        for (int i = 0; i < trip->GetWaypointCount(); ++i) {
            if (trip->GetWaypointAt(i)->IsSelected())
                points.push_back(i);
        }
        return points;
    }
    // Half a row down keeps the pixel clear of the border between two rows.
    static int Middle(int row) { return row * CRouteListRows::kRowHeight + CRouteListRows::kRowHeight / 2; }
};

TEST_F(RouteListRowsTest, TheInsertionRowPushesTheLaterPointsDown)
{
    // Made once, before the trip has points; the later checks rely on it following changes to the
    // trip and its insert index.
    CRouteListRows rows(*trip);
    EXPECT_EQ(rows.GetRowCount(), 1) << "an empty trip has the insertion row only";
    EXPECT_TRUE(rows.SelectSpan(Middle(0), Middle(0), 0, 400)) << "a click on it asks for a point";

    MakeTrip({{"KAAA", "BBB", "CCC", "DDD", "KEEE"}});
    trip->SetInsertIndex(2);
    EXPECT_EQ(rows.GetInsertionRow(), 2);
    // -1 marks the insertion row. With the index at 2, points 0 and 1 keep their rows and points 2
    // to 4 move down one.
    const int shown[] = {0, 1, -1, 2, 3, 4};
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(rows.PointOfRow(row), shown[row]) << row;

    // The drag is given from the lower row up, so the order of its ends does not matter. Rows 1 to
    // 4 hold point 1, the marker, then points 2 and 3. Crossing the marker does not count as a
    // click on it, hence false.
    EXPECT_FALSE(rows.SelectSpan(Middle(4), Middle(1), 0, 400));
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3})) << "a drag from row 1 to row 4";
    EXPECT_TRUE(rows.SelectSpan(Middle(2), Middle(2), 0, 400)) << "a click on the marker in the middle";
    EXPECT_EQ(Selected(), std::vector<int>{2}) << "selects the point below it";
    // The middle of row 1 with two rows scrolled away is row 3, which shows point 2.
    EXPECT_FALSE(rows.SelectSpan(Middle(1), Middle(1), 2, 400)) << "scrolled two rows";
    EXPECT_EQ(Selected(), std::vector<int>{2});

    // An index of -1 puts the marker after the last point, row 5 here. No point lies below it, so
    // the click clears the selection.
    trip->SetInsertIndex(-1);
    EXPECT_TRUE(rows.SelectSpan(Middle(5), Middle(5), 0, 400)) << "the marker at the end";
    EXPECT_TRUE(Selected().empty());
}

TEST(RouteListRowText, TurnsProceduresAndIcons)
{
    // Without an identifier the row falls back to "Turn" and the airway, whose padding zeros are
    // dropped: V004 reads V4.
    CWaypoint turn("", "", CChartPoint(0, 0), CWaypoint::kFix, 0, 0, 0);
    turn.SetAirwayName("V004");
    EXPECT_EQ(CRouteListRows::RowText(turn), "Turn - V4");
    CWaypoint airport("KSEA", "", CChartPoint(0, 0), CWaypoint::kAirport, 0, 0, 0);
    airport.SetStarName("HAWKZ");
    airport.SetSidName("SUMMA");
    EXPECT_EQ(CRouteListRows::RowText(airport), "KSEA (HAWKZ) (SUMMA)");
    EXPECT_EQ(CRouteListRows::RowIcon(airport), "aptnosvcmedium.png");
    // 6 has two bits set, 2 and 4, yet the row shows a single icon, so the order of the tests
    // decides.
    airport.SetAirportType(6);
    EXPECT_EQ(CRouteListRows::RowIcon(airport), "aptsvcmedium.png") << "flags tested in order";
    EXPECT_EQ(CRouteListRows::RowIcon(turn), "wpt.png");
}

} // namespace

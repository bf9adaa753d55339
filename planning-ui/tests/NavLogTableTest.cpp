// The navigation log's rows: points and segments interleaved, legs joined at
// their stop, climb and descent points folded into their segment.

#include "NavLogTable.h"
#include "TripFixture.h"

#include <gtest/gtest.h>

namespace {

class NavLogTableTest : public TripTest {
protected:
    // Segment figures of a point, set by hand so the sums are plain to see.
    static void SetSegment(CWaypoint* point, double distance, double seconds, double fuel, double heading)
    {
        point->SetSegmentDistance(distance);
        point->SetTime(seconds);
        point->SetFuelUsed(fuel);
        point->SetHeading(heading);
    }
    static CWaypoint* Computed(int type, double distance, double seconds, double fuel)
    {
        auto* point = new CWaypoint("", "** Top Of Climb **", CChartPoint(0, 0), type, 0, 0, 0);
        SetSegment(point, distance, seconds, fuel, 999);
        return point;
    }
    static bool HasSpan(const CNavLogTable& table, SNavLogSpan wanted)
    {
        for (const SNavLogSpan& span : table.GetSpans()) {
            if (span.firstRow == wanted.firstRow && span.lastRow == wanted.lastRow &&
                span.firstColumn == wanted.firstColumn && span.lastColumn == wanted.lastColumn)
                return true;
        }
        return false;
    }
};

TEST_F(NavLogTableTest, PointsAndSegmentsInterleaveAndLegsJoinAtTheirStop)
{
    MakeTrip({{"KAAA", "BBB", "KCCC"}, {"KCCC", "KDDD"}});
    const CNavLogTable table(*trip);
    ASSERT_EQ(table.GetRowCount(), 7);
    EXPECT_EQ(table.GetCell(0, 11), "Time (hh:mm)");
    const std::pair<int, const char*> idents[] = {{1, "KAAA"}, {2, "BBB"}, {4, "KCCC"}, {5, "KCCC"}, {6, "KDDD"}};
    for (const auto& [row, ident] : idents)
        EXPECT_EQ(table.GetCell(row, 0), ident) << row;
    for (const int first : {1, 5}) {
        EXPECT_EQ(table.GetCell(first, CNavLogTable::kCrossingColumn), "-") << "a leg's first point is not crossed";
        EXPECT_EQ(table.GetCell(first, 5), "-");
    }
    EXPECT_NE(table.GetCell(2, CNavLogTable::kCrossingColumn), "-");

    EXPECT_TRUE(HasSpan(table, {2, 3, 0, 5})) << "a middle point takes two rows";
    for (const int segment : {1, 3, 5})
        EXPECT_TRUE(HasSpan(table, {segment, segment + 1, 6, 12})) << "segment from row " << segment;
    EXPECT_TRUE(HasSpan(table, {4, 5, 0, 3})) << "the stop is one waypoint";
    EXPECT_FALSE(HasSpan(table, {4, 5, 0, 5})) << "its crossing and ETA stay apart";

    for (const auto& [row, point] : {std::pair{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}})
        EXPECT_EQ(CNavLogTable::PointOfRow(row), point) << row;
    EXPECT_EQ(CNavLogTable::RowCount({}), 1);
    EXPECT_EQ(CNavLogTable::RowCount({1}), 3);
}

TEST_F(NavLogTableTest, ClimbAndDescentPointsFoldIntoTheirSegment)
{
    MakeTrip({{"KAAA", "BBB", "KCCC"}});
    CRouteList& leg = *trip->GetLegAt(0);
    SetSegment(leg.GetWaypointAt(0), 10, 300, 1, 90);
    SetSegment(leg.GetWaypointAt(1), 20, 600, 2, 45);
    leg.InsertAt(1, Computed(CWaypoint::kFirstComputed, 5, 120, 0.5));
    // The descent point lies on the leg's last segment.
    leg.InsertAt(3, Computed(CWaypoint::kFirstComputed + 1, 4, 100, 0.3));

    const CNavLogTable table(*trip);
    ASSERT_EQ(table.GetRowCount(), 5);
    const std::vector<std::string> climbSegment{"15.0", "00:07", "1.5"};
    const std::vector<std::string> descentSegment{"24.0", "00:12", "2.3"};
    for (int column = 10; column <= 12; ++column) {
        EXPECT_EQ(table.GetCell(1, column), climbSegment[column - 10]);
        EXPECT_EQ(table.GetCell(3, column), descentSegment[column - 10]);
    }
    EXPECT_EQ(table.GetCell(1, 9), "90\u00B0") << "the segment keeps its start's heading";
    EXPECT_EQ(table.GetCell(3, 9), "45\u00B0");
}

TEST(NavLogTime, RoundsToTheNearestMinute)
{
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"}, {29, "00:00"}, {89, "00:01"}, {90, "00:02"}, {3599, "01:00"}, {36000, "10:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(CNavLogTable::FormatTime(seconds), text) << seconds;
}

} // namespace

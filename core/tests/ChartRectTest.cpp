#include "ChartPoint.h"
#include "ChartRect.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartRect, ConstructsFromCornersAndCentres)
{
    const CChartRect rect(CChartPoint(48, -123), CChartPoint(46, -121));
    EXPECT_EQ(rect, CChartRect(-123, -121, 48, 46));
    EXPECT_EQ(rect.GetCenter(), CChartPoint(47, -122));
    EXPECT_NE(rect, CChartRect(-123, -121, 48, 46.5));
}

TEST(ChartRect, ContainsPointIncludesEdges)
{
    const CChartRect rect(-10, 10, 5, -5);
    EXPECT_TRUE(rect.ContainsPoint(CChartPoint(0, 0)));
    EXPECT_TRUE(rect.ContainsPoint(CChartPoint(5, -10)));
    EXPECT_TRUE(rect.ContainsPoint(CChartPoint(-5, 10)));
    EXPECT_FALSE(rect.ContainsPoint(CChartPoint(5.0001, 0)));
    EXPECT_FALSE(rect.ContainsPoint(CChartPoint(0, -10.0001)));

    // West east of east: the antimeridian is not wrapped, so nothing is inside.
    const CChartRect across(170, -170, 10, -10);
    for (double lon : {175.0, -175.0, 180.0, 0.0, 170.0})
        EXPECT_FALSE(across.ContainsPoint(CChartPoint(0, lon))) << lon;
}

TEST(ChartRect, ContainsRectIsStrictAndIntersectsIsClosed)
{
    const CChartRect rect(-10, 10, 5, -5);
    EXPECT_TRUE(rect.ContainsRect(CChartRect(-9, 9, 4, -4)));
    EXPECT_FALSE(rect.ContainsRect(rect));
    EXPECT_FALSE(rect.ContainsRect(CChartRect(-10, 9, 4, -4)));

    EXPECT_TRUE(rect.Intersects(rect));
    EXPECT_TRUE(rect.Intersects(CChartRect(10, 20, 5, -5)));    // shared edge
    EXPECT_TRUE(rect.Intersects(CChartRect(10, 20, 15, 5)));    // shared corner
    EXPECT_TRUE(rect.Intersects(CChartRect(-20, 20, 1, -1)));   // crossing
    EXPECT_FALSE(rect.Intersects(CChartRect(10.1, 20, 5, -5)));
    EXPECT_FALSE(rect.Intersects(CChartRect(-10, 10, -5.1, -6)));
}

TEST(ChartRect, FormatsEdges)
{
    const CChartRect rect(-122.3571, 5.5, 47.6406, -8.25);
    EXPECT_EQ(rect.FormatWest(), "W 122 21.43");
    EXPECT_EQ(rect.FormatEast(), "E 005 30.00");
    EXPECT_EQ(rect.FormatNorth(), "N 47 38.44");
    EXPECT_EQ(rect.FormatSouth(), "S 08 15.00");
}

TEST(ChartRect, AreaInStatuteMilesAndAcres)
{
    // North edge on the equator, west edge on the prime meridian: 60 nm each.
    const CChartRect rect(0, 1, 0, -1);
    const double sideSm = 60 * 1.150779;
    EXPECT_NEAR(rect.GetAreaSquareMiles(), sideSm * sideSm, 1e-6);
    EXPECT_NEAR(rect.GetAreaAcres(), sideSm * sideSm * 640, 1e-3);
}

} // namespace

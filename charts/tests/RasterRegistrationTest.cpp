// Position to pixel and back on a scanned chart's registration grid.

#include "RasterRegistrationList.h"

#include <gtest/gtest.h>

namespace {

// A north-up grid of square cells: 3 x 3 points half a degree apart from
// 47 N 123 W, 200 pixels a degree, row 0 at 48 N.
CRasterRegistrationList NorthUpGrid()
{
    CRasterRegistrationList grid;
    for (double latitude : {48.0, 47.5, 47.0})
        for (double longitude : {-123.0, -122.5, -122.0})
            grid.Add(CRasterRegistration(int((longitude + 123) * 200), int((48 - latitude) * 200),
                                         CChartPoint(latitude, longitude)));
    return grid;
}

void ExpectPixel(SImagePoint pixel, int x, int y)
{
    EXPECT_EQ(pixel.x, x);
    EXPECT_EQ(pixel.y, y);
}

TEST(RasterRegistration, GridPointsConvertExactlyBothWays)
{
    const CRasterRegistrationList grid = NorthUpGrid();
    for (int i = 0; i < grid.GetSize(); ++i) {
        const CRasterRegistration& point = grid.GetAt(i);
        SCOPED_TRACE(i);
        // Border points have no cell of their own but are the corners of
        // their neighbours' cells.
        ExpectPixel(grid.PointToPixel(point.GetPoint()), point.GetX(), point.GetY());
        const CChartPoint position = grid.PixelToPoint({point.GetX(), point.GetY()});
        EXPECT_NEAR(position.GetLatitude(), point.GetPoint().GetLatitude(), 1e-9);
        EXPECT_NEAR(position.GetLongitude(), point.GetPoint().GetLongitude(), 1e-9);
    }
}

TEST(RasterRegistration, PositionsBetweenGridPointsConvertLinearly)
{
    const CRasterRegistrationList grid = NorthUpGrid();
    const struct {
        double latitude, longitude;
        int x, y;
    } cases[] = {
        {47.25, -122.25, 150, 150},   // middle of the south-east cell
        {47.75, -122.75, 50, 50},     // nearest to a border point: served by an inner one
        {47.5, -122.75, 50, 100},     // halfway between two meridians
        {47.1, -122.1, 180, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.latitude) + " " + std::to_string(c.longitude));
        const SImagePoint pixel = grid.PointToPixel(CChartPoint(c.latitude, c.longitude));
        EXPECT_NEAR(pixel.x, c.x, 1);
        EXPECT_NEAR(pixel.y, c.y, 1);
        const CChartPoint back = grid.PixelToPoint({c.x, c.y});
        EXPECT_NEAR(back.GetLatitude(), c.latitude, 0.006);
        EXPECT_NEAR(back.GetLongitude(), c.longitude, 0.006);
    }
}

// A sixty-fourth of a degree off a grid point is three pixels on this grid: a
// moving aircraft must move on the chart, not sit on the grid point.
TEST(RasterRegistration, PositionNearAGridPointIsInterpolatedNotSnapped)
{
    const CRasterRegistrationList grid = NorthUpGrid();
    ExpectPixel(grid.PointToPixel(CChartPoint(47.015625, -122.484375)), 103, 197);
    ExpectPixel(grid.PointToPixel(CChartPoint(47.0, -122.499)), 100, 200);
}

TEST(RasterRegistration, GridWithoutACellConvertsToOrigin)
{
    CRasterRegistrationList row;
    for (double longitude : {-123.0, -122.5, -122.0})
        row.Add(CRasterRegistration(int((longitude + 123) * 200), 50, CChartPoint(47.0, longitude)));
    ExpectPixel(row.PointToPixel(CChartPoint(47.0, -122.5)), 0, 0);
    const CChartPoint position = row.PixelToPoint({100, 50});
    EXPECT_EQ(position.GetLatitude(), 0.0);
    EXPECT_EQ(position.GetLongitude(), 0.0);
}

TEST(RasterRegistration, EasternLongitudesCompareWestOfTheDateLine)
{
    EXPECT_EQ(CRasterRegistration(0, 0, CChartPoint(10, 170.0)).GetPoint().GetLongitude(), -190.0);
    EXPECT_EQ(CRasterRegistration(0, 0, CChartPoint(10, 0.0)).GetPoint().GetLongitude(), 0.0);

    CRasterRegistrationList grid;
    grid.Add(CRasterRegistration(0, 0, CChartPoint(10, -175.0)));
    grid.Add(CRasterRegistration(0, 0, CChartPoint(11, 170.0)));
    const CChartRect bounds = grid.GetBounds();
    EXPECT_EQ(bounds.GetWest(), -190.0);
    EXPECT_EQ(bounds.GetEast(), -175.0);

    const CChartRect empty = CRasterRegistrationList().GetBounds();
    EXPECT_EQ(empty.GetWest(), 99999999);
    EXPECT_EQ(empty.GetEast(), -99999999);
    EXPECT_EQ(empty.GetNorth(), -99999999);
    EXPECT_EQ(empty.GetSouth(), 99999999);
}

// A grid across the date line, stored as the chart producer writes it:
// 179.5 E, 180 and 179.5 W, 200 pixels a degree. A position east of the
// line is the same place however its longitude is written.
TEST(RasterRegistration, PositionsEastOfTheDateLineFindTheirPixel)
{
    CRasterRegistrationList grid;
    for (double latitude : {53.0, 52.5, 52.0})
        for (double longitude : {179.5, 180.0, -179.5})
            grid.Add(CRasterRegistration(int((longitude > 0 ? longitude - 179.5 : longitude + 180.5) * 200),
                                         int((53 - latitude) * 200), CChartPoint(latitude, longitude)));
    const struct {
        double longitude;
        int x;
    } cases[] = {{179.75, 50}, {-180.25, 50}, {179.5, 0}, {-179.75, 150}, {180.0, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longitude);
        const SImagePoint pixel = grid.PointToPixel(CChartPoint(52.25, c.longitude));
        EXPECT_NEAR(pixel.x, c.x, 1);
        EXPECT_NEAR(pixel.y, 150, 1);
    }
}

} // namespace

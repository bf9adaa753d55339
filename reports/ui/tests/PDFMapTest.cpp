// Where the map pages look: the zoom level of each strip scale, the level
// that shows a whole leg, and the strip pages' centres along a leg.

#include "CoordSystem.h"
#include "PDFMap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A point the given pixels east and south of the start at the level.
CChartPoint Offset(const CChartPoint& start, int level, int east, int south)
{
    CCoordSystem world;
    world.SetZoomLevel(level, false);
    POINT pixel = world.PointToPixel(start);
    pixel.x += east;
    pixel.y += south;
    CChartPoint point;
    world.PixelToPoint(pixel, point);
    return point;
}

TEST(PDFMap, StripScalesAndOverviewLevels)
{
    for (const auto& [scale, level] : {std::pair{500, 4}, {250, 5}, {100, 6}, {50, 7}, {75, 0}})
        EXPECT_EQ(CPDFMap::StripScaleLevel(scale), level) << scale;
    const CChartPoint seattle(47.45, -122.31);
    EXPECT_EQ(CPDFMap::OverviewLevel({seattle}), 8) << "a point fits at every level";
    EXPECT_EQ(CPDFMap::OverviewLevel({CChartPoint(-60, -170), CChartPoint(70, 170)}), 1) << "the world";
    // 900 pixels across at level 6 fits there, not at level 7.
    EXPECT_EQ(CPDFMap::OverviewLevel({seattle, Offset(seattle, 6, 900, 0)}), 6);
}

TEST(PDFMap, StripPagesFollowTheLegEightHundredPixelsApart)
{
    const int level = 6;
    const CChartPoint start(40.0, -100.0);
    const struct {
        const char* leg;
        std::vector<CChartPoint> points;
        std::size_t pages;
    } cases[] = {
        {"one point", {start}, 1},
        {"all in view", {start, Offset(start, level, 400, 500), Offset(start, level, -450, 0)}, 1},
        {"2,000 pixels east", {start, Offset(start, level, 2000, 0)}, 3},
        {"2,000 pixels south then back", {start, Offset(start, level, 0, 2000), start}, 5},
        {"no points", {}, 0},
    };
    for (const auto& c : cases) {
        const auto centres = CPDFMap::StripCentres(c.points, level);
        EXPECT_EQ(centres.size(), c.pages) << c.leg;
        CCoordSystem world;
        world.SetZoomLevel(level, false);
        for (std::size_t i = 1; i < centres.size(); ++i) {
            const POINT from = world.PointToPixel(centres[i - 1]);
            const POINT to = world.PointToPixel(centres[i]);
            EXPECT_NEAR(std::hypot(to.x - from.x, to.y - from.y), CPDFMap::kStripStepPx, 3) << c.leg << " " << i;
        }
    }
}

} // namespace

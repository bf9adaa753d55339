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

// A leg across the date line (Adak to Shemya, some 360 nm west) is laid out
// as the same leg ten degrees further east: the short way round, not round
// the world, and every centre on the globe.
TEST(PDFMap, ALegAcrossTheDateLineRunsTheShortWayRound)
{
    const std::vector<CChartPoint> across = {CChartPoint(51.88, -176.65), CChartPoint(52.71, 174.11)};
    const std::vector<CChartPoint> east = {CChartPoint(51.88, -166.65), CChartPoint(52.71, -175.89)};
    const auto east10 = [](double longitude) { return std::remainder(longitude + 10, 360.0); };
    EXPECT_EQ(CPDFMap::OverviewLevel(across), CPDFMap::OverviewLevel(east));
    EXPECT_NEAR(east10(CPDFMap::OverviewCentre(across).GetLongitude()), CPDFMap::OverviewCentre(east).GetLongitude(),
                1e-6);
    for (int level : {4, 7}) {
        const auto centres = CPDFMap::StripCentres(across, level);
        const auto expected = CPDFMap::StripCentres(east, level);
        ASSERT_EQ(centres.size(), expected.size()) << "level " << level;
        for (std::size_t i = 0; i < centres.size(); ++i) {
            EXPECT_GE(centres[i].GetLongitude(), -180) << level << " " << i;
            EXPECT_LE(centres[i].GetLongitude(), 180) << level << " " << i;
            EXPECT_NEAR(east10(centres[i].GetLongitude()), expected[i].GetLongitude(), 0.01) << level << " " << i;
        }
    }
}

} // namespace

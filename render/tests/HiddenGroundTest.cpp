// The ground opaque tiles hide: a picture under them wholly, with a margin
// to spare, is hidden; one reaching a gap, a seam left open, an edge or
// beyond a turned tile is not.

#include "ChartCoordObject.h"
#include "ChartPoint.h"
#include "HiddenGround.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Corners = std::array<CChartPoint, 4>;

// North-west, north-east, south-west, south-east of a box of degrees.
Corners Box(double north, double west, double south, double east)
{
    return {CChartPoint(north, west), CChartPoint(north, east), CChartPoint(south, west), CChartPoint(south, east)};
}

} // namespace

TEST(HiddenGround, AQuadIsHiddenOnlyWhollyUnderTheOpaqueOnesWithTheMarginToSpare)
{
    // Ten pixels a degree.
    const CChartCoordObject mapping(CChartRect(-180, 180, 90, -90), RECT{0, 0, 3600, 1800});
    // A square turned by 45 degrees about (0, 0), its corners 20 degrees out.
    const Corners diamond{CChartPoint(20, 0), CChartPoint(0, 20), CChartPoint(0, -20), CChartPoint(-20, 0)};
    std::vector<Corners> grid;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            grid.push_back(Box(20 - 10 * row, -20 + 10 * column, 10 - 10 * row, -10 + 10 * column));
    const struct {
        const char* what;
        std::vector<Corners> opaque;
        Corners tile;
        bool hidden;
    } cases[] = {
        {"no opaque tile", {}, Box(5, -5, -5, 5), false},
        {"inside one", {Box(10, -10, -10, 10)}, Box(5, -5, -5, 5), true},
        {"reaching its edge", {Box(10, -10, -10, 10)}, Box(10, -5, 0, 5), false},
        {"within the margin of its edge", {Box(10, -10, -10, 10)}, Box(9.9, -5, 0, 5), false},
        {"just past the margin", {Box(10, -10, -10, 10)}, Box(9.7, -5, 0, 5), true},
        {"across the seam of two", {Box(10, -10, -10, 0), Box(10, 0, -10, 10)}, Box(5, -5, -5, 5), true},
        {"across a pixel's gap between two", {Box(10, -10, -10, -0.1), Box(10, 0, -10, 10)}, Box(5, -5, -5, 5),
         false},
        {"across the seams of a grid", grid, Box(15, -15, -15, 15), true},
        {"a grid short of one tile", std::vector<Corners>(grid.begin(), grid.end() - 1), Box(15, -15, -15, 15), false},
        {"inside a turned one", {diamond}, Box(3, -3, -3, 3), true},
        {"past a turned one's side", {diamond}, Box(12, -10, 8, -4), false},
        {"under one folded over itself", {Corners{CChartPoint(10, 10), CChartPoint(10, -10), CChartPoint(-10, -10),
                                                  CChartPoint(-10, 10)}},
         Box(5, -5, -5, 5), false},
    };
    for (const auto& c : cases) {
        CHiddenGround ground(&mapping);
        for (const Corners& quad : c.opaque)
            ground.AddOpaqueQuad(quad.data());
        EXPECT_EQ(ground.Hides(c.tile.data()), c.hidden) << c.what;
    }
    // Without a mapping nothing is hidden.
    CHiddenGround unmapped(nullptr);
    const Corners all = Box(80, -170, -80, 170);
    unmapped.AddOpaqueQuad(all.data());
    EXPECT_FALSE(unmapped.Hides(Box(5, -5, -5, 5).data()));
}

#include "AirwayRouter.h"
#include "RouterFixture.h"

#include "ChartPoint.h"
#include "Router.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Around 40N: east of S a line by A to X; west of S two ways to Q, the
// shorter by P, the longer by R; far off, a segment of the high class.
const CChartPoint S(40, 40), A(40, 40.5), X(40, 41), P(40.3, 39.6), Q(40, 39), R(39.5, 39.5), H1(45, 45), H2(45, 46);

std::vector<SAirwaySegmentSource> Segments()
{
    return {AirwaySegment("V040", 1, 40, 40, 40, 40.5),     AirwaySegment("V040", 1, 40, 40.5, 40, 41),
            AirwaySegment("V041", 1, 40, 40, 40.3, 39.6),   AirwaySegment("V041", 1, 40.3, 39.6, 40, 39),
            AirwaySegment("V042", 1, 40, 40, 39.5, 39.5),   AirwaySegment("V042", 1, 39.5, 39.5, 40, 39),
            AirwaySegment("J040", 2, 45, 45, 45, 46)};
}

using AirwayRouterTest = RouterTest;

TEST_F(AirwayRouterTest, OneSearchFindsEachTargetsShortestWay)
{
    Install("", "", Segments());
    const auto points = [this](const std::vector<int>& way) {
        std::vector<CChartPoint> out;
        for (const int point : way)
            out.push_back(airways->GetGraphPoint(point));
        return out;
    };
    // The targets: either side of the start, the start itself, points of
    // another class and of no airway, and one of them again.
    const std::vector<CChartPoint> targets = {X, Q, S, H1, CChartPoint(41, 41), X};
    CAirwayRouter router(airways.get());
    const std::vector<std::vector<int>> ways = router.FindGraphPaths(S, targets, CRouter::kLowClass, CRouter::kNoAltitude);
    ASSERT_EQ(ways.size(), targets.size());
    EXPECT_EQ(points(ways[0]), (std::vector<CChartPoint>{S, A, X}));
    EXPECT_EQ(points(ways[1]), (std::vector<CChartPoint>{S, P, Q}));
    EXPECT_EQ(points(ways[2]), (std::vector<CChartPoint>{S}));
    EXPECT_TRUE(ways[3].empty());
    EXPECT_TRUE(ways[4].empty());
    EXPECT_EQ(ways[5], ways[0]);
    // Each as a search of its own finds it.
    for (size_t t = 0; t < targets.size(); ++t)
        EXPECT_EQ(router.FindGraphPath(S, targets[t], CRouter::kLowClass, CRouter::kNoAltitude), ways[t]) << t;
    EXPECT_EQ(points(router.FindGraphPaths(H1, {H2, S}, CRouter::kHighClass, CRouter::kNoAltitude).front()),
              (std::vector<CChartPoint>{H1, H2}));
    router.DeleteAll();
}

} // namespace

#include "AirwayRouter.h"
#include "RouterFixture.h"

#include "ChartPoint.h"
#include "Router.h"
#include "WashingtonLists.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <queue>
#include <random>
#include <vector>

namespace {

// Around 40N: east of S a line by A to X; west of S two ways to Q, the
// shorter by P, the longer by R; far off, a segment of the high class.
const CChartPoint S(40, 40), A(40, 40.5), X(40, 41), P(40.3, 39.6), Q(40, 39), R(39.5, 39.5), H1(45, 45), H2(45, 46);

std::vector<SAirwaySegmentSource> CrossingAirways()
{
    return {AirwaySegment("V040", 1, 40, 40, 40, 40.5),     AirwaySegment("V040", 1, 40, 40.5, 40, 41),
            AirwaySegment("V041", 1, 40, 40, 40.3, 39.6),   AirwaySegment("V041", 1, 40.3, 39.6, 40, 39),
            AirwaySegment("V042", 1, 40, 40, 39.5, 39.5),   AirwaySegment("V042", 1, 39.5, 39.5, 40, 39),
            AirwaySegment("J040", 2, 45, 45, 45, 46)};
}

using AirwayRouterTest = RouterTest;

TEST_F(AirwayRouterTest, OneSearchFindsEachTargetsShortestWay)
{
    Install("", "", CrossingAirways());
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

// A way S - M - T that bends north, far longer than the straight line from
// S to T; short dead ends K from S toward T; long arms from the three to the
// graph's far points (its landmarks), W behind S and E beyond T among them.
// W reaches every K through S, so its bound ties each K with the way to T,
// and the straight line, short from K to T, tells them apart no better.
TEST_F(AirwayRouterTest, TheSearchOpensNoPointThatOnlyTiesWithTheWay)
{
    std::vector<SAirwaySegmentSource> segments = {
        AirwaySegment("V050", 1, 40, 31, 42, 32), AirwaySegment("V050", 1, 42, 32, 40, 33),
        AirwaySegment("V051", 1, 40, 25, 40, 31), AirwaySegment("V052", 1, 40, 33, 40, 39),
        AirwaySegment("V053", 1, 42, 32, 48, 32), AirwaySegment("V054", 1, 42, 32, 36, 32),
        AirwaySegment("V055", 1, 40, 33, 45, 38), AirwaySegment("V056", 1, 40, 33, 35, 38)};
    for (int k = 1; k <= 4; ++k)
        segments.push_back(AirwaySegment("V057", 1, 40, 31, 40 - 0.1 * k, 31.2));
    Install("", "", segments);

    CAirwayRouter router(airways.get());
    const std::vector<int> way = router.FindGraphPath({40, 31}, {40, 33}, CRouter::kLowClass, CRouter::kNoAltitude);
    ASSERT_EQ(way.size(), 3u);
    EXPECT_EQ(airways->GetGraphPoint(way[1]), CChartPoint(42, 32));
    // S and M, no K.
    EXPECT_EQ(router.GetOpenedCount(), 2);
}

// Two ways of the same length, mirrored across the equator: the first
// listed is kept, whichever way round the segments are written.
TEST_F(AirwayRouterTest, OfTwoWaysOfEqualLengthTheFirstListedIsKept)
{
    for (const double first : {1.0, -1.0}) {
        Install("", "", {AirwaySegment("V070", 1, 0, 0, first, 1), AirwaySegment("V070", 1, first, 1, 0, 2),
                         AirwaySegment("V071", 1, 0, 0, -first, 1), AirwaySegment("V071", 1, -first, 1, 0, 2)});
        CAirwayRouter router(airways.get());
        const std::vector<int> way = router.FindGraphPath({0, 0}, {0, 2}, CRouter::kLowClass, CRouter::kNoAltitude);
        ASSERT_EQ(way.size(), 3u);
        EXPECT_EQ(airways->GetGraphPoint(way[1]), CChartPoint(first, 1));
    }
}

// A target the start's part of the graph does not reach: the landmarks know
// it, so the search opens nothing; a target the altitude cuts off is still
// searched for over what the altitude leaves.
TEST_F(AirwayRouterTest, ATargetOutOfReachIsNotSearchedFor)
{
    Install("", "", {AirwaySegment("V060", 1, 41, 50, 41, 51), AirwaySegment("V060", 1, 41, 51, 41, 52, 9000),
                     AirwaySegment("V061", 1, 43, 50, 43, 51)});
    CAirwayRouter router(airways.get());

    EXPECT_TRUE(router.FindGraphPath({41, 50}, {43, 51}, CRouter::kLowClass, CRouter::kNoAltitude).empty());
    EXPECT_EQ(router.GetOpenedCount(), 0);
    EXPECT_TRUE(router.FindGraphPath({41, 50}, {41, 52}, CRouter::kLowClass, 5000).empty());
    EXPECT_EQ(router.GetOpenedCount(), 2);
    EXPECT_EQ(router.FindGraphPath({41, 50}, {41, 52}, CRouter::kLowClass, 9000).size(), 3u);
}

// The length of a shortest way over the graph by a textbook Dijkstra; -1
// when there is none.
double PlainShortestNm(const CAirwayList& airways, int from, int to, int classFlag, int altitudeFt)
{
    std::vector<double> best(size_t(airways.GetGraphPointCount()), std::numeric_limits<double>::infinity());
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    best[size_t(from)] = 0;
    open.push({0, from});
    while (!open.empty()) {
        const auto [costNm, point] = open.top();
        open.pop();
        if (point == to)
            return costNm;
        if (costNm > best[size_t(point)])
            continue;
        for (const SAirwayEdge& edge : airways.GetGraphEdges(point, classFlag)) {
            const double nextNm = costNm + edge.lengthNm;
            if (CAirwayList::EdgeAllows(edge, altitudeFt) && nextNm < best[size_t(edge.toPoint)]) {
                best[size_t(edge.toPoint)] = nextNm;
                open.push({nextNm, edge.toPoint});
            }
        }
    }
    return -1;
}

// The length of a way as the graph's edges give it; infinite when two of its
// points are not joined by an edge the altitude allows.
double WayNm(const CAirwayList& airways, const std::vector<int>& way, int classFlag, int altitudeFt)
{
    double totalNm = 0;
    for (size_t i = 1; i < way.size(); ++i) {
        double legNm = std::numeric_limits<double>::infinity();
        for (const SAirwayEdge& edge : airways.GetGraphEdges(way[i - 1], classFlag))
            if (edge.toPoint == way[i] && CAirwayList::EdgeAllows(edge, altitudeFt))
                legNm = std::min(legNm, edge.lengthNm);
        totalNm += legNm;
    }
    return totalNm;
}

// One router asked again and again over the Washington airways, for pairs of
// points of both classes, with and without an altitude, some with no way and
// some from a point to itself: each way is as short as a plain Dijkstra's,
// and a router of its own and a search for several targets at once find the
// same ways.
TEST(AirwayRouterWashington, AReusedRouterFindsAShortestWayForEveryPair)
{
    const WashingtonLists lists;
    const CAirwayList& airways = lists.airways;
    const int pointCount = airways.GetGraphPointCount();
    ASSERT_GT(pointCount, 1000);
    CAirwayRouter reused(&airways);
    std::mt19937 random(17);
    int withWay = 0, withNone = 0;
    for (int i = 0; i < 400; ++i) {
        const int from = int(random() % unsigned(pointCount));
        const int to = i % 25 == 0 ? from : int(random() % unsigned(pointCount));
        const int classFlag = i % 3 == 0 ? CRouter::kHighClass : CRouter::kLowClass;
        const int altitudeFt = i % 4 == 0 ? 3000 + int(random() % 9000) : CRouter::kNoAltitude;
        const CChartPoint start = airways.GetGraphPoint(from), target = airways.GetGraphPoint(to);
        SCOPED_TRACE(testing::Message() << from << " to " << to << ", class " << classFlag << ", " << altitudeFt);

        const std::vector<int> way = reused.FindGraphPath(start, target, classFlag, altitudeFt);
        const double shortestNm = PlainShortestNm(airways, from, to, classFlag, altitudeFt);
        if (shortestNm < 0) {
            EXPECT_TRUE(way.empty());
            ++withNone;
            continue;
        }
        ++withWay;
        ASSERT_FALSE(way.empty());
        EXPECT_EQ(way.front(), from);
        EXPECT_EQ(way.back(), to);
        EXPECT_NEAR(WayNm(airways, way, classFlag, altitudeFt), shortestNm, 1e-6);
        if (i % 5 == 0) {
            CAirwayRouter fresh(&airways);
            EXPECT_EQ(fresh.FindGraphPath(start, target, classFlag, altitudeFt), way);
            const CChartPoint other = airways.GetGraphPoint(int(random() % unsigned(pointCount)));
            const std::vector<std::vector<int>> ways =
                reused.FindGraphPaths(start, {other, target, start}, classFlag, altitudeFt);
            EXPECT_EQ(ways[1], way);
            EXPECT_EQ(ways[2], std::vector<int>{from});
        }
    }
    // Both kinds of pair were asked.
    EXPECT_GT(withWay, 100);
    EXPECT_GT(withNone, 20);
}

} // namespace

#include "AirwayLandmarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

namespace {

constexpr double kUnreached = std::numeric_limits<double>::infinity();

// A graph of a few points as adjacency arrays, with every shortest way
// worked out by trying every point as a stop.
struct SSmallGraph {
    explicit SSmallGraph(int points, const std::vector<std::tuple<int, int, double>>& segments)
        : way(size_t(points), std::vector<double>(size_t(points), kUnreached))
    {
        firstEdges.assign(size_t(points) + 1, 0);
        for (const auto& [from, to, lengthNm] : segments)
            ++firstEdges[size_t(from) + 1];
        for (size_t p = 1; p < firstEdges.size(); ++p)
            firstEdges[p] += firstEdges[p - 1];
        edges.resize(segments.size());
        std::vector<std::int32_t> next(firstEdges.begin(), firstEdges.end() - 1);
        for (const auto& [from, to, lengthNm] : segments) {
            edges[size_t(next[size_t(from)]++)] = {to, 0, lengthNm};
            way[size_t(from)][size_t(to)] = std::min(way[size_t(from)][size_t(to)], lengthNm);
        }
        for (int p = 0; p < points; ++p)
            way[size_t(p)][size_t(p)] = 0;
        for (int via = 0; via < points; ++via)
            for (auto& from : way)
                for (int to = 0; to < points; ++to)
                    from[size_t(to)] = std::min(from[size_t(to)], from[size_t(via)] + way[size_t(via)][size_t(to)]);
    }

    std::vector<std::int32_t> firstEdges;
    std::vector<SAirwayEdge> edges;
    std::vector<std::vector<double>> way;
};

// Both ways along each segment.
std::vector<std::tuple<int, int, double>> BothWays(const std::vector<std::tuple<int, int, double>>& segments)
{
    std::vector<std::tuple<int, int, double>> out;
    for (const auto& [from, to, lengthNm] : segments) {
        out.emplace_back(from, to, lengthNm);
        out.emplace_back(to, from, lengthNm);
    }
    return out;
}

void ExpectBoundsBelowEveryWay(const SSmallGraph& graph, const CAirwayLandmarks& landmarks)
{
    for (size_t from = 0; from < graph.way.size(); ++from)
        for (size_t to = 0; to < graph.way.size(); ++to)
            EXPECT_LE(landmarks.LowerBoundNm(int(from), int(to)), graph.way[from][to]) << from << " to " << to;
}

TEST(AirwayLandmarks, BoundsNeverExceedTheWayAndMatchItAlongALine)
{
    // A line 0 - 1 - ... - 7 whose ends are the landmarks to find, a ring
    // beside it and a one-way spur off it.
    const SSmallGraph graph(12, [] {
        auto segments = BothWays({{0, 1, 12.5}, {1, 2, 40}, {2, 3, 7.25}, {3, 4, 100}, {4, 5, 3}, {5, 6, 61},
                                  {6, 7, 9}, {8, 9, 5}, {9, 10, 5}, {10, 8, 20}});
        segments.emplace_back(7, 11, 30);
        return segments;
    }());
    CAirwayLandmarks landmarks;
    landmarks.Build(graph.firstEdges, graph.edges);

    EXPECT_GE(landmarks.GetLandmarkCount(), 2);
    // The spur cannot be flown back: no bound from the landmarks' ways back.
    EXPECT_FALSE(landmarks.IsTwoWay());
    ExpectBoundsBelowEveryWay(graph, landmarks);
    // Along the line the bound is the way itself, exactly.
    EXPECT_EQ(landmarks.LowerBoundNm(0, 7), graph.way[0][7]);
    EXPECT_EQ(landmarks.LowerBoundNm(6, 1), graph.way[6][1]);
}

TEST(AirwayLandmarks, OnATwoWayGraphTheWayBackFromALandmarkBoundsTheWayToIt)
{
    // A star: centre 0, thirteen arms of 100 to 64 nm to points 1 to 13,
    // more than there are landmarks, and a short one to point 14, which no
    // landmark lies behind. Only the way back from landmark 1 tells how far
    // point 14 is from it; with a one-way segment elsewhere that way back is
    // not taken.
    std::vector<std::tuple<int, int, double>> arms;
    for (int arm = 1; arm <= 13; ++arm)
        arms.emplace_back(0, arm, 103 - 3 * arm);
    arms.emplace_back(0, 14, 1.5);
    const SSmallGraph twoWay(16, BothWays(arms));
    auto oneWay = BothWays(arms);
    oneWay.emplace_back(14, 15, 1);
    const SSmallGraph withOneWay(16, oneWay);

    for (const SSmallGraph* graph : {&twoWay, &withOneWay}) {
        CAirwayLandmarks landmarks;
        landmarks.Build(graph->firstEdges, graph->edges);
        EXPECT_EQ(landmarks.IsTwoWay(), graph == &twoWay);
        ExpectBoundsBelowEveryWay(*graph, landmarks);
        if (graph == &twoWay)
            EXPECT_EQ(landmarks.LowerBoundNm(14, 1), 101.5);
        else
            EXPECT_LT(landmarks.LowerBoundNm(14, 1), 101.5);
    }
}

TEST(AirwayLandmarks, BetweenAnyTwoEndsOfAWheelOfTwelveSpokesTheBoundIsTheWay)
{
    // Spokes of 300 to 245 nm from a hub, cities at their ends: a country
    // with twelve far corners. From a corner no landmark lies behind to a
    // corner none lies beyond, the landmarks bound only the difference of
    // the two spokes, and a search would open the whole country.
    std::vector<std::tuple<int, int, double>> spokes;
    for (int spoke = 1; spoke <= 12; ++spoke)
        spokes.emplace_back(0, spoke, 305 - 5 * spoke);
    const SSmallGraph wheel(13, BothWays(spokes));
    CAirwayLandmarks landmarks;
    landmarks.Build(wheel.firstEdges, wheel.edges);

    ExpectBoundsBelowEveryWay(wheel, landmarks);
    for (int from = 1; from <= 12; ++from)
        for (int to = 1; to <= 12; ++to)
            EXPECT_EQ(landmarks.LowerBoundNm(from, to), wheel.way[size_t(from)][size_t(to)]) << from << " to " << to;
}

TEST(AirwayLandmarks, AGraphWithoutSegmentsBoundsNothing)
{
    const SSmallGraph graph(3, {});
    CAirwayLandmarks landmarks;
    landmarks.Build(graph.firstEdges, graph.edges);

    EXPECT_EQ(landmarks.GetLandmarkCount(), 0);
    EXPECT_EQ(landmarks.LowerBoundNm(0, 2), 0);
}

} // namespace

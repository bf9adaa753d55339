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
    ExpectBoundsBelowEveryWay(graph, landmarks);
    // Along the line the bound is the way itself, less a rounding.
    EXPECT_NEAR(landmarks.LowerBoundNm(0, 7), graph.way[0][7], 0.02);
    EXPECT_NEAR(landmarks.LowerBoundNm(6, 1), graph.way[6][1], 0.02);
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

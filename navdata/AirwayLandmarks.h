#pragma once
// Lower bounds on the shortest way over an airway graph, from a few points
// far apart on it (landmarks) and the shortest way from each of them to every
// point, worked out once. No way from a point to the target is shorter than
// a landmark's way to the target less its way to the point, else the
// landmark's way through the point would be the shorter; across the country
// that bound is close to the real way where the straight line is not, so a
// path search guided by it opens far fewer points.
//
// The bound holds on any part of the graph too (a search that leaves out
// segments above an altitude only lengthens the ways).

#include "AirwayEdge.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

class CAirwayLandmarks {
public:
    // The graph as adjacency arrays: the edges leaving point p are
    // edges[firstEdges[p]] up to edges[firstEdges[p + 1]].
    void Build(std::span<const std::int32_t> firstEdges, std::span<const SAirwayEdge> edges);

    int GetLandmarkCount() const { return m_nLandmarks; }

    // Never more than the shortest way from the point to the target, nm;
    // infinite when the target cannot be reached from the point.
    double LowerBoundNm(int point, int target) const
    {
        if (!m_nLandmarks)
            return 0;
        const float* from = &m_distances[size_t(point) * size_t(m_nLandmarks)];
        const float* to = &m_distances[size_t(target) * size_t(m_nLandmarks)];
        float bound = 0;
        for (int l = 0; l < m_nLandmarks; ++l)
            bound = std::max(bound, to[l] - from[l]);   // NaN from two unreached points fails the comparison
        return bound > kRoundingNm ? double(bound) - kRoundingNm : 0;
    }

private:
    // More than the rounding of two distances to float across the globe.
    static constexpr double kRoundingNm = 0.01;

    int m_nLandmarks = 0;
    std::vector<float> m_distances;   // per point, its way from each landmark; infinite if unreached
};

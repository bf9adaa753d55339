#pragma once
// Lower bounds on the shortest way over an airway graph, from a few points
// far apart on it (landmarks) and the shortest way from each of them to every
// point, worked out once. No way from a point to the target is shorter than
// a landmark's way to the target less its way to the point, else the
// landmark's way through the point would be the shorter; across the country
// that bound is close to the real way where the straight line is not, so a
// path search guided by it opens far fewer points. Where every segment can
// be flown back at no greater length, the landmark's way to the point less
// its way to the target bounds the way too (flown back, it is the way from
// the target to the point): that bound is the tight one for points beyond
// the target as seen from the landmark.
//
// The segment lengths are whole grains (SAirwayEdge), so the ways and the
// bounds are exact: a bound along a landmark's shortest way equals the way,
// with no rounding taken off.
//
// The bound holds on any part of the graph too (a search that leaves out
// segments above an altitude only lengthens the ways).

#include "AirwayEdge.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

class CAirwayLandmarks {
public:
    // The graph as adjacency arrays: the edges leaving point p are
    // edges[firstEdges[p]] up to edges[firstEdges[p + 1]].
    void Build(std::span<const std::int32_t> firstEdges, std::span<const SAirwayEdge> edges);

    int GetLandmarkCount() const { return m_nLandmarks; }
    // Whether every segment has one back at no greater length, so that the
    // bound is taken both ways.
    bool IsTwoWay() const { return m_bTwoWay; }

    // Never more than the shortest way from the point to the target, nm;
    // infinite when the target cannot be reached from the point.
    double LowerBoundNm(int point, int target) const
    {
        if (!m_nLandmarks)
            return 0;
        const double* from = &m_distances[size_t(point) * size_t(m_nLandmarks)];
        const double* to = &m_distances[size_t(target) * size_t(m_nLandmarks)];
        // NaN from two points a landmark does not reach fails the comparisons.
        double bound = 0;
        if (m_bTwoWay)
            for (int l = 0; l < m_nLandmarks; ++l)
                bound = std::max(bound, std::fabs(to[l] - from[l]));
        else
            for (int l = 0; l < m_nLandmarks; ++l)
                bound = std::max(bound, to[l] - from[l]);
        return bound;
    }

private:
    int m_nLandmarks = 0;
    bool m_bTwoWay = false;
    std::vector<double> m_distances;   // per point, its way from each landmark; infinite if unreached
};

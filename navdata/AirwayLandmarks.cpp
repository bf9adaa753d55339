#include "AirwayLandmarks.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Enough to bound a way across the country in any direction: with six, the
// corners of the country and two sides, a way from a city short of a corner
// (San Diego to Boston) had none close behind it or beyond.
constexpr int kMostLandmarks = 12;

constexpr double kUnreached = std::numeric_limits<double>::infinity();

// The points a search has reached but not yet left, by their way so far,
// least first: a four-ary heap that holds each point once and moves it up
// when a shorter way to it is found, rather than listing it again.
class COpenPoints {
public:
    explicit COpenPoints(size_t points) : m_slots(points, kNotOpen) {}

    bool IsEmpty() const { return m_heap.empty(); }

    // Opens the point with the way, or moves it up to the shorter way.
    void Lower(std::int32_t point, double wayNm)
    {
        size_t slot = m_slots[size_t(point)];
        if (slot == kNotOpen) {
            slot = m_heap.size();
            m_heap.push_back({wayNm, point});
        }
        while (slot > 0) {
            const size_t parent = (slot - 1) / 4;
            if (!(wayNm < m_heap[parent].wayNm))
                break;
            Place(slot, m_heap[parent]);
            slot = parent;
        }
        Place(slot, {wayNm, point});
    }

    // Takes the point of least way.
    std::pair<double, std::int32_t> Take()
    {
        const SEntry least = m_heap.front();
        m_slots[size_t(least.point)] = kNotOpen;
        const SEntry last = m_heap.back();
        m_heap.pop_back();
        if (!m_heap.empty()) {
            size_t slot = 0;
            for (;;) {
                const size_t first = slot * 4 + 1;
                if (first >= m_heap.size())
                    break;
                size_t least_child = first;
                for (size_t c = first + 1; c < std::min(first + 4, m_heap.size()); ++c)
                    if (m_heap[c].wayNm < m_heap[least_child].wayNm)
                        least_child = c;
                if (!(m_heap[least_child].wayNm < last.wayNm))
                    break;
                Place(slot, m_heap[least_child]);
                slot = least_child;
            }
            Place(slot, last);
        }
        return {least.wayNm, least.point};
    }

private:
    struct SEntry {
        double wayNm;
        std::int32_t point;
    };
    static constexpr size_t kNotOpen = ~size_t(0);

    void Place(size_t slot, const SEntry& entry)
    {
        m_heap[slot] = entry;
        m_slots[size_t(entry.point)] = slot;
    }

    std::vector<SEntry> m_heap;
    std::vector<size_t> m_slots;   // of each point in the heap
};

// The shortest way from the point to every point.
std::vector<double> WaysFrom(int from, std::span<const std::int32_t> firstEdges, std::span<const SAirwayEdge> edges)
{
    std::vector<double> way(firstEdges.size() - 1, kUnreached);
    COpenPoints open(way.size());
    way[size_t(from)] = 0;
    open.Lower(from, 0);
    while (!open.IsEmpty()) {
        const auto [lengthNm, point] = open.Take();
        for (int e = firstEdges[size_t(point)]; e < firstEdges[size_t(point) + 1]; ++e) {
            const SAirwayEdge& edge = edges[size_t(e)];
            if (lengthNm + edge.lengthNm < way[size_t(edge.toPoint)]) {
                way[size_t(edge.toPoint)] = lengthNm + edge.lengthNm;
                open.Lower(edge.toPoint, way[size_t(edge.toPoint)]);
            }
        }
    }
    return way;
}

// The point with the most segments leaving it: a start inside the bulk of
// the graph rather than on an island of it.
int BusiestPoint(std::span<const std::int32_t> firstEdges)
{
    int busiest = 0;
    for (size_t p = 1; p + 1 < firstEdges.size(); ++p)
        if (firstEdges[p + 1] - firstEdges[p] > firstEdges[size_t(busiest) + 1] - firstEdges[size_t(busiest)])
            busiest = int(p);
    return busiest;
}

// The reached point farthest by the given ways; -1 when no point is reached
// beyond the start.
int Farthest(const std::vector<double>& way)
{
    int farthest = -1;
    for (size_t p = 0; p < way.size(); ++p)
        if (way[p] > 0 && way[p] < kUnreached && (farthest < 0 || way[p] > way[size_t(farthest)]))
            farthest = int(p);
    return farthest;
}

// Whether every edge has one back from its far end at no greater length.
bool EveryEdgeHasOneBack(std::span<const std::int32_t> firstEdges, std::span<const SAirwayEdge> edges)
{
    for (size_t p = 0; p + 1 < firstEdges.size(); ++p) {
        for (int e = firstEdges[p]; e < firstEdges[p + 1]; ++e) {
            const SAirwayEdge& edge = edges[size_t(e)];
            const auto back = edges.begin() + firstEdges[size_t(edge.toPoint)];
            const auto end = edges.begin() + firstEdges[size_t(edge.toPoint) + 1];
            if (std::none_of(back, end, [&](const SAirwayEdge& other) {
                    return other.toPoint == std::int32_t(p) && other.lengthNm <= edge.lengthNm;
                }))
                return false;
        }
    }
    return true;
}

} // namespace

void CAirwayLandmarks::Build(std::span<const std::int32_t> firstEdges, std::span<const SAirwayEdge> edges)
{
    m_nLandmarks = 0;
    m_bTwoWay = false;
    m_distances.clear();
    if (firstEdges.size() < 2 || edges.empty())
        return;
    m_bTwoWay = EveryEdgeHasOneBack(firstEdges, edges);
    // Each landmark is the point farthest from those chosen before it, the
    // first the one farthest from the busiest point.
    std::vector<double> nearestLandmark = WaysFrom(BusiestPoint(firstEdges), firstEdges, edges);
    std::vector<std::vector<double>> ways;
    for (int landmark = Farthest(nearestLandmark); landmark >= 0 && int(ways.size()) < kMostLandmarks;
         landmark = Farthest(nearestLandmark)) {
        ways.push_back(WaysFrom(landmark, firstEdges, edges));
        for (size_t p = 0; p < nearestLandmark.size(); ++p)
            nearestLandmark[p] = std::min(nearestLandmark[p], ways.back()[p]);
    }
    m_nLandmarks = int(ways.size());
    const size_t points = firstEdges.size() - 1;
    m_distances.resize(points * ways.size());
    for (size_t p = 0; p < points; ++p)
        for (size_t l = 0; l < ways.size(); ++l)
            m_distances[p * ways.size() + l] = ways[l][p];
}

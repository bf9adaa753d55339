#pragma once
// The screen points of one airspace boundary, filled by the map renderer
// while it holds the airspace list's lock. It is allocated once with its list
// so that no drawing pass allocates, and it never takes more than its
// capacity: a longer boundary is thinned to fit.

#include <cstdint>
#include <functional>
#include <vector>

struct SDrawingPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

class CAirspaceDrawingBuffer {
public:
    static constexpr int kCapacity = 10000;

    CAirspaceDrawingBuffer() : m_points(kCapacity) {}

    int GetCapacity() const { return kCapacity; }
    // The points of the last Fill.
    int GetCount() const { return m_nCount; }
    const SDrawingPoint* GetPoints() const { return m_points.data(); }

    // Fills the buffer with toScreen (i) for the boundary points i of a
    // boundary of pointCount points, in order. A boundary longer than the
    // buffer gives evenly spaced points from its first to its last, so its
    // outline keeps its shape. Returns the number of points filled.
    int Fill(int pointCount, const std::function<SDrawingPoint(int index)>& toScreen);

private:
    std::vector<SDrawingPoint> m_points;
    int m_nCount = 0;
};

#pragma once
// The ground a build's opaque tiles hide wholly, in the pixels of the
// build's mapping, where frames draw each tile as the quad between its
// corners. A background picture lying under them with a margin to spare
// would never show, however a frame of this build or the next one at the
// same zoom rounds its corners: it need not be read.

#include <array>
#include <vector>

class CChartCoordObject;
class CChartPoint;

class CHiddenGround {
public:
    // Without a mapping nothing is hidden.
    explicit CHiddenGround(const CChartCoordObject* mapping) : m_mapping(mapping) {}

    // A tile drawn opaque everywhere between its corners: north-west,
    // north-east, south-west, south-east.
    void AddOpaqueQuad(const CChartPoint* corners);
    // Whether the quad between the corners (same order), with the margin
    // about it, lies wholly under the quads added.
    bool Hides(const CChartPoint* corners) const;

    // Frames of another build at the zoom round the corners elsewhere by a
    // pixel at most.
    static constexpr double kMarginPx = 2;

    struct SPoint {
        double x;
        double y;
    };
    // A convex polygon, counter-clockwise in a y-up sense (clockwise as the
    // pixels run down).
    using Polygon = std::vector<SPoint>;

private:
    struct SQuad {
        std::array<SPoint, 4> corners;
        SPoint low;
        SPoint high;
    };

    std::array<SPoint, 4> Project(const CChartPoint* corners) const;

    const CChartCoordObject* m_mapping;
    std::vector<SQuad> m_quads;
};

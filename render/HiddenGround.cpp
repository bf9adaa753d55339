#include "HiddenGround.h"

#include "ChartCoordObject.h"
#include "ChartPoint.h"

#include <algorithm>
#include <utility>

namespace {

using SPoint = CHiddenGround::SPoint;
using Polygon = CHiddenGround::Polygon;

// What is left of the ground once a quad is cut away is dropped where it is
// thinner than this: the seams of neighbouring tiles, which share corners,
// leave slivers of rounding only.
constexpr double kNegligibleAreaPx = 1e-6;

// Positive where p lies left of the line from a to b, as the polygons turn.
double Side(SPoint a, SPoint b, SPoint p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

double Area(const Polygon& polygon)
{
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SPoint& a = polygon[i];
        const SPoint& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// The polygon cut along the line from a to b: the part left of it, and the part right of it.
std::pair<Polygon, Polygon> Split(const Polygon& polygon, SPoint a, SPoint b)
{
    Polygon left;
    Polygon right;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SPoint& p = polygon[i];
        const SPoint& q = polygon[(i + 1) % polygon.size()];
        const double sideP = Side(a, b, p);
        const double sideQ = Side(a, b, q);
        if (sideP >= 0)
            left.push_back(p);
        if (sideP <= 0)
            right.push_back(p);
        if ((sideP > 0 && sideQ < 0) || (sideP < 0 && sideQ > 0)) {
            const double t = sideP / (sideP - sideQ);
            const SPoint crossing{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
            left.push_back(crossing);
            right.push_back(crossing);
        }
    }
    return {std::move(left), std::move(right)};
}

bool Convex(const std::array<SPoint, 4>& quad)
{
    for (std::size_t i = 0; i < quad.size(); ++i)
        if (Side(quad[i], quad[(i + 1) % 4], quad[(i + 2) % 4]) <= 0)
            return false;
    return true;
}

} // namespace

std::array<SPoint, 4> CHiddenGround::Project(const CChartPoint* corners) const
{
    // Around the quad: north-west, north-east, south-east, south-west.
    std::array<SPoint, 4> quad;
    const int order[] = {0, 1, 3, 2};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const POINT pixel = m_mapping->PointToPixel(corners[order[i]]);
        quad[i] = {static_cast<double>(pixel.x), static_cast<double>(pixel.y)};
    }
    return quad;
}

void CHiddenGround::AddOpaqueQuad(const CChartPoint* corners)
{
    if (!m_mapping)
        return;
    SQuad quad{Project(corners), {}, {}};
    if (Area(Polygon(quad.corners.begin(), quad.corners.end())) < 0)
        std::reverse(quad.corners.begin(), quad.corners.end());
    // A quad folded over itself or flat covers none of what it seems to.
    if (!Convex(quad.corners))
        return;
    quad.low = quad.high = quad.corners[0];
    for (const SPoint& p : quad.corners) {
        quad.low = {std::min(quad.low.x, p.x), std::min(quad.low.y, p.y)};
        quad.high = {std::max(quad.high.x, p.x), std::max(quad.high.y, p.y)};
    }
    m_quads.push_back(quad);
}

bool CHiddenGround::Hides(const CChartPoint* corners) const
{
    if (m_quads.empty())
        return false;
    const std::array<SPoint, 4> quad = Project(corners);
    SPoint low = quad[0];
    SPoint high = quad[0];
    for (const SPoint& p : quad) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    low = {low.x - kMarginPx, low.y - kMarginPx};
    high = {high.x + kMarginPx, high.y + kMarginPx};
    // What no quad has covered yet, in convex pieces.
    std::vector<Polygon> open{{low, {high.x, low.y}, high, {low.x, high.y}}};
    for (const SQuad& cover : m_quads) {
        if (cover.high.x <= low.x || cover.low.x >= high.x || cover.high.y <= low.y || cover.low.y >= high.y)
            continue;
        std::vector<Polygon> left;
        for (Polygon& piece : open) {
            // Whatever lies beyond one of the quad's sides stays open; the
            // rest is under the quad.
            for (std::size_t i = 0; i < cover.corners.size() && piece.size() >= 3; ++i) {
                auto [inside, outside] = Split(piece, cover.corners[i], cover.corners[(i + 1) % 4]);
                if (outside.size() >= 3 && Area(outside) > kNegligibleAreaPx)
                    left.push_back(std::move(outside));
                piece = std::move(inside);
            }
        }
        open = std::move(left);
        if (open.empty())
            return true;
    }
    return false;
}

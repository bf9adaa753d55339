#include "MapViewRules.h"

#include "CoordSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

CChartRect WorldScrollBox()
{
    return CChartRect(-180.0, -30.0, 90.0, 0.0);
}

RECT WorldScrollBoxPixels(const CCoordSystem& system)
{
    RECT pixels{0, 0, 0, 0};
    system.ChartRectToPixelRect(WorldScrollBox(), pixels);
    return pixels;
}

int ScrolledPosition(int code, int position, int trackPosition)
{
    switch (code) {
    case kScrollLineUp:
        return position - kScrollLineStep;
    case kScrollLineDown:
        return position + kScrollLineStep;
    case kScrollPageUp:
        return position - kScrollPageStep;
    case kScrollPageDown:
        return position + kScrollPageStep;
    case kScrollThumbPosition:
    case kScrollThumbTrack:
        return trackPosition;
    default:
        return position;
    }
}

bool ScrollCodeEndsDrag(int code)
{
    return code == kScrollThumbPosition || code == kScrollEnd;
}

bool KeepInView(POINT windowPoint, const RECT& client, POINT& pixel)
{
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (windowPoint.x < client.left + width / 16)
        pixel.x -= width / 3;
    else if (windowPoint.x > client.right - width / 16)
        pixel.x += width / 3;
    else if (windowPoint.y < client.top + height / 16)
        pixel.y -= height / 3;
    else if (windowPoint.y > client.bottom - height / 16)
        pixel.y += height / 3;
    else
        return false;
    return true;
}

int NextBlinkPhase(int phase)
{
    phase -= 20;
    return phase < 0 ? kBlinkFirstPhase : phase;
}

bool BlinkExpired(long long startSeconds, long long nowSeconds)
{
    return nowSeconds - startSeconds > 30;
}

std::array<POINT, 4> QuarterOffsets(SIZE size)
{
    const int halfWidth = size.cx / 2;
    const int halfHeight = size.cy / 2;
    return {POINT{0, 0}, POINT{halfWidth, 0}, POINT{0, halfHeight}, POINT{halfWidth, halfHeight}};
}

namespace {

SIZE BoxPixelSize(const CChartRect& box, int level)
{
    CCoordSystem system;
    system.SetZoomLevel(level, false);
    RECT pixels{0, 0, 0, 0};
    system.ChartRectToPixelRect(box, pixels);
    return {pixels.right - pixels.left, pixels.bottom - pixels.top};
}

} // namespace

int FitLevelForBox(const CChartRect& box, SIZE client, int highestLevel)
{
    int best = 1;
    for (int level = 2; level <= highestLevel; ++level) {
        const SIZE size = BoxPixelSize(box, level);
        if (size.cx >= client.cx || size.cy >= client.cy)
            break;
        best = level;
    }
    return best;
}

int ZoomBoxLevel(double latitudeSpan, double longitudeSpan, SIZE client, int currentLevel, int highestLevel)
{
    CCoordSystem system;
    for (int level = highestLevel; level > currentLevel; --level) {
        system.SetZoomLevel(level, false);
        const POINT span = system.PointToPixel(CChartPoint(latitudeSpan, longitudeSpan));
        const POINT origin = system.PointToPixel(CChartPoint(0, 0));
        const int width = span.x - origin.x;
        const int height = origin.y - span.y;
        if (width < client.cx && height < client.cy)
            return level;
    }
    return currentLevel;
}

bool IsWithinGrab(POINT d)
{
    return d.x >= -kGrabReachPx && d.x <= kGrabReachPx && d.y >= -kGrabReachPx && d.y <= kGrabReachPx;
}

std::array<POINT, 4> SegmentBand(POINT from, POINT to)
{
    int ox = 3;
    int oy = 0;
    if (from.x != to.x) {
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const double a = std::atan(std::fabs(dy) / std::fabs(dx));
        const int sideways = static_cast<int>(3 * std::sin(a));
        ox = (dx > 0) == (dy > 0) && dx != 0 && dy != 0 ? -sideways : sideways;
        oy = static_cast<int>(3 * std::cos(a));
    }
    return {POINT{from.x + ox, from.y + oy}, POINT{from.x - ox, from.y - oy}, POINT{to.x - ox, to.y - oy},
            POINT{to.x + ox, to.y + oy}};
}

namespace {

// Even-odd rule, as the band's region is filled.
bool PolygonContains(const std::array<POINT, 4>& polygon, double x, double y)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const POINT& a = polygon[i];
        const POINT& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / static_cast<double>(b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

long long Cross(POINT o, POINT a, POINT b)
{
    return static_cast<long long>(a.x - o.x) * (b.y - o.y) - static_cast<long long>(a.y - o.y) * (b.x - o.x);
}

bool OnSegment(POINT a, POINT b, POINT p)
{
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y
        && p.y <= std::max(a.y, b.y);
}

bool SegmentsCross(POINT a, POINT b, POINT c, POINT d)
{
    const long long d1 = Cross(c, d, a);
    const long long d2 = Cross(c, d, b);
    const long long d3 = Cross(a, b, c);
    const long long d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) || (d3 == 0 && OnSegment(a, b, c))
        || (d4 == 0 && OnSegment(a, b, d));
}

} // namespace

bool SquareTouchesBand(POINT centre, const std::array<POINT, 4>& band)
{
    const RECT square{centre.x - 5, centre.y - 5, centre.x + 5, centre.y + 5};
    const std::array<POINT, 4> corners{POINT{square.left, square.top}, POINT{square.right, square.top},
                                       POINT{square.right, square.bottom}, POINT{square.left, square.bottom}};
    for (const POINT& corner : corners)
        if (PolygonContains(band, corner.x, corner.y))
            return true;
    for (const POINT& vertex : band)
        if (vertex.x >= square.left && vertex.x < square.right && vertex.y >= square.top && vertex.y < square.bottom)
            return true;
    for (std::size_t i = 0; i < band.size(); ++i)
        for (std::size_t k = 0; k < corners.size(); ++k)
            if (SegmentsCross(band[i], band[(i + 1) % band.size()], corners[k], corners[(k + 1) % corners.size()]))
                return true;
    return false;
}

std::string RulerText(double trueCourseDeg, int variationDeg, double distanceNm)
{
    double bearing = trueCourseDeg - variationDeg;
    if (bearing < 0)
        bearing += 360;
    else if (bearing >= 360)
        bearing -= 360;
    char text[64];
    std::snprintf(text, sizeof text, variationDeg == 0 ? "%.1f\xB0T %.1f" : "%.1f\xB0M %.1f", bearing, distanceNm);
    return text;
}

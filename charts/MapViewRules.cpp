/*
 * Holds the arithmetic behind the map window: scrolling, keeping a point in view, blinking,
 * choosing a zoom level, hit-testing a line and labelling the ruler. The functions keep no state
 * between calls; the caller passes in positions, sizes and levels and applies the result.
 * SegmentBand makes the shape that SquareTouchesBand tests.
 */
#include "MapViewRules.h"

#include "CoordSystem.h"
#include "GreatCircle.h"
#include "PolygonContains.h"

#include <cmath>
#include <cstdio>

CChartRect WorldScrollBox()
{
    return CChartRect(-420.0, 0.0, 90.0, 0.0);
}

CChartPoint WithinScrollBoxTurn(const CChartPoint& point)
{
    return WithinHalfATurnOf(point, WorldScrollBox().GetCenter().GetLongitude());
}

RECT WorldScrollBoxPixels(const CCoordSystem& system)
{
    RECT pixels{0, 0, 0, 0};
    system.ChartRectToPixelRect(WorldScrollBox(), pixels);
    return pixels;
}

int ScrolledPosition(int code, int position, int trackPosition)
{
    // Line and page steps are relative to position and are not limited to the bar's range here.
    switch (code) {
    case kScrollLineUp:
        return position - kScrollLineStep;
    case kScrollLineDown:
        return position + kScrollLineStep;
    case kScrollPageUp:
        return position - kScrollPageStep;
    case kScrollPageDown:
        return position + kScrollPageStep;
    // The bar's "edge" entries have taken the thumb to its end already.
    case kScrollThumbPosition:
    case kScrollThumbTrack:
    case kScrollTop:
    case kScrollBottom:
        return trackPosition;
    default:
        return position;
    }
}

bool ScrollCodeEndsDrag(int code)
{
    return code == kScrollThumbPosition || code == kScrollEnd;
}

// Shifts pixel by a third of the client size once windowPoint is within a sixteenth of an edge: in
// a client 1600 wide, x = 50 lies inside the margin of 100 and moves pixel.x by -533. The tests
// form one chain, sideways first, so a point in a corner gets only the horizontal shift from this
// call.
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
    // Zero is still a phase: 20 gives 0, and only the next step starts over.
    phase -= 20;
    return phase < 0 ? kBlinkFirstPhase : phase;
}

bool BlinkExpired(long long startSeconds, long long nowSeconds)
{
    // Exactly 30 seconds has not expired yet; 31 has.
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

// Climbs until the box reaches the client size in either direction and answers the level before
// that, which relies on the box growing with the level. Level 1 is never measured, so it is the
// answer even when the box does not fit there.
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
    // Going down from the top makes the first fit the closest view. Levels at or below the current
    // one are not tried, so the result never zooms out.
    for (int level = highestLevel; level > currentLevel; --level) {
        system.SetZoomLevel(level, false);
        const POINT span = system.PointToPixel(CChartPoint(latitudeSpan, longitudeSpan));
        const POINT origin = system.PointToPixel(CChartPoint(0, 0));
        const int width = span.x - origin.x;
        // Pixel y grows downwards while latitude grows upwards, hence the swapped order.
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
    // A vertical segment keeps the plain sideways offset, which also avoids dividing by zero
    // below.
    if (from.x != to.x) {
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const double a = std::atan(std::fabs(dy) / std::fabs(dx));
        const int sideways = static_cast<int>(3 * std::sin(a));
        // The offset must stand at right angles to the segment, so its x part is negative when dx
        // and dy have the same sign. From (0,0) to (10,10) both parts truncate from 2.12 to 2,
        // giving the offset (-2,2).
        ox = (dx > 0) == (dy > 0) && dx != 0 && dy != 0 ? -sideways : sideways;
        oy = static_cast<int>(3 * std::cos(a));
    }
    // The corners run round the band, so its outline does not cross itself; the example gives
    // (-2,2), (2,-2), (12,8), (8,12).
    return {POINT{from.x + ox, from.y + oy}, POINT{from.x - ox, from.y - oy}, POINT{to.x - ox, to.y - oy},
            POINT{to.x + ox, to.y + oy}};
}

// Tests 10 x 10 pixels, from centre - 5 to centre + 4 each way, and stops at the first hit.
bool SquareTouchesBand(POINT centre, const std::array<POINT, 4>& band)
{
    // A filled region holds the pixels whose middles lie inside it, so a
    // band of no width holds none.
    for (int y = centre.y - 5; y < centre.y + 5; ++y)
        for (int x = centre.x - 5; x < centre.x + 5; ++x)
            if (PolygonContains(4, [&band](int i) { return band[static_cast<std::size_t>(i)]; }, x + 0.5, y + 0.5))
                return true;
    return false;
}

std::string RulerText(double trueCourseDeg, int variationDeg, double distanceNm)
{
    // A true course of 5 with variation 10 gives -5, shown as 355. One turn is added or taken off
    // at most, so the course should come in within 0 to 360.
    double bearing = trueCourseDeg - variationDeg;
    if (bearing < 0)
        bearing += 360;
    else if (bearing >= 360)
        bearing -= 360;
    char text[64];
    // The escape ends at T or M because neither is a hex digit; a letter from A to F there would
    // become part of it.
    std::snprintf(text, sizeof text, variationDeg == 0 ? "%.1f\xB0T %.1f" : "%.1f\xB0M %.1f", bearing, distanceNm);
    return text;
}

/*
 * Draws the parts of a sample chart on an image: runways and their numbers, VOR roses, fixes and
 * text. The caller's projection turns positions into pixels, and the symbols are laid out in
 * pixels around the result, so their size does not follow the chart's scale. Single labels go
 * through DrawLabel, which centres the text and returns the box it fills. Callers can collect
 * these boxes, and DrawLabelBeside both reads and extends such a list to keep labels apart.
 */
#include "SampleArt.h"

#include "GDImage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool OnImage(const CGDImage& image, SImagePoint point)
{
    return point.x >= 0 && point.y >= 0 && point.x < image.GetWidth() && point.y < image.GetHeight();
}

// The point a little beyond the end, away from the other end.
SImagePoint Beyond(SImagePoint end, SImagePoint other, int distance)
{
    // The offset is scaled to the distance asked for: from an end at (100, 50) with the other at
    // (100, 90), 14 pixels lead to (100, 36). The minimum length of 1 avoids a division by zero
    // when both ends fall on one pixel; the end itself is then returned.
    const double dx = end.x - other.x;
    const double dy = end.y - other.y;
    const double length = std::max(1.0, std::sqrt(dx * dx + dy * dy));
    return {end.x + int(std::lround(dx / length * distance)), end.y + int(std::lround(dy / length * distance))};
}

} // namespace

void DrawRunways(CGDImage& image, const SSampleAirport& airport, const SampleProjection& project, int thickness,
                 int colour)
{
    image.SetThickness(thickness);
    for (const SSampleRunway& runway : airport.runways)
        image.DrawThickLine(project(runway.low), project(runway.high), colour);
    // The thickness is a setting of the image that outlasts this call, so it is put back to 1 for
    // the thin lines drawn later.
    image.SetThickness(1);
}

void DrawRunwayEnds(CGDImage& image, const SSampleAirport& airport, const SampleProjection& project, int colour)
{
    for (const SSampleRunway& runway : airport.runways) {
        const SImagePoint low = project(runway.low);
        const SImagePoint high = project(runway.high);
        // For "16C/34C" the part before the slash goes to the low end and the rest to the high
        // end. Without a slash find gives npos, and npos + 1 wraps to 0, so both ends get the
        // whole text.
        const std::size_t slash = runway.ends.find('/');
        DrawLabel(image, runway.ends.substr(0, slash), Beyond(low, high, 14), kLabelPointSize, true, colour);
        DrawLabel(image, runway.ends.substr(slash + 1), Beyond(high, low, 14), kLabelPointSize, true, colour);
    }
}

SImageRect DrawVor(CGDImage& image, const SSamplePoint& vor, const SampleProjection& project, int radius, int colour)
{
    const SImagePoint centre = project(vor.position);
    // DrawArc takes the full width and height, hence twice the radius.
    image.DrawArc(centre.x, centre.y, 2 * radius, 2 * radius, 0, 360, colour);
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const double radians = degrees * M_PI / 180;
        // Ticks run inwards from the circle, 6 pixels long at the four quarters and 3 at the other
        // multiples of 30 degrees. Sine goes to x and minus cosine to y, so 0 degrees is at the
        // top and 90 at the right, as on a compass.
        const int inner = degrees % 90 == 0 ? radius - 6 : radius - 3;
        image.DrawLine(centre.x + int(std::lround(std::sin(radians) * inner)),
                       centre.y - int(std::lround(std::cos(radians) * inner)),
                       centre.x + int(std::lround(std::sin(radians) * radius)),
                       centre.y - int(std::lround(std::cos(radians) * radius)), colour);
    }
    image.FillCircle(centre.x, centre.y, 2, colour);
    // The box returned is the label's alone; a caller that must keep clear of the circle has to
    // allow for it separately.
    return DrawLabel(image, vor.ident, {centre.x, centre.y + radius + 8}, kLabelPointSize, true, colour);
}

void DrawFixes(CGDImage& image, const std::vector<SSamplePoint>& fixes, const SampleProjection& project,
               int spacing, int colour, const std::function<bool(SImagePoint)>& take,
               std::vector<SImageRect>* labels)
{
    std::vector<SImagePoint> drawn;
    for (const SSamplePoint& fix : fixes) {
        const SImagePoint at = project(fix.position);
        // A fix is crowded when it is nearer than the spacing both across and down. With a spacing
        // of 40, one 30 across and 39 down from a drawn fix is left out, one 40 across is kept.
        // Earlier fixes win, so the order of the list sets their priority.
        const bool crowded = std::any_of(drawn.begin(), drawn.end(), [&](SImagePoint other) {
            return std::abs(other.x - at.x) < spacing && std::abs(other.y - at.y) < spacing;
        });
        // The caller's test is asked only about fixes that are not crowded. One it refuses is not
        // added to drawn, so it takes no room from later fixes.
        if (crowded || !take(at))
            continue;
        drawn.push_back(at);
        const SImagePoint triangle[] = {{at.x, at.y - 5}, {at.x + 5, at.y + 4}, {at.x - 5, at.y + 4}};
        image.DrawPolygon(triangle, 3, colour);
        const SImageRect label = DrawLabel(image, fix.ident, {at.x, at.y + 12}, kLabelPointSize - 2, false, colour);
        if (labels)
            labels->push_back(label);
    }
}

SImageRect DrawLabel(CGDImage& image, const std::string& text, SImagePoint centre, int pointSize, bool bold,
                     int colour)
{
    // Only the centre is tested: a label centred outside the image is not drawn and yields an
    // empty box, while one near the edge may still run over it.
    if (!OnImage(image, centre))
        return {};
    const SImageSize size = image.GetTextExtent(text, pointSize, bold);
    const SImagePoint topLeft{centre.x - size.cx / 2, centre.y - size.cy / 2};
    image.DrawText(text, topLeft, colour, pointSize, bold, -1);
    // The box is built from the top left corner and the full size, so an odd width loses nothing
    // to the halving: 25 pixels centred on 100 run from 88 to 113.
    return {topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy};
}

SImageRect DrawLabelBeside(CGDImage& image, const std::string& text, SImagePoint point, int distance, int pointSize,
                           bool bold, int colour, std::vector<SImageRect>& taken)
{
    const SImageSize size = image.GetTextExtent(text, pointSize, bold);
    const int across = distance;
    // The offsets move the label's centre, so half the text height is added to clear the point: a
    // height of 14 and a distance of 30 give 7 + 10 = 17.
    const int up = size.cy / 2 + distance / 3;
    // The order is the preference: right, left, above, below, then the corners.
    const SImagePoint places[] = {{across, 0},  {-across, 0},  {0, -up},      {0, up},
                                  {across, -up}, {across, up}, {-across, -up}, {-across, up}};
    const auto free = [&](SImagePoint offset) {
        // This must give the same box DrawLabel will return, or the test would be made for another
        // place than the one drawn. Boxes that merely touch do not count as overlapping.
        const SImageRect box{point.x + offset.x - size.cx / 2, point.y + offset.y - size.cy / 2,
                             point.x + offset.x + size.cx - size.cx / 2, point.y + offset.y + size.cy - size.cy / 2};
        return std::none_of(taken.begin(), taken.end(), [&](const SImageRect& other) {
            return box.left < other.right && other.left < box.right && box.top < other.bottom &&
                   other.top < box.bottom;
        });
    };
    const SImagePoint* place = std::find_if(std::begin(places), std::end(places), free);
    // When all eight places are taken the label still goes to the right of the point, over
    // whatever is there, rather than being lost.
    const SImagePoint offset = place == std::end(places) ? places[0] : *place;
    const SImageRect drawn =
        DrawLabel(image, text, {point.x + offset.x, point.y + offset.y}, pointSize, bold, colour);
    taken.push_back(drawn);
    return drawn;
}

int DrawTextLines(CGDImage& image, const std::vector<std::string>& lines, SImagePoint topLeft, int pointSize,
                  bool bold, int colour)
{
    int y = topLeft.y;
    for (const std::string& line : lines) {
        image.DrawText(line, {topLeft.x, y}, colour, pointSize, bold, -1);
        // An empty line is measured as a space so that it still takes up height. The step is the
        // larger of the two sums: at size 10 with text 13 high, 15 rather than 14.
        y += std::max(pointSize + 4, image.GetTextExtent(line.empty() ? " " : line, pointSize, bold).cy + 2);
    }
    // This is the top of the line that would come next, so a caller can go on below the block.
    return y;
}

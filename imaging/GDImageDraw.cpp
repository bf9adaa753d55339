// Drawing primitives of CGDImage: those libgd draws (with its thickness,
// style, brush and clipping) and the class's own, which write pixels
// directly and clip to the image.

#include "GDImage.h"

#include <gd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// Draws lines, shapes and fills onto the image. Simple primitives are passed to libgd after a
// check that there is an image, with points copied into libgd's own type, while the thick lines,
// rectangle and circle fills and the flood fill write to the pixel rows and do their own clipping.
// Thickness, style and brush are state kept in the libgd image, so they have to be set before the
// drawing call they are meant for and stay in force afterwards. DrawThickLine reads that same
// thickness, and DrawThickPolygon is built from it.
std::vector<gdPoint> ToGdPoints(const SImagePoint* points, int count)
{
    std::vector<gdPoint> out(count > 0 ? count : 0);
    for (int i = 0; i < count; ++i)
        out[i] = {points[i].x, points[i].y};
    return out;
}

// The width of the span across a thick line: thickness / the cosine (or the
// sine) of the line's angle, at least 1.
int ComputeSpanWidth(int thickness, std::int64_t dx, std::int64_t dy, bool mostlyHorizontal)
{
    if (dx == 0 && dy == 0)
        return 1;
    // The divisor belongs to the longer axis, so it is at least about 0.707 and cannot be zero.
    // Thickness 3 on a 45 degree line gives 3 / 0.707 = 4.24, cut to 4; on a level line it stays
    // 3.
    const double angle = std::atan2(double(dy), double(dx));
    const int span = int(thickness / (mostlyHorizontal ? std::cos(angle) : std::sin(angle)));
    return span == 0 ? 1 : span;
}

// The same, kept for the short lines of the usual thicknesses: an outline
// of a wide map view is thousands of lines a few pixels long, whose few
// slopes would each cost an arc tangent and a cosine again and again.
// dx and dy are not negative.
int SpanWidth(int thickness, std::int64_t dx, std::int64_t dy, bool mostlyHorizontal)
{
    constexpr int kThickest = 8;
    constexpr int kLongest = 32;
    // Within these limits the widest span is 8 / 0.707, cut to 11, which fits the table's bytes.
    // Longer or thicker lines are computed afresh.
    if (thickness < 1 || thickness > kThickest || dx >= kLongest || dy >= kLongest)
        return ComputeSpanWidth(thickness, dx, dy, mostlyHorizontal);
    // 0 for a width not yet computed; mostlyHorizontal follows from dx and dy.
    thread_local std::uint8_t widths[kThickest][kLongest][kLongest] = {};
    // Thickness 1 to 8 maps to the first index 0 to 7. Each thread has its own table, so no lock
    // is needed, and 0 can mean empty because a computed width is at least 1 here.
    std::uint8_t& kept = widths[thickness - 1][dx][dy];
    if (kept == 0)
        kept = static_cast<std::uint8_t>(ComputeSpanWidth(thickness, dx, dy, mostlyHorizontal));
    return kept;
}

} // namespace

void CGDImage::SetThickness(int thickness)
{
    if (m_pImage)
        gdImageSetThickness(m_pImage, thickness);
}

int CGDImage::GetThickness() const
{
    return m_pImage ? m_pImage->thick : 1;
}

void CGDImage::SetLineStyle(const int* colors, int count)
{
    // libgd makes its own copy of the colours, so the caller's array may go away after the call.
    if (m_pImage && colors && count > 0)
        gdImageSetStyle(m_pImage, const_cast<int*>(colors), count);
}

void CGDImage::SetBrush(CGDImage& image)
{
    // libgd keeps just a pointer to the brush, so the brush image must stay alive for as long as
    // this image draws with it.
    if (m_pImage && image.m_pImage)
        gdImageSetBrush(m_pImage, image.m_pImage);
}

void CGDImage::DrawLine(int x1, int y1, int x2, int y2, int color)
{
    if (m_pImage)
        gdImageLine(m_pImage, x1, y1, x2, y2, color);
}

void CGDImage::DrawLine(SImagePoint from, SImagePoint to, int color)
{
    DrawLine(from.x, from.y, to.x, to.y, color);
}

void CGDImage::DrawPolygon(const SImagePoint* points, int count, int color)
{
    if (!m_pImage || count < 1)
        return;
    // libgd wants its own point type, so the corners are copied; it joins the last corner to the
    // first by itself.
    std::vector<gdPoint> corners = ToGdPoints(points, count);
    gdImagePolygon(m_pImage, corners.data(), count, color);
}

void CGDImage::DrawFilledPolygon(const SImagePoint* points, int count, int color)
{
    if (!m_pImage || count < 1)
        return;
    std::vector<gdPoint> corners = ToGdPoints(points, count);
    // For a bottom-up image the corners are mirrored top to bottom in the copy: with a height of
    // 100, y 0 becomes 99. The caller's points stay as they are.
    if (m_bBottomUp)
        for (gdPoint& p : corners)
            p.y = GetHeight() - p.y - 1;
    gdImageFilledPolygon(m_pImage, corners.data(), count, color);
}

void CGDImage::DrawArc(int x, int y, int width, int height, double startDeg, double endDeg, int color)
{
    // libgd takes whole degrees, so fractions are cut off: 10.9 is drawn as 10.
    if (m_pImage)
        gdImageArc(m_pImage, x, y, width, height, int(startDeg), int(endDeg), color);
}

void CGDImage::DrawFilledEllipse(int x, int y, int width, int height, int color)
{
    if (m_pImage)
        gdImageFilledEllipse(m_pImage, x, y, width, height, color);
}

void CGDImage::FillToBorder(SImagePoint point, int border, int color)
{
    if (m_pImage)
        gdImageFillToBorder(m_pImage, point.x, point.y, border, color);
}

void CGDImage::DrawThickLine(int x1, int y1, int x2, int y2, int color)
{
    if (!m_pImage)
        return;
    const int width = GetWidth();
    const int height = GetHeight();
    // A line with both ends beyond the same edge is dropped here. The walk below relies on this:
    // its starting point cannot lie past the far edge.
    if ((x1 < 0 && x2 < 0) || (x1 >= width && x2 >= width) || (y1 < 0 && y2 < 0) || (y1 >= height && y2 >= height))
        return;
    // Taken in 64 bits, since the difference of two far apart int coordinates can overflow an int.
    const std::int64_t dx = std::llabs(std::int64_t(x2) - x1);
    const std::int64_t dy = std::llabs(std::int64_t(y2) - y1);
    const bool mostlyHorizontal = dy <= dx;
    const int span = SpanWidth(GetThickness(), dx, dy, mostlyHorizontal);

    // Walk the long axis (a) upwards with the integer line steps, moving the
    // short axis (b) toward the far end; at each step set a span across.
    std::int64_t a = mostlyHorizontal ? x1 : y1;
    std::int64_t b = mostlyHorizontal ? y1 : x1;
    std::int64_t aEnd = mostlyHorizontal ? x2 : y2;
    std::int64_t bEnd = mostlyHorizontal ? y2 : x2;
    // Both coordinates are swapped together, so the line is the same and a can simply count up.
    if (a > aEnd) {
        std::swap(a, aEnd);
        std::swap(b, bEnd);
    }
    const std::int64_t longDelta = mostlyHorizontal ? dx : dy;
    const std::int64_t shortDelta = mostlyHorizontal ? dy : dx;
    // For a line with no short movement this gives -1, which does no harm: d then stays negative
    // and b is not moved.
    const int bStep = bEnd > b ? 1 : -1;
    // Cuts the walk at the far edge. The near end is not cut: steps with a below 0 still run,
    // unplotted, so that d and b are right when the line enters the image.
    aEnd = std::min<std::int64_t>(aEnd, (mostlyHorizontal ? width : height) - 1);
    const int across = mostlyHorizontal ? height : width;
    // The rows looked up here: outlines of a wide view are many thousand
    // lines of a few pixels each.
    int* const* rows = m_pImage->tpixels;

    auto plot = [&]() {
        // A span wholly before the first row (column) is outside too: moved
        // inside, it would draw a band along the edge the line runs beyond.
        if (a < 0 || b - span / 2 + span <= 0)
            return;
        // The span is centred on b: width 4 at b = 10 covers 8 to 11. Near the first row or column
        // it is shifted inside and not shortened, so width 4 at b = 1 covers 0 to 3.
        const std::int64_t start = std::max<std::int64_t>(0, b - span / 2);
        const std::int64_t end = std::min<std::int64_t>(across, start + span);
        if (start >= end)
            return;
        // On a mostly horizontal line a is the column, so the span runs down across rows;
        // otherwise a is the row and the span is one stretch within it.
        if (mostlyHorizontal) {
            for (std::int64_t k = start; k < end; ++k)
                rows[k][a] = color;
        } else {
            std::fill(rows[a] + start, rows[a] + end, color);
        }
    };
    // d tells when the short axis is due for a step. From (0,0) to (5,2) it starts at 4 - 5 = -1,
    // and b takes the values 0, 0, 1, 1, 2, 2 for a from 0 to 5, using integers alone.
    std::int64_t d = 2 * shortDelta - longDelta;
    plot();
    while (a < aEnd) {
        ++a;
        if (d < 0) {
            d += 2 * shortDelta;
        } else {
            d += 2 * (shortDelta - longDelta);
            b += bStep;
        }
        plot();
    }
}

void CGDImage::DrawThickLine(SImagePoint from, SImagePoint to, int color)
{
    DrawThickLine(from.x, from.y, to.x, to.y, color);
}

void CGDImage::DrawThickPolygon(const SImagePoint* points, int count, int color)
{
    if (count < 2)
        return;
    // Closes the outline from the last point to the first; the loop then draws the sides between
    // neighbours.
    DrawThickLine(points[0], points[count - 1], color);
    for (int i = 1; i < count; ++i)
        DrawThickLine(points[i - 1], points[i], color);
}

void CGDImage::DrawThickArc(int x, int y, int width, int height, double startDeg, double endDeg, int color)
{
    if (!m_pImage)
        return;
    const int thickness = GetThickness();
    // The arc is a row of filled discs as wide as the thickness. The image's own thickness is set
    // to 1 meanwhile, so that it does not affect how libgd draws the discs, and is put back after
    // the loop.
    SetThickness(1);
    for (int step = 0;; ++step) {
        // The angle is computed from the step number, so rounding errors of 0.1 do not add up. At
        // a radius of 500 pixels, neighbouring discs are about 0.87 pixels apart. The end angle
        // itself is excluded, and an end at or before the start draws nothing.
        const double angle = startDeg + step * 0.1;
        if (angle >= endDeg)
            break;
        const double radians = angle * std::numbers::pi / 180;
        gdImageFilledEllipse(m_pImage, x + int(std::cos(radians) * width / 2), y + int(std::sin(radians) * height / 2),
                             thickness, thickness, color);
    }
    SetThickness(thickness);
}

void CGDImage::FillRect(const SImageRect& rect, int color)
{
    // The right and bottom edges are exclusive, and the rectangle is clipped before any row is
    // touched. An empty or inverted rectangle ends at the test below.
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.right, GetWidth());
    const int bottom = std::min(rect.bottom, GetHeight());
    if (right - left < 1 || bottom - top < 1)
        return;
    // The top row is filled once and then serves as the source for the rows under it.
    std::fill(Row(top) + left, Row(top) + right, color);
    for (int y = top + 1; y < bottom; ++y)
        std::copy(Row(top) + left, Row(top) + right, Row(y) + left);
}

void CGDImage::DrawRectangle(const SImageRect& rect, int color, bool filled)
{
    if (!m_pImage)
        return;
    if (filled) {
        FillRect(rect, color);
        return;
    }
    // The outline includes the right and bottom coordinates, which the filled form leaves out: for
    // 0, 0, 10, 10 the outline reaches column 10 while the fill stops at 9.
    gdImageLine(m_pImage, rect.left, rect.top, rect.right, rect.top, color);
    gdImageLine(m_pImage, rect.left, rect.bottom, rect.right, rect.bottom, color);
    gdImageLine(m_pImage, rect.left, rect.top, rect.left, rect.bottom, color);
    gdImageLine(m_pImage, rect.right, rect.top, rect.right, rect.bottom, color);
}

void CGDImage::DrawFrame(const SImageRect& rect, int cut, int color, bool fill, int fillColor)
{
    if (!m_pImage)
        return;
    const int L = rect.left;
    const int T = rect.top;
    // Right and bottom are exclusive in the rectangle, so the border lies one pixel inside them.
    const int R = rect.right - 1;
    const int B = rect.bottom - 1;
    // The straight parts of the top and bottom borders leave out cut pixels at either end. The
    // fill of each column runs between the two border rows.
    for (int x = L + cut; x <= R - cut; ++x) {
        if (fill)
            gdImageLine(m_pImage, x, T + 1, x, B - 1, fillColor);
        SetPixelSafe(x, T, color);
        SetPixelSafe(x, B, color);
    }
    for (int y = T + cut; y <= B - cut; ++y) {
        SetPixelSafe(L, y, color);
        SetPixelSafe(R, y, color);
    }
    // Draws the slanted corners one pixel per step. With cut 3 the top left corner gets (L, T+3),
    // (L+1, T+2) and (L+2, T+1), which meets the top edge at L+3.
    for (int i = 0; i < cut; ++i) {
        // Column L + 0 is the border itself, so filling begins one column further in.
        if (fill && i > 0) {
            gdImageLine(m_pImage, L + i, T + cut - i, L + i, B - cut + i, fillColor);
            gdImageLine(m_pImage, R - i, T + cut - i, R - i, B - cut + i, fillColor);
        }
        SetPixelSafe(L + i, T + cut - i, color);
        SetPixelSafe(R - i, T + cut - i, color);
        SetPixelSafe(L + cut - i, B - i, color);
        SetPixelSafe(R - cut + i, B - i, color);
    }
}

void CGDImage::FillCircle(int x, int y, int radius, int color)
{
    for (int i = -radius; i < radius; ++i) {
        if (y + i < 0 || y + i >= GetHeight())
            continue;
        // Half the width of the circle in this row, by Pythagoras: radius 5 at i = 3 gives 4, so
        // the row covers x - 4 to x + 3. Squaring in double avoids int overflow for a large
        // radius.
        const int half = int(std::sqrt(double(radius) * radius - double(i) * i));
        const int left = std::max(x - half, 0);
        const int right = std::min(x + half, GetWidth());
        int* row = Row(y + i);
        for (int k = left; k < right; ++k)
            row[k] = color;
    }
}

void CGDImage::FloodFillZero(int x, int y, int color)
{
    // The bounds are tested before the pixel is read. Filling with 0 is refused because filled
    // pixels would still look unfilled and the loop would not end.
    if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight() || Row(y)[x] != 0 || color == 0)
        return;
    // Scan lines from an explicit stack: regions may cover the whole image.
    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        int* row = Row(sy);
        // Another span may have filled this pixel after the seed was pushed.
        if (row[sx] != 0)
            continue;
        // Widens the seed to the whole run of zeros in its row, so one seed fills the full run.
        int left = sx;
        while (left > 0 && row[left - 1] == 0)
            --left;
        int right = sx;
        while (right + 1 < GetWidth() && row[right + 1] == 0)
            ++right;
        for (int k = left; k <= right; ++k)
            row[k] = color;
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= GetHeight())
                continue;
            const int* next = Row(ny);
            // Pushes one seed per run of zeros beside the span, at the run's first pixel within
            // it. A neighbouring row of 0 0 7 0 0 7 gives seeds at offsets 0 and 3. Only pixels
            // directly above or below count, so the fill does not pass through diagonal gaps.
            for (int k = left; k <= right; ++k)
                if (next[k] == 0 && (k == left || next[k - 1] != 0))
                    seeds.emplace_back(k, ny);
        }
    }
}

void CGDImage::SetRowExceptColor(int row, int color, int keptColor)
{
    if (row < 0 || row >= GetHeight())
        return;
    // The comparison uses the whole pixel value, so a pixel that differs from keptColor in any bit
    // is overwritten. A row outside the image is ignored.
    int* pixels = Row(row);
    for (int x = 0; x < GetWidth(); ++x)
        if (pixels[x] != keptColor)
            pixels[x] = color;
}

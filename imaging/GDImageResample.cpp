// Operations of CGDImage that change the size or orientation of the image or
// move pixels between two images. Resizing goes through the pending image;
// crops and rotations build a new image and swap its pixels in.

#include "GDImage.h"

#include "PixelBytes.h"

#include <gd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

// The rectangle cut down to 0, 0 .. width, height.
SImageRect ClipTo(const SImageRect& rect, int width, int height)
{
    return {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, width), std::min(rect.bottom, height)};
}

// How much of source line k (covering [k n, (k + 1) n)) lies in new line i
// (covering [i N, (i + 1) N)), with N the old and n the new line count: both
// measured in steps of 1 / n of a source line.
std::int64_t Overlap(int k, int i, int oldCount, int newCount)
{
    const std::int64_t from = std::int64_t(i) * oldCount;
    const std::int64_t to = from + oldCount;
    return std::min(to, std::int64_t(k + 1) * newCount) - std::max(from, std::int64_t(k) * newCount);
}

// The source lines (oldCount of them) that new line i of newCount covers:
// the first, how many, each one's weight (Overlap) and their sum. Weights are
// whole numbers (lengths in steps of one new line), so the mean of a flat
// area is its colour exactly.
struct SLineSpan {
    int first = 0;
    int count = 0;
    std::int64_t total = 0;
    std::vector<std::int64_t> weights;
};

std::vector<SLineSpan> LineSpans(int oldCount, int newCount)
{
    std::vector<SLineSpan> spans(static_cast<std::size_t>(newCount));
    for (int i = 0; i < newCount; ++i) {
        SLineSpan& span = spans[i];
        span.first = int(std::int64_t(i) * oldCount / newCount);
        const std::int64_t end = std::int64_t(i + 1) * oldCount;  // in steps of 1 / newCount
        for (int k = span.first; std::int64_t(k) * newCount < end && k < oldCount; ++k) {
            span.weights.push_back(Overlap(k, i, oldCount, newCount));
            span.total += span.weights.back();
        }
        span.count = static_cast<int>(span.weights.size());
    }
    return spans;
}

// value / divisor rounded down, both positive and below 2^52, through a
// floating-point quotient put right: a whole-number division costs several
// times as much, and a resize makes four a pixel.
std::int64_t DivideDown(std::int64_t value, std::int64_t divisor)
{
    auto quotient = static_cast<std::int64_t>(static_cast<double>(value) / static_cast<double>(divisor));
    while (quotient > 0 && quotient * divisor > value)
        --quotient;
    while ((quotient + 1) * divisor <= value)
        ++quotient;
    return quotient;
}

} // namespace

void CGDImage::Crop(const SImageRect& rect)
{
    const SImageRect clip = ClipTo(rect, GetWidth(), GetHeight());
    if (clip.Width() < 1 || clip.Height() < 1)
        return;
    CGDImage cropped(clip.Width(), clip.Height());
    if (!cropped.HasImage())
        return;
    for (int y = 0; y < clip.Height(); ++y)
        std::memcpy(cropped.Row(y), Row(clip.top + y) + clip.left, sizeof(int) * clip.Width());
    SwapIn(cropped);
}

void CGDImage::Rotate90()
{
    const int width = GetWidth();
    const int height = GetHeight();
    CGDImage turned(height, width);
    if (!turned.HasImage())
        return;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            turned.Row(width - 1 - x)[y] = Row(y)[x];
    SwapIn(turned);
}

void CGDImage::Rotate180()
{
    const int width = GetWidth();
    const int height = GetHeight();
    CGDImage turned(width, height);
    if (!turned.HasImage())
        return;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            turned.Row(height - 1 - y)[width - 1 - x] = Row(y)[x];
    SwapIn(turned);
}

void CGDImage::RotateByAngle(int hundredthsDeg, bool keepSize, int background)
{
    const int w = GetWidth();
    const int h = GetHeight();
    const double radians = hundredthsDeg / 100.0 / 360.0 * 2 * std::numbers::pi;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const int cornersX[4] = {0, int(w * c), int(-h * s), int(w * c - h * s)};
    const int cornersY[4] = {0, int(w * s), int(h * c), int(w * s + h * c)};
    const int minX = *std::min_element(cornersX, cornersX + 4);
    const int maxX = *std::max_element(cornersX, cornersX + 4);
    const int minY = *std::min_element(cornersY, cornersY + 4);
    const int maxY = *std::max_element(cornersY, cornersY + 4);

    CGDImage turned(keepSize ? w : maxX - minX, keepSize ? h : maxY - minY);
    if (!turned.HasImage())
        return;
    turned.FillAll(background);
    const int transparent = m_nTransparentColor;
    for (int i = minY; i < maxY; ++i) {
        for (int j = minX; j < maxX; ++j) {
            const double sx = j * c + i * s;
            const double sy = i * c - j * s;
            const int ix = int(sx);
            const int iy = int(sy);
            const int tx = j - minX;
            const int ty = i - minY;
            if (ix < 0 || ix >= w || iy < 0 || iy >= h || tx >= turned.GetWidth() || ty >= turned.GetHeight())
                continue;
            const int p00 = Row(iy)[ix];
            const int p10 = ix + 1 < w ? Row(iy)[ix + 1] : p00;
            const int p01 = iy + 1 < h ? Row(iy + 1)[ix] : p00;
            const int p11 = ix + 1 < w && iy + 1 < h ? Row(iy + 1)[ix + 1] : p00;
            if (transparent != -1
                && (p00 == transparent || p10 == transparent || p01 == transparent || p11 == transparent)) {
                turned.Row(ty)[tx] = transparent;
                continue;
            }
            const double fx = sx - ix;
            const double fy = std::fabs(sy - iy);
            // Left of the first column fx is negative; a byte that comes
            // out below 0 is stored as 0.
            auto mix = [&](int shift) {
                auto byte = [&](int pixel) { return double((pixel >> shift) & 0xFF); };
                const int top = int(std::min(255.0, byte(p00) * (1 - fx) + byte(p10) * fx));
                const int bottom = int(std::min(255.0, byte(p01) * (1 - fx) + byte(p11) * fx));
                return int(std::min(255.0, top * (1 - fy) + bottom * fy));
            };
            turned.Row(ty)[tx] = MakePixel(0, mix(16), mix(8), mix(0));
        }
    }
    SwapIn(turned);
}

void CGDImage::ResizeHeight(int newHeight)
{
    const int height = GetHeight();
    if (newHeight == height || newHeight < 1 || !BeginPending(GetWidth(), newHeight))
        return;
    const double step = double(height) / newHeight;
    double s = 0;
    for (int i = 0; i < newHeight; ++i, s += step)
        std::memcpy(m_pPending->Row(i), Row(std::min(int(s), height - 1)), sizeof(int) * GetWidth());
    CommitPending();
}

void CGDImage::DoubleSize()
{
    const int width = GetWidth();
    const int height = GetHeight();
    if (!m_pImage || !BeginPending(2 * width, 2 * height))
        return;
    for (int y = 0; y < 2 * height; ++y) {
        int* to = m_pPending->Row(y);
        const int* from = Row(y / 2);
        for (int x = 0; x < 2 * width; ++x)
            to[x] = from[x / 2];
    }
    CommitPending();
}

void CGDImage::ResizeNearest(SImageSize size)
{
    const int width = GetWidth();
    const int height = GetHeight();
    if (size.cx < 1 || size.cy < 1 || (size.cx == width && size.cy == height) || !m_pImage
        || !BeginPending(size.cx, size.cy))
        return;
    const double stepX = double(width) / size.cx;
    const double stepY = double(height) / size.cy;
    double sy = 0;
    for (int i = 0; i < size.cy; ++i, sy += stepY) {
        const int* from = Row(std::min(int(sy), height - 1));
        int* to = m_pPending->Row(i);
        double sx = 0;
        for (int j = 0; j < size.cx; ++j, sx += stepX)
            to[j] = from[std::min(int(sx), width - 1)];
    }
    CommitPending();
}

void CGDImage::ResizeCanvas(SImageSize size)
{
    if (size.cx < 1 || size.cy < 1 || (size.cx == GetWidth() && size.cy == GetHeight()) || !m_pImage)
        return;
    SetTransparentColor(-1);
    if (!BeginPending(size.cx, size.cy))
        return;
    const int width = std::min(size.cx, GetWidth());
    for (int y = 0; y < std::min(size.cy, GetHeight()); ++y)
        std::memcpy(m_pPending->Row(y), Row(y), sizeof(int) * width);
    CommitPending();
}

void CGDImage::ResizeSmooth(SImageSize size)
{
    const int W = GetWidth();
    const int H = GetHeight();
    if (size.cx < 1 || size.cy < 1 || (size.cx == W && size.cy == H) || !m_pImage)
        return;
    SetTransparentColor(-1);
    if (!BeginPending(size.cx, size.cy))
        return;
    // New pixel (j, i) averages the source area x from j W / cx to
    // (j + 1) W / cx and y from i H / cy to (i + 1) H / cy, each source pixel
    // weighted by the part of it inside; each byte is the mean truncated.
    // The columns each new column covers, with their weights, are the same
    // on every row: worked out once.
    const std::vector<SLineSpan> columns = LineSpans(W, size.cx);
    const std::vector<SLineSpan> rows = LineSpans(H, size.cy);
    std::vector<std::int64_t> sums(std::size_t(size.cx) * 4);
    for (int i = 0; i < size.cy; ++i) {
        const SLineSpan& down = rows[i];
        std::fill(sums.begin(), sums.end(), 0);
        for (int k = 0; k < down.count; ++k) {
            const int* from = Row(down.first + k);
            const std::int64_t rowWeight = down.weights[k];
            std::int64_t* sum = sums.data();
            for (const SLineSpan& across : columns) {
                for (int c = 0; c < across.count; ++c) {
                    const auto pixel = static_cast<unsigned>(from[across.first + c]);
                    const std::int64_t w = rowWeight * across.weights[c];
                    sum[0] += w * (pixel & 0xFF);
                    sum[1] += w * ((pixel >> 8) & 0xFF);
                    sum[2] += w * ((pixel >> 16) & 0xFF);
                    sum[3] += w * (pixel >> 24);
                }
                sum += 4;
            }
        }
        int* to = m_pPending->Row(i);
        const std::int64_t* sum = sums.data();
        for (int j = 0; j < size.cx; ++j, sum += 4) {
            const std::int64_t weight = down.total * columns[j].total;
            unsigned pixel = 0;
            for (int b = 0; b < 4; ++b) {
                const std::int64_t value = weight > 0 ? DivideDown(sum[b], weight) : sum[b];
                pixel |= unsigned(std::min<std::int64_t>(255, value)) << (8 * b);
            }
            to[j] = static_cast<int>(pixel);
        }
    }
    CommitPending();
}

void CGDImage::CopyPixels(const CGDImage& other)
{
    if (GetWidth() != other.GetWidth() || GetHeight() != other.GetHeight())
        return;
    for (int y = 0; y < GetHeight(); ++y)
        std::memcpy(Row(y), other.Row(y), sizeof(int) * GetWidth());
}

void CGDImage::Overlay(const CGDImage& other)
{
    if (GetWidth() != other.GetWidth() || GetHeight() != other.GetHeight())
        return;
    CopyRect(other, {0, 0, GetWidth(), GetHeight()});
}

void CGDImage::CopyRect(const CGDImage& other, const SImageRect& rect)
{
    const SImageRect clip = ClipTo(ClipTo(rect, GetWidth(), GetHeight()), other.GetWidth(), other.GetHeight());
    const int skip = other.m_nTransparentColor;
    for (int y = clip.top; y < clip.bottom; ++y) {
        const int* from = other.Row(y);
        int* to = Row(y);
        for (int x = clip.left; x < clip.right; ++x)
            if (skip == -1 || from[x] != skip)
                to[x] = from[x];
    }
}

void CGDImage::PasteImage(const CGDImage& source, int dx, int dy, int sx, int sy)
{
    if (!m_pImage || !source.m_pImage)
        return;
    if (sx < 0 || sy < 0) {
        gdImageCopy(m_pImage, source.m_pImage, dx, dy, sx, sy, source.GetWidth() - sx, source.GetHeight() - sy);
        return;
    }
    if (dx < 0) {
        sx -= dx;
        dx = 0;
    }
    if (dy < 0) {
        sy -= dy;
        dy = 0;
    }
    const int endX = std::min(dx + source.GetWidth() - sx, GetWidth());
    const int endY = std::min(dy + source.GetHeight() - sy, GetHeight());
    if (dx >= GetWidth() || dy >= GetHeight() || endX <= dx || endY <= dy)
        return;
    const int skip = source.m_nTransparentColor;
    for (int y = dy; y < endY; ++y) {
        const int* from = source.Row(sy + y - dy) + sx;
        int* to = Row(y) + dx;
        if (skip == -1) {
            std::memcpy(to, from, sizeof(int) * (endX - dx));
            continue;
        }
        for (int x = 0; x < endX - dx; ++x)
            if (from[x] != skip)
                to[x] = from[x];
    }
}

void CGDImage::MergeImage(const CGDImage& source, int percent, int dx, int dy)
{
    if (m_pImage && source.m_pImage)
        gdImageCopyMerge(m_pImage, source.m_pImage, dx, dy, 0, 0, source.GetWidth(), source.GetHeight(), percent);
}

void CGDImage::BlendImage(const CGDImage& other, int percent)
{
    if (GetWidth() != other.GetWidth() || GetHeight() != other.GetHeight())
        return;
    const int p = std::clamp(percent, 0, 100);
    int fromOther[256];
    int fromThis[256];
    for (int i = 0; i < 256; ++i) {
        fromOther[i] = i * p / 100;
        fromThis[i] = i * (100 - p) / 100;
    }
    const int skip = other.m_nTransparentColor;
    for (int y = 0; y < GetHeight(); ++y) {
        const int* theirs = other.Row(y);
        int* ours = Row(y);
        for (int x = 0; x < GetWidth(); ++x) {
            if (skip != -1 && theirs[x] == skip)
                continue;
            ours[x] = MapColorBytes(ours[x], [&](int byte, int shift) {
                return fromOther[(theirs[x] >> shift) & 0xFF] + fromThis[byte];
            });
        }
    }
}

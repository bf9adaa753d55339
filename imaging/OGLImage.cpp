#include "OGLImage.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr std::uint32_t kColorBits = 0xFFFFFF;

int WithAlpha(int pixel, int alpha)
{
    return static_cast<int>((static_cast<std::uint32_t>(pixel) & kColorBits) | (std::uint32_t(alpha & 0xFF) << 24));
}

} // namespace

COGLImage::COGLImage()
{
    m_bBottomUp = true;
}

COGLImage::COGLImage(int width, int height) : CGDImage(width, height)
{
    m_bBottomUp = true;
}

COGLImage::COGLImage(const CGDImage& source, bool flip, int alphaPercent)
    : CGDImage(source.GetWidth(), source.GetHeight())
{
    m_bBottomUp = true;
    const int alpha = static_cast<int>(static_cast<std::uint8_t>(alphaPercent) * 2.55 + 0.001);
    const std::uint32_t top = std::uint32_t(alpha & 0xFF) << 24;
    const int height = GetHeight();
    for (int y = 0; y < height; ++y) {
        const int* from = source.PixelRow(flip ? height - 1 - y : y);
        int* row = Row(y);
        for (int x = 0; x < GetWidth(); ++x) {
            const auto v = static_cast<std::uint32_t>(from[x]);
            row[x] = static_cast<int>(top | (v & 0xFF) << 16 | (v & 0xFF00) | ((v >> 16) & 0xFF));
        }
    }
}

void COGLImage::SetAlpha(int value)
{
    for (int y = 0; y < GetHeight(); ++y) {
        int* row = Row(y);
        for (int x = 0; x < GetWidth(); ++x)
            row[x] = WithAlpha(row[x], value);
    }
}

void COGLImage::MakeColorTransparent(int color)
{
    const std::uint32_t wanted = static_cast<std::uint32_t>(color) & kColorBits;
    for (int y = 0; y < GetHeight(); ++y) {
        int* row = Row(y);
        for (int x = 0; x < GetWidth(); ++x)
            if ((static_cast<std::uint32_t>(row[x]) & kColorBits) == wanted)
                row[x] = WithAlpha(row[x], 0);
    }
}

void COGLImage::SetAlphaInRect(const SImageRect& rect, int value)
{
    for (int y = 0; y < GetHeight(); ++y) {
        int* row = Row(y);
        const bool rowInside = y >= rect.top && y < rect.bottom;
        for (int x = 0; x < GetWidth(); ++x)
            row[x] = WithAlpha(row[x], rowInside && x >= rect.left && x < rect.right ? value : 0);
    }
}

int COGLImage::PowerOfTwo(int side)
{
    unsigned m = 0x8000000;
    const auto s = static_cast<unsigned>(side);
    while ((s & m) == 0 && m > 0)
        m >>= 1;
    if (m != s)
        m <<= 1;
    return static_cast<int>(m);
}

void COGLImage::ResizeToPowerOfTwo(bool pad)
{
    const SImageSize size{PowerOfTwo(GetWidth()), PowerOfTwo(GetHeight())};
    if (size.cx == GetWidth() && size.cy == GetHeight())
        return;
    if (pad)
        ResizeCanvas(size);
    else
        ResizeSmooth(size);
    SetTransparentColor(-1);
}

void COGLImage::FlipVertical()
{
    const int height = GetHeight();
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(Row(y), Row(y) + GetWidth(), Row(height - 1 - y));
}

void COGLImage::InvertColors()
{
    for (int y = 0; y < GetHeight(); ++y) {
        int* row = Row(y);
        for (int x = 0; x < GetWidth(); ++x)
            row[x] ^= static_cast<int>(kColorBits);
    }
}

bool COGLImage::CopyToRGBA(std::uint8_t* buffer, std::size_t size) const
{
    const std::size_t stride = std::size_t(GetWidth()) * 4;
    if (!buffer || size < stride * GetHeight())
        return false;
    std::uint8_t* out = buffer;
    for (int y = GetHeight() - 1; y >= 0; --y) {
        const int* row = Row(y);
        for (int x = 0; x < GetWidth(); ++x, out += 4) {
            const auto v = static_cast<std::uint32_t>(row[x]);
            out[0] = std::uint8_t(v);
            out[1] = std::uint8_t(v >> 8);
            out[2] = std::uint8_t(v >> 16);
            out[3] = 255;
        }
    }
    return true;
}

// Operations of CGDImage that change or test every pixel by its value alone.
// Percentages are applied as the real p / 100 and each byte result is
// truncated; bytes are kept within 0 to 255.

#include "GDImage.h"

#include "PixelBytes.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// trunc(p / 100 x value)
int Percent(int percent, int value)
{
    return static_cast<int>(percent / 100.0 * value);
}

} // namespace

void CGDImage::FillAll(int color)
{
    if (!m_pImage)
        return;
    const std::size_t rowBytes = sizeof(int) * GetWidth();
    if (color == 0 && m_bOwnsBlock) {
        std::memset(Row(0), 0, rowBytes * GetHeight());
        return;
    }
    std::fill_n(Row(0), GetWidth(), color);
    for (int y = 1; y < GetHeight(); ++y)
        std::memcpy(Row(y), Row(0), rowBytes);
}

void CGDImage::ReplaceColor(int from, int to)
{
    ForEachPixel([&](int& pixel) {
        if (pixel == from)
            pixel = to;
    });
}

void CGDImage::ClearAlpha()
{
    ForEachPixel([](int& pixel) { pixel &= 0xFFFFFF; });
}

void CGDImage::BlendWithColor(int percent, int color)
{
    const double keep = percent / 100.0;
    const double take = (100 - percent) / 100.0;
    ForEachPixel([&](int& pixel) {
        if (m_nTransparentColor != -1 && pixel == m_nTransparentColor)
            return;
        pixel = MapColorBytes(pixel, [&](int byte, int shift) {
            return static_cast<int>(std::min(255.0, byte * keep + ((color >> shift) & 0xFF) * take));
        }) & 0xFFFFFF;
    });
}

bool CGDImage::RectContainsColor(const SImageRect& rect, int color) const
{
    if (rect.left < 0 || rect.top < 0 || rect.right > GetWidth() || rect.bottom > GetHeight())
        return true;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (Row(y)[x] == color)
                return true;
    return false;
}

bool CGDImage::IsRectAllColor(const SImageRect& rect, int color) const
{
    const int top = std::max(rect.top, 0);
    const int bottom = std::min(rect.bottom, GetHeight());
    const int left = std::max(rect.left, 0);
    const int right = std::min(rect.right, GetWidth());
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (Row(y)[x] != color)
                return false;
    return true;
}

double CGDImage::SimilarityRatio(const CGDImage& other) const
{
    const std::int64_t positions = std::int64_t(std::max(GetWidth(), other.GetWidth()))
                                 * std::max(GetHeight(), other.GetHeight());
    if (positions == 0)
        return 0;
    std::int64_t equal = 0;
    const int width = std::min(GetWidth(), other.GetWidth());
    const int height = std::min(GetHeight(), other.GetHeight());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (Row(y)[x] == other.Row(y)[x])
                ++equal;
    return double(equal) / double(positions);
}

int CGDImage::AverageColorBelow(int level) const
{
    std::int64_t red = 0, green = 0, blue = 0, count = 0;
    for (int y = 0; y < GetHeight(); ++y) {
        for (int x = 0; x < GetWidth(); ++x) {
            const int pixel = Row(y)[x];
            if (Brightness(pixel) < level) {
                red += RedOf(pixel);
                green += GreenOf(pixel);
                blue += BlueOf(pixel);
                ++count;
            }
        }
    }
    if (count == 0)
        return 0;
    return int(red / count) | int(green / count) << 8 | int(blue / count) << 16;
}

void CGDImage::Invert()
{
    ForEachPixel([](int& pixel) { pixel ^= 0xFFFFFF; });
}

void CGDImage::MakeGrey()
{
    ForEachPixel([](int& pixel) { pixel = Brightness(pixel) * 0x010101; });
}

void CGDImage::DitherSilver()
{
    for (int y = 0; y < GetHeight(); ++y)
        for (int x = (y + 1) % 2; x < GetWidth(); x += 2)
            Row(y)[x] = 0xC0C0C0;
}

void CGDImage::Threshold(int level)
{
    const int lowByte = level & 0xFF;
    ForEachPixel([&](int& pixel) { pixel = Brightness(pixel) < lowByte ? 0 : 0xFFFFFF; });
}

void CGDImage::ReplaceBrightnessRange(int low, int high, int grey)
{
    const int from = low & 0xFF;
    const int to = high & 0xFF;
    const int value = (grey & 0xFF) * 0x010101;
    ForEachPixel([&](int& pixel) {
        const int brightness = Brightness(pixel);
        if (brightness >= from && brightness <= to)
            pixel = value;
    });
}

void CGDImage::Brighten(int percent)
{
    ForEachPixel([&](int& pixel) {
        pixel = MapColorBytes(pixel, [&](int byte, int) { return byte + Percent(percent, 255 - byte); });
    });
}

void CGDImage::BlackenBelow(int level)
{
    ForEachPixel([&](int& pixel) {
        if (Brightness(pixel) < level)
            pixel = static_cast<int>(TopOf(pixel));
    });
}

void CGDImage::DarkenTowardBelow(int percent, int level)
{
    ForEachPixel([&](int& pixel) {
        if (Brightness(pixel) < level)
            pixel = MapColorBytes(pixel, [&](int byte, int) { return byte - Percent(percent, 255 - byte); });
    });
}

void CGDImage::DarkenBelow(int percent, int level)
{
    ForEachPixel([&](int& pixel) {
        if (Brightness(pixel) < level)
            pixel = MapColorBytes(pixel, [&](int byte, int) { return byte - Percent(percent, byte); });
    });
}

void CGDImage::SubtractColorBelow(int color, int level)
{
    ForEachPixel([&](int& pixel) {
        if (Brightness(pixel) < level)
            pixel = MapColorBytes(pixel, [&](int byte, int shift) { return byte - ((color >> shift) & 0xFF); });
    });
}

void CGDImage::Posterise(int step)
{
    if (step < 1)
        return;
    ForEachPixel([&](int& pixel) {
        pixel = MapColorBytes(pixel, [&](int byte, int) {
            return byte > 255 - step / 2 ? 255 : step * ((step / 2 + byte) / step);
        });
    });
}

void CGDImage::Contrast(int percent)
{
    const std::int64_t count = std::int64_t(GetWidth()) * GetHeight();
    if (count == 0)
        return;
    std::int64_t sum = 0;
    ForEachPixel([&](int& pixel) { sum += Brightness(pixel); });
    const std::int64_t mean = sum / count;
    std::int64_t squares = 0;
    ForEachPixel([&](int& pixel) {
        const std::int64_t d = Brightness(pixel) - mean;
        squares += d * d;
    });
    const std::int64_t deviation = count > 1 ? std::int64_t(std::sqrt(double(squares / (count - 1)))) : 0;
    ForEachPixel([&](int& pixel) {
        const int brightness = Brightness(pixel);
        if (brightness >= mean + deviation)
            pixel = MapColorBytes(pixel, [&](int byte, int) { return byte + Percent(percent, 255 - byte); });
        else if (brightness <= mean)
            pixel = MapColorBytes(pixel, [&](int byte, int) { return byte - Percent(percent, byte) % 256; });
    });
}

void CGDImage::NormaliseBlue()
{
    if (m_nTransparentColor == -1)
        return;
    ForEachPixel([&](int& pixel) {
        if (pixel == m_nTransparentColor)
            return;
        const int blue = BlueOf(pixel);
        const int most = std::max(GreenOf(pixel), RedOf(pixel));
        const bool kept = blue < 86 || (blue < 181 && most > 39) || (blue < 225 && blue >= 181 && most > 129)
                       || (blue >= 225 && most > 199);
        if (!kept)
            pixel = 0x0505FA;
    });
}

void CGDImage::ShiftRow(int row, int offset)
{
    if (row < 0 || row >= GetHeight())
        return;
    const int width = GetWidth();
    std::vector<int> shifted(width, 0);
    const int* from = Row(row);
    for (int i = 0; i < width; ++i) {
        const std::int64_t to = std::int64_t(i) + offset;
        if (to >= 0 && to < width)
            shifted[to] = from[i];
    }
    std::copy(shifted.begin(), shifted.end(), Row(row));
}

void CGDImage::ReplaceDarkFrom(const CGDImage& other, int level)
{
    const int width = std::min(GetWidth(), other.GetWidth());
    const int height = std::min(GetHeight(), other.GetHeight());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (Brightness(Row(y)[x]) < level)
                Row(y)[x] = other.Row(y)[x];
}

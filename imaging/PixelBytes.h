#pragma once
// The bytes of a pixel value 0xTTRRGGBB: blue in the low byte, the top byte
// is libgd's alpha (or OpenGL's, in images kept in OpenGL byte order).

#include <algorithm>
#include <cstdint>

inline int BlueOf(int pixel) { return pixel & 0xFF; }
inline int GreenOf(int pixel) { return (pixel >> 8) & 0xFF; }
inline int RedOf(int pixel) { return (pixel >> 16) & 0xFF; }
inline std::uint32_t TopOf(int pixel) { return static_cast<std::uint32_t>(pixel) & 0xFF000000u; }

// (blue + green + red) div 3.
inline int Brightness(int pixel) { return (BlueOf(pixel) + GreenOf(pixel) + RedOf(pixel)) / 3; }

inline int ClampByte(int value) { return std::clamp(value, 0, 255); }

// A pixel of the top byte (already in place) and three colour bytes, each
// limited to 0 to 255.
inline int MakePixel(std::uint32_t top, int red, int green, int blue)
{
    return static_cast<int>(top | (std::uint32_t(ClampByte(red)) << 16) | (std::uint32_t(ClampByte(green)) << 8)
                            | std::uint32_t(ClampByte(blue)));
}

// The pixel with each colour byte passed through change, the top byte kept.
template <class Change>
int MapColorBytes(int pixel, Change change)
{
    return MakePixel(TopOf(pixel), change(RedOf(pixel), 16), change(GreenOf(pixel), 8), change(BlueOf(pixel), 0));
}

#pragma once
// What the airspace and chart outlines of the OpenGL map share.

#include "OpenGLColor.h"

#include <cstdint>

// The compositor projects an outline into a buffer of this many points:
// outlines of more points, and empty ones, are not drawn.
constexpr int kMaxOutlinePoints = 10000;

inline bool IsDrawableOutline(int pointCount)
{
    return pointCount > 0 && pointCount < kMaxOutlinePoints;
}

// A fresh colour of 0x00RRGGBB at alpha 0.7, solid.
COpenGLColor OutlineColor(std::uint32_t rgb);

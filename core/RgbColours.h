#pragma once
// Colours as 0xRRGGBB values, which the drawing code of every folder shares.

inline constexpr int kWhite = 0xFFFFFF;

#pragma once
// Writes a Windows cursor file of one square 32-bit picture with its hot spot:
// the program's map cursors and the fixtures of the cursor reader's tests.

#include <cstdint>
#include <vector>

// argb: size x size pixels, top row first, 0xAARRGGBB.
std::vector<std::uint8_t> CursorFileBytes(int size, int hotX, int hotY, const std::vector<std::uint32_t>& argb);

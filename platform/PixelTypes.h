#pragma once
// Pixel points, sizes and rectangles as the framework passes them: plain
// signed 32-bit fields, y growing downward, right and bottom exclusive.

#include <cstdint>

struct POINT {
    std::int32_t x;
    std::int32_t y;
};

struct SIZE {
    std::int32_t cx;
    std::int32_t cy;
};

struct RECT {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

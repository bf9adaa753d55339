#pragma once
// Pixel positions, sizes and rectangles of the image toolkit. Rectangles
// include left and top and exclude right and bottom.

struct SImagePoint {
    int x = 0;
    int y = 0;
};

struct SImageSize {
    int cx = 0;
    int cy = 0;

    bool operator==(const SImageSize&) const = default;
};

struct SImageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

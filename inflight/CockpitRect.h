#pragma once
// A rectangle of the cockpit's windows, in pixels: left and top inside, right
// and bottom outside.

struct SCockpitRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const SCockpitRect&) const = default;
};

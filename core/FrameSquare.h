#pragma once
// The square a map frame of a window's size is drawn in: as wide as the
// window's longer side, so that a turned map fills the window, and placed on
// whole pixels as near the window's middle as they allow. Its top-left is
// counted in window pixels, y growing downward. The frame turns about the
// square's middle, which in a window whose sides differ by an odd number of
// pixels lies half a pixel off the window's own middle along the shorter side;
// every reading of a turned frame turns about the same point.

struct SFrameSquare {
    int left = 0;
    int top = 0;
    int side = 0;
};

SFrameSquare FrameSquareOf(int width, int height);

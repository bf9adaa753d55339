#include "FrameSquare.h"

#include <algorithm>

SFrameSquare FrameSquareOf(int width, int height)
{
    const int side = std::max(width, height);
    return {width / 2 - side / 2, height / 2 - side / 2, side};
}

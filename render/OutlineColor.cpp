#include "OutlineColor.h"

COpenGLColor OutlineColor(std::uint32_t rgb)
{
    COpenGLColor color;
    color.SetRGB(rgb);
    color.SetAlpha(0.7f);
    return color;
}

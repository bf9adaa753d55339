#pragma once
// A new picture of that size with every pixel one colour.

#include "GDImage.h"

#include <memory>

inline std::unique_ptr<CGDImage> FilledImage(int width, int height, int color)
{
    auto image = std::make_unique<CGDImage>(width, height);
    image->FillAll(color);
    return image;
}

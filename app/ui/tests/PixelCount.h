#pragma once
// How many pixels of a screenshot have a colour (alpha ignored).

#include <QImage>

inline int CountOf(const QImage& shot, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            count += (shot.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

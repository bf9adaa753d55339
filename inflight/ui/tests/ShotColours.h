#pragma once
// Counting a colour in a screenshot of the cockpit's windows.

#include <QImage>
#include <QRect>

// The pixels of the area (inclusive) whose colour is exactly the colour.
inline int CountColour(const QImage& shot, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (shot.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

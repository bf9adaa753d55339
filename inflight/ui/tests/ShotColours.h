#pragma once
// Counting a colour in a screenshot of the cockpit's windows.

#include <QImage>
#include <QRect>

#include <algorithm>

// The pixels of the area (inclusive) whose colour is exactly the colour.
inline int CountColour(const QImage& shot, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (shot.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

// The pixels that differ between two screenshots, over their common area.
inline int CountDiffering(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            differing += a.pixel(x, y) == b.pixel(x, y) ? 0 : 1;
    return differing;
}

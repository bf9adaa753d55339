#pragma once
// The window's part of a compositor frame's picture, in the picture's pixels
// counted from the frame's origin (the window's top-left when the map is not
// turned). A track-up frame turns the picture about the window's middle, so
// the window then shows a turned rectangle of it.

#include "PixelTypes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

struct SWindowPart {
    double middleX;
    double middleY;
    // Turned, those of the square the turned window stays within.
    double halfWidth;
    double halfHeight;

    SWindowPart(SIZE pictureSize, double angleDeg)
        : middleX(pictureSize.cx / 2.0), middleY(pictureSize.cy / 2.0), m_size(pictureSize),
          m_cos(std::cos(angleDeg * std::numbers::pi / 180)), m_sin(std::sin(angleDeg * std::numbers::pi / 180))
    {
        const double halfDiagonal = std::hypot(pictureSize.cx, pictureSize.cy) / 2;
        halfWidth = angleDeg == 0 ? pictureSize.cx / 2.0 : halfDiagonal;
        halfHeight = angleDeg == 0 ? pictureSize.cy / 2.0 : halfDiagonal;
    }
    // Whether the box of the four corners meets the part grown by margin
    // pixels on every side.
    bool Meets(const POINT* corners, double margin) const
    {
        const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
        const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        return right >= middleX - halfWidth - margin && left <= middleX + halfWidth + margin
               && bottom >= middleY - halfHeight - margin && top <= middleY + halfHeight + margin;
    }
    // The picture's pixel the window shows at its point (x, y).
    POINT PictureAt(double x, double y) const
    {
        const double across = x - m_size.cx / 2.0;
        const double down = y - m_size.cy / 2.0;
        return {static_cast<int>(std::lround(middleX + across * m_cos - down * m_sin)),
                static_cast<int>(std::lround(middleY + across * m_sin + down * m_cos))};
    }
    // Calls visit(x, y) at the window's pixels (their middles) on a grid at
    // most step apart, the window's edge pixels among them, until visit
    // returns false.
    template <class Visit>
    void ForEachSample(int step, Visit visit) const
    {
        const auto along = [step](int length, int i) { return std::min(i * step, length - 1) + 0.5; };
        const int columns = (m_size.cx + step - 2) / step + 1;
        const int rows = (m_size.cy + step - 2) / step + 1;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                if (!visit(along(m_size.cx, column), along(m_size.cy, row)))
                    return;
    }

private:
    SIZE m_size;
    double m_cos;
    double m_sin;
};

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
    // Half the window's sides.
    double halfWidth;
    double halfHeight;
    // Half the sides of the picture's box that holds the turned window.
    double boxHalfWidth;
    double boxHalfHeight;

    SWindowPart(SIZE pictureSize, double angleDeg)
        : middleX(pictureSize.cx / 2.0), middleY(pictureSize.cy / 2.0), halfWidth(pictureSize.cx / 2.0),
          halfHeight(pictureSize.cy / 2.0), m_cos(std::cos(angleDeg * std::numbers::pi / 180)),
          m_sin(std::sin(angleDeg * std::numbers::pi / 180))
    {
        const double halfDiagonal = std::hypot(pictureSize.cx, pictureSize.cy) / 2;
        boxHalfWidth = angleDeg == 0 ? halfWidth : halfDiagonal;
        boxHalfHeight = angleDeg == 0 ? halfHeight : halfDiagonal;
    }
    // Whether the box of the four corners, as the screen shows them, meets
    // the window grown by margin pixels on every side: a place is in the
    // window when it falls inside as the screen shows it, not merely inside
    // the square the turned window stays within.
    bool Meets(const POINT* corners, double margin) const
    {
        double left = HUGE_VAL, right = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL;
        for (int i = 0; i < 4; ++i) {
            const double dx = corners[i].x - middleX;
            const double dy = corners[i].y - middleY;
            const double x = dx * m_cos + dy * m_sin;
            const double y = dy * m_cos - dx * m_sin;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        return right >= -halfWidth - margin && left <= halfWidth + margin && bottom >= -halfHeight - margin
               && top <= halfHeight + margin;
    }
    // The picture's pixel the window shows at its point (x, y).
    POINT PictureAt(double x, double y) const
    {
        const double across = x - halfWidth;
        const double down = y - halfHeight;
        return {static_cast<int>(std::lround(middleX + across * m_cos - down * m_sin)),
                static_cast<int>(std::lround(middleY + across * m_sin + down * m_cos))};
    }
    // Calls visit(x, y) at the pixels (their middles) of the window's
    // top-left part of that size on a grid at most step apart, the part's
    // edge pixels among them, until visit returns false.
    template <class Visit>
    void ForEachSample(int step, SIZE part, Visit visit) const
    {
        const auto along = [step](int length, int i) { return std::min(i * step, length - 1) + 0.5; };
        const int columns = (part.cx + step - 2) / step + 1;
        const int rows = (part.cy + step - 2) / step + 1;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                if (!visit(along(part.cx, column), along(part.cy, row)))
                    return;
    }

private:
    double m_cos;
    double m_sin;
};

#pragma once
// Whether a polygon holds a point, by the even-odd rule a filled polygon is
// drawn with: the polygon's count corners are pointAt(0) .. pointAt(count - 1),
// each with members x and y.

template <class PointAt>
bool PolygonContains(int count, PointAt pointAt, double x, double y)
{
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const auto a = pointAt(i);
        const auto b = pointAt(j);
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / static_cast<double>(b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

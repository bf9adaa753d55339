#pragma once
// A computed pixel coordinate truncated toward zero, as the chart formats
// define it, and held to the int range: damaged registrations or scales can
// put a point far outside any picture, and not a number gives 0.

#include <climits>
#include <cmath>

inline int TruncatePixel(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

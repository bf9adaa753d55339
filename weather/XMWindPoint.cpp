#include "XMWindPoint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double AsinDegrees(double ratio)
{
    return std::asin(std::clamp(ratio, -1.0, 1.0)) * 180.0 / std::numbers::pi;
}

} // namespace

CXMWindPoint::CXMWindPoint(const CChartPoint& position, int u, int v) : m_position(position), m_u(u), m_v(v)
{
    const double x = u;
    const double y = v;
    const double length = std::sqrt(x * x + y * y);
    // The direction the wind blows toward, then turned round to where it comes from.
    double toward = 0;
    if (u > 0)
        toward = v >= 0 ? AsinDegrees(x / length) : 180 - AsinDegrees(x / length);
    else if (u < 0)
        toward = v < 0 ? 180 + AsinDegrees(-x / length) : 360 - AsinDegrees(-x / length);
    else
        toward = v >= 0 ? 0 : 180;
    m_direction = toward + 180;
    if (m_direction > 360)
        m_direction -= 360;
    m_speed = 2 * length;
}

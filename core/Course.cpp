#include "Course.h"

#include "ValueText.h"

#include <cmath>

namespace {

bool IsKnownType(int type)
{
    return type == CCourse::TrueCourse || type == CCourse::MagneticCourse;
}

// Into 0 .. 360 with 360 kept, as repeated steps of 360 would leave it.
double WrapDegrees(double degrees)
{
    if (degrees > 360) {
        degrees = std::fmod(degrees, 360.0);
        return degrees == 0 ? 360 : degrees;
    }
    if (degrees < 0) {
        degrees = std::fmod(degrees, 360.0);
        return degrees < 0 ? degrees + 360 : 0;
    }
    return degrees;
}

} // namespace

double CCourse::GetValue(int type) const
{
    if (!IsKnownType(type) || !IsKnownType(m_type))
        return 0;
    if (type == m_type)
        return m_courseDeg;
    double converted = type == MagneticCourse ? m_courseDeg - m_variationDeg : m_courseDeg + m_variationDeg;
    if (converted < 0)
        converted += 360;
    else if (converted > 360)
        converted -= 360;
    return converted;
}

std::string CCourse::Format(int style) const
{
    switch (style) {
    case TrueCourse:
        return ValueText("%.0f\xB0", GetValue(TrueCourse));
    case MagneticCourse:
        return ValueText("%.0f\xB0", GetValue(MagneticCourse));
    case TrueRing:
        return ValueText("%.0f\xCB\x9A", GetValue(TrueCourse));
    default:
        return {};
    }
}

CCourse CCourse::operator+(const CCourse& other) const
{
    return CCourse(WrapDegrees(GetValue(m_type) + other.GetValue(m_type)), m_variationDeg, m_type);
}

CCourse CCourse::operator-(const CCourse& other) const
{
    return CCourse(WrapDegrees(GetValue(m_type) - other.GetValue(m_type)), m_variationDeg, m_type);
}

#include "Elevation.h"

#include "ValueText.h"

namespace {
constexpr double FeetPerMetre = 3.280833;
} // namespace

double CElevation::GetValue(int unit) const
{
    if (m_unit == Feet && unit == Metres)
        return m_value / FeetPerMetre;
    if (m_unit == Metres && unit == Feet)
        return m_value * FeetPerMetre;
    return m_value;
}

std::string CElevation::Format(int style) const
{
    switch (style) {
    case Feet:
        return ValueText("%.0f ft", GetValue(Feet));
    case Metres:
        return ValueText("%.0f m", GetValue(Metres));
    case StoredDot:
        return ValueText("%.0f\xCB\x99", m_value);
    default:
        return {};
    }
}

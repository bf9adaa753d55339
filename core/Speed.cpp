#include "Speed.h"

#include "MileUnits.h"
#include "ValueText.h"

double CSpeed::GetValue(int unit) const
{
    return ConvertMiles(m_value, m_unit, unit).value_or(0);
}

std::string CSpeed::Format(int unit) const
{
    if (m_unit < Knots || m_unit > KilometresPerHour)
        return {};
    switch (unit) {
    case Knots:
        return ValueText("%.0f kts", GetValue(Knots));
    case MilesPerHour:
        return ValueText("%.0f mph", GetValue(MilesPerHour));
    case KilometresPerHour:
        return ValueText("%.0f kmph", GetValue(KilometresPerHour));
    case KnotsShort:
        return ValueText("%.0f kt", GetValue(Knots));
    default:
        return {};
    }
}

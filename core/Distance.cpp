#include "Distance.h"

#include "MileUnits.h"
#include "ValueText.h"

#include <climits>
#include <cmath>

CDistance& CDistance::operator+=(const CDistance& other)
{
    m_value = GetValue(NauticalMiles) + other.GetValue(NauticalMiles);
    m_unit = NauticalMiles;
    return *this;
}

CDistance& CDistance::operator-=(const CDistance& other)
{
    m_value = GetValue(NauticalMiles) - other.GetValue(NauticalMiles);
    m_unit = NauticalMiles;
    return *this;
}

double CDistance::GetValue(int unit) const
{
    return ConvertMiles(m_value, m_unit, unit).value_or(m_value);
}

std::string CDistance::Format(int unit) const
{
    switch (unit) {
    case NauticalMiles:
        return ValueText("%.0f nm", GetValue(NauticalMiles));
    case StatuteMiles:
        return ValueText("%.0f sm", GetValue(StatuteMiles));
    case Kilometres:
        return ValueText("%.0f km", GetValue(Kilometres));
    default:
        return {};
    }
}

CCoreTime CDistance::GetTravelTime(const CSpeed& speed) const
{
    const double knots = speed.GetValue(CSpeed::Knots);
    if (knots == 0)
        return CCoreTime(0);
    const double seconds = std::trunc(GetValue(NauticalMiles) / (knots / 3600));
    // A crawl over a long way must not overflow the duration.
    if (std::isnan(seconds))
        return CCoreTime(0);
    if (seconds >= INT_MAX)
        return CCoreTime(INT_MAX);
    if (seconds <= INT_MIN)
        return CCoreTime(INT_MIN);
    return CCoreTime(static_cast<int>(seconds));
}

bool operator>(const CDistance& a, const CDistance& b)
{
    return a.GetValue(CDistance::NauticalMiles) > b.GetValue(CDistance::NauticalMiles);
}

bool operator<(const CDistance& a, const CDistance& b)
{
    return a.GetValue(CDistance::NauticalMiles) < b.GetValue(CDistance::NauticalMiles);
}

bool operator<=(const CDistance& a, const CDistance& b)
{
    return a.GetValue(CDistance::NauticalMiles) <= b.GetValue(CDistance::NauticalMiles);
}

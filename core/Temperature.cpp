#include "Temperature.h"

#include "ValueText.h"

double CTemperature::GetValue(int unit) const
{
    if (m_unit == Celsius && unit == Fahrenheit)
        return m_value * 9 / 5 + 32;
    if (m_unit == Fahrenheit && unit == Celsius)
        return (m_value - 32) * 0.5555555555555556;
    return m_value;
}

std::string CTemperature::Format(int unit) const
{
    if (unit != Celsius && unit != Fahrenheit)
        return {};
    double shown = GetValue(unit);
    // A frost just below zero must read as one below, never as "-0".
    if (shown > -1 && shown < 0)
        shown = -1;
    else if (shown == 0)
        shown = 0;
    return ValueText(unit == Celsius ? "%.0f\xB0 C" : "%.0f\xB0 F", shown);
}

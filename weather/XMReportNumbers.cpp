#include "XMReportNumbers.h"

#include <cmath>
#include <cstdlib>

double XMLeadingNumber(const std::string& text)
{
    return double(std::strtoll(text.c_str(), nullptr, 10));
}

double XMScaleDown(double value, int exponent)
{
    return value / std::pow(10.0, exponent);
}

/*
 * Converts between the pad's text and feet, reading leading digits and stopping at the first other
 * character.
 */
#include "DesiredAltitude.h"

#include <cctype>

namespace {

constexpr int kFeetFrom = 1000;
constexpr int kMaxDigits = 6;

}  // namespace

std::optional<int> DesiredAltitudeFeet(const std::string& text)
{
    int value = 0;
    int digits = 0;
    for (char c : text) {
        // Six digits at most keep the value below 1,000,000, so the int cannot overflow.
        if (!std::isdigit(static_cast<unsigned char>(c)) || digits == kMaxDigits)
            break;
        value = value * 10 + (c - '0');
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    // 85 becomes 8500, and 1250 becomes 1200 because the integer division drops the odd feet.
    return value >= kFeetFrom ? value / 100 * 100 : value * 100;
}

std::string DesiredAltitudeText(int feet)
{
    return std::to_string(feet / 100);
}

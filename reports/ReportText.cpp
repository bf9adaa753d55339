/*
 * Formats numbers and trims blanks for the report pages, replacing values that have no sensible
 * text with zero.
 */
#include "ReportText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::string FixedText(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0;
    // The largest double has 309 digits before its point, so ordinary decimal counts fit.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
}

std::string IntText(long long value)
{
    return std::to_string(value);
}

std::string HoursMinutesText(double seconds)
{
    // Adding half a minute before truncating rounds to the nearest minute.
    const long long rounded = seconds > 0 && std::isfinite(seconds) ? static_cast<long long>(seconds + 30) : 0;
    char text[40];
    // 3570 s becomes 3600 after the rounding and prints as 1:00.
    std::snprintf(text, sizeof text, "%lld:%02lld", rounded / 3600, rounded % 3600 / 60);
    return text;
}

std::string TrimLeadingBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

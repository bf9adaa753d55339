/*
 * Small stateless tests and conversions on the texts a pilot types; most look only at length and
 * leading characters.
 */
#include "DuatsPlanChecks.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

bool CDuatsPlanChecks::IsRegistration(const std::string& text)
{
    if (text.empty())
        return false;
    // The cast keeps toupper defined for bytes above 127. Both bounds are exclusive, so "n123"
    // passes while a text led by A or Z fails.
    const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return first > 'A' && first < 'Z';
}

long CDuatsPlanChecks::LeadingNumber(const std::string& text)
{
    return std::strtol(text.c_str(), nullptr, 10);
}

bool CDuatsPlanChecks::IsHoursMinutes(const std::string& text)
{
    return text.size() == 4 && LeadingNumber(text) > 0;
}

bool CDuatsPlanChecks::IsDepartTime(const std::string& text)
{
    return !text.empty() && (text.size() == 4 || text[0] == '+');
}

bool CDuatsPlanChecks::IsAltitude(const std::string& text)
{
    return LeadingNumber(text) != 0;
}

bool CDuatsPlanChecks::IsTimeEnroute(const std::string& text)
{
    return text.size() == 4 && text != "0000";
}

std::string CDuatsPlanChecks::AltitudeHundreds(const std::string& text)
{
    constexpr long kFeetFrom = 1000;
    const long value = LeadingNumber(text);
    // The division drops the remainder: "8550" becomes "85", "999" stays, and "FL85" reads as 0
    // and so stays as typed.
    return value >= kFeetFrom ? std::to_string(value / 100) : text;
}

std::string CDuatsPlanChecks::UpperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

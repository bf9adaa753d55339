#pragma once
// Number texts of the report pages. They go into PDF content, so they never
// follow the user's locale: the decimal mark is always '.'.

#include <string>

// The value with that many decimals, as "%.*f" in the C locale.
std::string FixedText(double value, int decimals);
// "%d" of a whole number.
std::string IntText(long long value);
// A span of seconds as "h:mm" to the nearest minute; negative spans read 0:00.
std::string HoursMinutesText(double seconds);
// The text without leading blanks.
std::string TrimLeadingBlanks(const std::string& text);

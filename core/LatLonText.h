#pragma once
// Text forms of one latitude or longitude value, shared by points and
// rectangles. The hemisphere letters are the caller's: 'N'/'S' or 'E'/'W'.

#include <string>

// One of the eight display styles (0 to 7); any other style gives "".
std::string FormatDegrees(double value, char positive, char negative, int style);

// "%c %0Nd %.2f": letter, whole degrees printed at least degreeDigits wide,
// decimal minutes.
std::string FormatDegreesMinutes(double value, char positive, char negative, int degreeDigits);

// Reads "<letter> <degrees> <minutes>" (single blanks, exactly three fields,
// the letter one of the two given). Marks after the numbers are ignored.
// Sets value and returns true on success; leaves it alone otherwise.
bool ParseDegrees(const std::string& text, const char* positive, const char* negative, double& value);

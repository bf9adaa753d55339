#pragma once
// The numbers of NMEA fields. Most are short runs of digits, perhaps with a
// sign and a decimal point, and these are read directly; anything else is
// read the way the C library reads it in the "C" locale, so a user locale
// with a decimal comma never shifts a position.

#include <string_view>

// A value outside the int range reads as 0, and so does an empty field.
int ReadNmeaInteger(std::string_view text);
// An infinite or not-a-number value reads as 0, and so does an empty field.
double ReadNmeaReal(std::string_view text);

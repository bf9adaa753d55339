#pragma once
// Numbers inside report texts.

#include <string>

// The whole number at the start of text, as atol reads it (blanks, a sign,
// digits); 0 when there is none. Overlong digit runs saturate.
double XMLeadingNumber(const std::string& text);

// value / 10^exponent, for exponents of either sign.
double XMScaleDown(double value, int exponent);

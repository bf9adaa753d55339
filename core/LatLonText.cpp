#include "LatLonText.h"

#include "NumericScope.h"
#include "Token.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((format(printf, 1, 2)))
std::string Printf(const char* format, ...)
{
    const CNumericScope cLocale;
    char buffer[96];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// Whether printf would show the value as 60 or more at that many decimals;
// such a minute or second is carried into the next field instead of shown.
bool ShowsSixty(double value, int decimals)
{
    return ReadCReal(Printf("%.*f", decimals, value)) >= 60.0;
}

struct Angle {
    char letter;
    int degrees;
    int minutes;            // whole minutes
    double decimalMinutes;  // minutes with their fraction
    double seconds;
};

// Splits |value| into degrees, minutes and seconds. False for values that
// have no sensible text (not finite or beyond the integer degree range).
bool Split(double value, char positive, char negative, Angle& angle)
{
    const double v = std::fabs(value);
    if (!(v < 2147483647.0))
        return false;
    angle.letter = value >= 0 ? positive : negative;
    angle.degrees = static_cast<int>(v);
    angle.minutes = static_cast<int>((v - angle.degrees) * 60);
    if (angle.minutes == 60) {
        ++angle.degrees;
        angle.minutes = 0;
    }
    // After that carry the remainder can come out a hair below zero.
    angle.decimalMinutes = std::max(0.0, (v - angle.degrees) * 60);
    angle.seconds = std::max(0.0, (angle.decimalMinutes - angle.minutes) * 60);
    return true;
}

void CarryMinutes(Angle& a, int decimals)
{
    if (ShowsSixty(a.decimalMinutes, decimals)) {
        ++a.degrees;
        a.minutes = 0;
        a.decimalMinutes = 0;
    }
}

void CarrySeconds(Angle& a, int decimals)
{
    if (ShowsSixty(a.seconds, decimals)) {
        a.seconds = 0;
        if (++a.minutes == 60) {
            a.minutes = 0;
            ++a.degrees;
        }
    }
}

} // namespace

std::string FormatDegrees(double value, char positive, char negative, int style)
{
    Angle a;
    if (!Split(value, positive, negative, a))
        return "";
    switch (style) {
    case 0:
        CarryMinutes(a, 0);
        return Printf("%c %02d %02.0f", a.letter, a.degrees, a.decimalMinutes);
    case 1:
        CarryMinutes(a, 0);
        return Printf("%c %02d\xB0 %02.0f'", a.letter, a.degrees, a.decimalMinutes);
    case 2:
        CarrySeconds(a, 0);
        return Printf("%c %02d\xB0 %02d' %02.0f\"", a.letter, a.degrees, a.minutes, a.seconds);
    case 3: {
        double minutes = a.minutes + a.seconds / 60;
        if (ShowsSixty(minutes, 2)) {
            ++a.degrees;
            minutes = 0;
        }
        return Printf("%02d\xB0%05.2f'%c", a.degrees, minutes, a.letter);
    }
    case 4:
        CarryMinutes(a, 1);
        return Printf("%c %02d %04.1f", a.letter, a.degrees, a.decimalMinutes);
    case 5:
        CarryMinutes(a, 1);
        return Printf("%c %02d\xB0 %04.1f'", a.letter, a.degrees, a.decimalMinutes);
    case 6:
        CarrySeconds(a, 1);
        return Printf("%c %02d\xB0 %02d' %04.1f\"", a.letter, a.degrees, a.minutes, a.seconds);
    case 7:
        CarrySeconds(a, 1);
        return Printf("%c %02d\xCB\x9A %02d' %04.1f\"", a.letter, a.degrees, a.minutes, a.seconds);
    default:
        return "";
    }
}

std::string FormatDegreesMinutes(double value, char positive, char negative, int degreeDigits)
{
    Angle a;
    if (!Split(value, positive, negative, a))
        return "";
    CarryMinutes(a, 2);
    return Printf("%c %0*d %.2f", a.letter, degreeDigits, a.degrees, a.decimalMinutes);
}

bool ParseDegrees(const std::string& text, const char* positive, const char* negative, double& value)
{
    CTokenList tokens(text, ' ');
    if (tokens.GetSize() != 3)
        return false;
    const std::string& letter = tokens.GetToken(0);
    if (letter != positive && letter != negative)
        return false;
    const double parsed = tokens.GetTokenLong(1) + tokens.GetTokenDouble(2) / 60;
    value = letter == negative ? -parsed : parsed;
    return true;
}

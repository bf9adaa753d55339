#include "NmeaNumber.h"

#include "PlainNumber.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

locale_t NumericLocale()
{
    static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Nine digits always fit an int.
constexpr size_t kShortDigits = 9;

// Up to nine plain digits; false for anything else.
bool ReadShortDigits(std::string_view text, int& value)
{
    if (text.empty() || text.size() > kShortDigits)
        return false;
    int digits = 0;
    for (const char c : text) {
        const unsigned digit = static_cast<unsigned>(c - '0');
        if (digit > 9)
            return false;
        digits = digits * 10 + static_cast<int>(digit);
    }
    value = digits;
    return true;
}

// Powers of ten a double holds exactly.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// At most fifteen digits, so that the digits as a whole number are exact.
constexpr int kExactDigits = 15;

// A sign, digits and at most one decimal point, with at most fifteen digits:
// the digits as a whole number and the power of ten are both exact, so one
// division rounds the value correctly, as every full reader does. False for
// anything else.
bool ReadShortDecimal(std::string_view text, double& value)
{
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        text.remove_prefix(1);
    std::int64_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        const unsigned digit = static_cast<unsigned>(c - '0');
        if (digit > 9 || ++count > kExactDigits)
            return false;
        digits = digits * 10 + digit;
        decimals += point;
    }
    if (count == 0)
        return false;
    const double magnitude = static_cast<double>(digits) / kPowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

int ReadNmeaInteger(std::string_view text)
{
    int digits = 0;
    if (text.empty() || ReadShortDigits(text, digits))
        return digits;
    long value = 0;
    if (!ReadPlainNumber(text, value))
        value = std::strtol(std::string(text).c_str(), nullptr, 10);
    return value < INT_MIN || value > INT_MAX ? 0 : static_cast<int>(value);
}

double ReadNmeaReal(std::string_view text)
{
    double value = 0.0;
    if (text.empty() || ReadShortDecimal(text, value))
        return value;
    if (!ReadPlainNumber(text, value))
        value = strtod_l(std::string(text).c_str(), nullptr, NumericLocale());
    return std::isfinite(value) ? value : 0.0;
}

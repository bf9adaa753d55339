#include "GribBytes.h"

#include <cfloat>
#include <cmath>

long ReadBigEndian(const unsigned char* buffer, std::size_t offset, int byteCount, bool isSigned)
{
    long value = 0;
    for (int i = 0; i < byteCount; ++i) {
        unsigned char byte = buffer[offset + static_cast<std::size_t>(i)];
        if (i == 0 && isSigned)
            byte &= 0x7F;
        value = value * 256 + byte;
    }
    const bool negative = isSigned && (buffer[offset] & 0x80) != 0;
    return negative ? -value : value;
}

float IbmFloatToFloat(const unsigned char bytes[4])
{
    const bool negative = (bytes[0] & 0x80) != 0;
    const int exponent = (bytes[0] & 0x7F) - 64;
    const long fraction = (static_cast<long>(bytes[1]) << 16) | (bytes[2] << 8) | bytes[3];
    // fraction / 2^24 * 16^exponent, exactly in a double before the one rounding.
    double value = std::ldexp(static_cast<double>(fraction), 4 * exponent - 24);
    if (negative)
        value = -value;
    // Converting an out-of-range double to float is undefined, so say it here.
    if (std::fabs(value) > FLT_MAX)
        return negative ? -HUGE_VALF : HUGE_VALF;
    return static_cast<float>(value);
}

#pragma once
// Little-endian fields of product blocks. Callers check that the field lies
// inside the block before reading it.

#include <cstdint>

inline std::int16_t XMInt16(const std::uint8_t* p)
{
    return std::int16_t(std::uint16_t(p[0] | (p[1] << 8)));
}

inline std::int32_t XMInt32(const std::uint8_t* p)
{
    return std::int32_t(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
                        | (std::uint32_t(p[3]) << 24));
}

// Millionths of a degree to degrees.
inline double XMDegrees(const std::uint8_t* p)
{
    return XMInt32(p) / 1000000.0;
}

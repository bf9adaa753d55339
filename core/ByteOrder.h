#pragma once
// Numbers in the little-endian order of the program's files and of the
// devices it talks to, read from and written to bytes at any address. Spelled
// byte by byte in a form the compiler turns into one load or store: readers
// of large blocks call these for every field.

#include <bit>
#include <cstdint>

inline std::uint16_t GetUInt16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

inline std::int16_t GetInt16(const unsigned char* p)
{
    return static_cast<std::int16_t>(GetUInt16(p));
}

inline std::uint32_t GetUInt32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

inline std::int32_t GetInt32(const unsigned char* p)
{
    return static_cast<std::int32_t>(GetUInt32(p));
}

// Reals as the files and devices hold them: their IEEE bits, low byte first.
inline float GetFloat(const unsigned char* p)
{
    return std::bit_cast<float>(GetUInt32(p));
}

inline double GetDouble(const unsigned char* p)
{
    return std::bit_cast<double>(std::uint64_t(GetUInt32(p)) | std::uint64_t(GetUInt32(p + 4)) << 32);
}

inline void PutUInt16(std::uint16_t value, unsigned char* p)
{
    p[0] = static_cast<unsigned char>(value);
    p[1] = static_cast<unsigned char>(value >> 8);
}

inline void PutUInt32(std::uint32_t value, unsigned char* p)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(value >> (8 * i));
}

inline void PutInt32(std::int32_t value, unsigned char* p)
{
    PutUInt32(static_cast<std::uint32_t>(value), p);
}

inline void PutDouble(double value, unsigned char* p)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    PutUInt32(static_cast<std::uint32_t>(bits), p);
    PutUInt32(static_cast<std::uint32_t>(bits >> 32), p + 4);
}

#include "GarminWire.h"

#include <bit>

namespace GarminWire {

namespace {

template <typename T>
T ReadUnsigned(const std::uint8_t* bytes)
{
    T value = 0;
    for (unsigned i = 0; i < sizeof(T); ++i)
        value |= static_cast<T>(bytes[i]) << (8 * i);
    return value;
}

} // namespace

std::uint16_t ReadUInt16(const std::uint8_t* bytes)
{
    return ReadUnsigned<std::uint16_t>(bytes);
}

std::int16_t ReadInt16(const std::uint8_t* bytes)
{
    return static_cast<std::int16_t>(ReadUnsigned<std::uint16_t>(bytes));
}

std::int32_t ReadInt32(const std::uint8_t* bytes)
{
    return static_cast<std::int32_t>(ReadUnsigned<std::uint32_t>(bytes));
}

float ReadFloat32(const std::uint8_t* bytes)
{
    return std::bit_cast<float>(ReadUnsigned<std::uint32_t>(bytes));
}

double ReadFloat64(const std::uint8_t* bytes)
{
    return std::bit_cast<double>(ReadUnsigned<std::uint64_t>(bytes));
}

void WriteUInt16(std::uint8_t* bytes, std::uint16_t value)
{
    bytes[0] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(value >> 8);
}

} // namespace GarminWire

#pragma once
// Little-endian readers and writers for the Garmin packet records. Every
// caller has checked that the bytes it reads are inside the packet.

#include <cstdint>

namespace GarminWire {

std::uint16_t ReadUInt16(const std::uint8_t* bytes);
std::int16_t ReadInt16(const std::uint8_t* bytes);
std::int32_t ReadInt32(const std::uint8_t* bytes);
float ReadFloat32(const std::uint8_t* bytes);
double ReadFloat64(const std::uint8_t* bytes);

void WriteUInt16(std::uint8_t* bytes, std::uint16_t value);

} // namespace GarminWire

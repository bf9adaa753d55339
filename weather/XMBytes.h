#pragma once
// Little-endian fields of product blocks (ByteOrder.h, and the positions
// below). Callers check that the field lies inside the block before reading it.

#include "ByteOrder.h"

#include <cstdint>

// Millionths of a degree to degrees.
inline double XMDegrees(const std::uint8_t* p)
{
    return GetInt32(p) / 1000000.0;
}

#pragma once
// The forecast-model grid products (types 12, 13, 15, 16 and 18): a grid
// description and a compressed grid the program keeps without reading.
//
// Block: 1 compression, 2-5 compressed length, 6-9 uncompressed length,
// 10-13 time, 14 a byte, 15 the grid kind (only kind 1 is read), 16 and 18
// two 16-bit values, 20 and 24 two 32-bit floats, 28, 32 and 36 three
// coordinates, 40 and 44 two 32-bit integers, 48 and 52 two more
// coordinates, 56 and 58 two 16-bit values, the payload from 60.

#include "XMDataBlock.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CXMcoamps : public CXMDataBlock {
public:
    // Current blocks of grid kind 1 are valid, whether or not their payload
    // could be decompressed.
    CXMcoamps(const std::uint8_t* block, std::size_t length);

    // The decompressed grid; empty when it did not decompress.
    const std::vector<std::uint8_t>& GetPayload() const { return m_payload; }

    std::int32_t m_compressedLength = 0;
    std::int32_t m_uncompressedLength = 0;
    std::int32_t m_firstByte = 0;
    std::int32_t m_gridKind = 0;
    std::int32_t m_value1 = 0;
    std::int32_t m_value2 = 0;
    double m_float1 = 0;
    double m_float2 = 0;
    double m_coordinate1 = 0;
    double m_coordinate2 = 0;
    double m_coordinate3 = 0;
    double m_integer1 = 0;
    double m_integer2 = 0;
    double m_coordinate4 = 0;
    double m_coordinate5 = 0;
    double m_value3 = 0;
    double m_value4 = 0;

private:
    std::vector<std::uint8_t> m_payload;
};

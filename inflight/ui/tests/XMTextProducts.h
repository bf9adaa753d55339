#pragma once
// Text products of the satellite weather as the receiver files them: METARs
// (type 5), city forecasts (36), TAFs (42), PIREPs (70) and AIREPs (71). The
// METARs and TAFs carry a position, 35.5 N 100.25 W, in their longer header.

#include "XMBlockWriter.h"
#include "XMProductType36.h"
#include "XMProductType42.h"
#include "XMProductType5.h"
#include "XMProductType70.h"
#include "XMProductType71.h"

#include <cstdint>
#include <string>

inline CXMDataBlock* MakeXMTextProduct(std::uint8_t type, const std::string& text, std::int32_t time)
{
    const std::size_t header = type == 5 || type == 42 ? 22 : 14;
    Bytes block = MakeTextBlock(type, header, text, 0, time);
    if (header == 22) {
        PutDegrees(block, 14, 35.5);
        PutDegrees(block, 18, -100.25);
    }
    switch (type) {
    case 5:
        return new CXMProductType5(block.data(), block.size());
    case 36:
        return new CXMProductType36(block.data(), block.size());
    case 42:
        return new CXMProductType42(block.data(), block.size());
    case 71:
        return new CXMProductType71(block.data(), block.size());
    default:
        return new CXMProductType70(block.data(), block.size());
    }
}

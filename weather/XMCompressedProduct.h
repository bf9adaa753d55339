#pragma once
// A product of the compressed families that keeps the two sizes of its
// header and reads its payload as one piece (the text products and the ones
// whose payload is kept as it came).

#include "XMDataBlock.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CXMCompressedProduct : public CXMDataBlock {
public:
    std::int32_t m_compressedLength = 0;
    std::int32_t m_uncompressedLength = 0;

    // The payload read as a C string: up to its first NUL.
    static std::string TextOf(const std::vector<std::uint8_t>& payload);

protected:
    CXMCompressedProduct() = default;

    // ReadCompressedPayload, keeping the header's sizes once they are read.
    // With storedWhenSameSize, a payload whose two sizes are equal is taken
    // as it stands unless it is PPM-coded.
    bool ReadPayload(const std::uint8_t* block, std::size_t length, std::int32_t limit,
                     std::vector<std::uint8_t>& payload, bool storedWhenSameSize = false);
};

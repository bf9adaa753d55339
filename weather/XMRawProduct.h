#pragma once
// A product that is received and decompressed but not interpreted: it keeps
// its payload (at most 1,000,000 bytes) and, for the types with two single
// header bytes at 14 and 15 (38 to 40), those bytes. Valid once the payload
// decoded.

#include "XMCompressedProduct.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CXMRawProduct : public CXMCompressedProduct {
public:
    const std::vector<std::uint8_t>& GetPayload() const { return m_payload; }
    // Signed; 0 for the types without them.
    int m_nByte14 = 0;
    int m_nByte15 = 0;

protected:
    CXMRawProduct(const std::uint8_t* block, std::size_t length);

private:
    std::vector<std::uint8_t> m_payload;
};

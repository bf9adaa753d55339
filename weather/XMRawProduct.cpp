#include "XMRawProduct.h"

CXMRawProduct::CXMRawProduct(const std::uint8_t* block, std::size_t length)
{
    m_valid = ReadPayload(block, length, kXMLimitLarge, m_payload);
    SXMBlockHeader header;
    if (ReadXMBlockHeader(block, length, header)) {
        m_nByte14 = std::int8_t(header.byte14);
        m_nByte15 = std::int8_t(header.byte15);
    }
}

#include "XMCompressedProduct.h"

#include <algorithm>

std::string CXMCompressedProduct::TextOf(const std::vector<std::uint8_t>& payload)
{
    return std::string(payload.begin(), std::find(payload.begin(), payload.end(), std::uint8_t(0)));
}

bool CXMCompressedProduct::ReadPayload(const std::uint8_t* block, std::size_t length, std::int32_t limit,
                                       std::vector<std::uint8_t>& payload, bool storedWhenSameSize)
{
    SXMBlockHeader header;
    const bool stored = storedWhenSameSize && ReadXMBlockHeader(block, length, header)
                        && header.compression != 1 && header.compressedLength == header.uncompressedLength;
    if (!stored) {
        const bool read = ReadCompressedPayload(block, length, limit, header, payload);
        m_compressedLength = header.compressedLength;
        m_uncompressedLength = header.uncompressedLength;
        return read;
    }

    payload.clear();
    m_time = header.time;
    m_compression = header.compression;
    m_compressedLength = header.compressedLength;
    m_uncompressedLength = header.uncompressedLength;
    const std::size_t available = length - header.payloadOffset;
    if (header.compressedLength <= 0 || header.compressedLength > limit
        || std::size_t(header.compressedLength) > available) {
        MarkDamaged(header.type, "stored payload of " + std::to_string(header.compressedLength)
                                     + " bytes does not fit the block of " + std::to_string(length)
                                     + " bytes or the limit of " + std::to_string(limit));
        return false;
    }
    const std::uint8_t* data = block + header.payloadOffset;
    payload.assign(data, data + header.compressedLength);
    return true;
}

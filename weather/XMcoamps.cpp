#include "XMcoamps.h"

#include "XMBytes.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::size_t kPayloadOffset = 60;
// The PPM decoder wants the exact size, so with this margin only zlib
// payloads come through; the grids are kept, not read, either way.
constexpr std::int32_t kCapacityMargin = 100;

} // namespace

CXMcoamps::CXMcoamps(const std::uint8_t* block, std::size_t length)
{
    const int type = block && length ? std::int8_t(block[0]) : 0;
    SXMBlockHeader header;
    if (!ReadXMBlockHeader(block, length, header) || header.family != EXMBlockFamily::kModelGrid) {
        LogBadBlock(type, "model-grid block of " + std::to_string(length) + " bytes is too short");
        return;
    }
    m_compression = header.compression;
    m_compressedLength = header.compressedLength;
    m_uncompressedLength = header.uncompressedLength;
    m_time = header.time;
    if (!IsCurrent())
        return;
    if (m_uncompressedLength < m_compressedLength || m_uncompressedLength > kXMLimitLarge) {
        LogBadBlock(type, "lengths " + std::to_string(m_compressedLength) + " and "
                              + std::to_string(m_uncompressedLength) + " not accepted");
        return;
    }

    m_firstByte = block[14];
    m_gridKind = block[15];
    m_value1 = GetInt16(block + 16);
    m_value2 = GetInt16(block + 18);
    m_float1 = GetFloat(block + 20);
    m_float2 = GetFloat(block + 24);
    if (m_gridKind != 1) {
        LogBadBlock(type, "grid kind " + std::to_string(m_gridKind) + " is not read");
        return;
    }
    if (length < kPayloadOffset) {
        LogBadBlock(type, "model-grid block of " + std::to_string(length) + " bytes has no grid description");
        return;
    }
    m_coordinate1 = XMDegrees(block + 28);
    m_coordinate2 = XMDegrees(block + 32);
    m_coordinate3 = XMDegrees(block + 36);
    m_integer1 = GetInt32(block + 40);
    m_integer2 = GetInt32(block + 44);
    m_coordinate4 = XMDegrees(block + 48);
    m_coordinate5 = XMDegrees(block + 52);
    m_value3 = GetInt16(block + 56);
    m_value4 = GetInt16(block + 58);

    const std::size_t capacity = std::size_t(std::max(0, m_uncompressedLength + kCapacityMargin));
    const std::uint8_t* data = block + kPayloadOffset;
    const std::size_t size = length - kPayloadOffset;
    const bool decoded = m_compression == 1 ? DecompressPpm(data, size, capacity, m_payload)
                                            : DecompressZlib(data, size, capacity, m_payload);
    if (!decoded)
        LogBadBlock(type, "grid payload does not decompress; the product is kept without it");
    m_valid = true;
}

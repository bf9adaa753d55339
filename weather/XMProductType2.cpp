#include "XMProductType2.h"

#include "XMBytes.h"
#include "XMscits.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
constexpr std::size_t kRecordsOffset = 18;
}

CXMProductType2::CXMProductType2(const std::uint8_t* block, std::size_t length)
{
    if (!block || length < kRecordsOffset) {
        LogBadBlock(2, "storm-cell block of " + std::to_string(length) + " bytes is too short");
        return;
    }
    m_compression = std::int8_t(block[1]);
    m_compressedLength = GetInt16(block + 2);
    m_uncompressedLength = GetInt16(block + 4);
    m_time = GetInt32(block + 6);
    m_referenceLatitude = XMDegrees(block + 10);
    m_referenceLongitude = XMDegrees(block + 14);

    // Another coding is a form this reader does not take, not damage.
    if (m_compression != 1) {
        LogBadBlock(2, "compression " + std::to_string(m_compression) + " is not read");
        return;
    }
    if (m_compressedLength < 0 || m_uncompressedLength < m_compressedLength
        || m_uncompressedLength > kXMLimitStormCells) {
        MarkDamaged(2, "lengths " + std::to_string(m_compressedLength) + " and "
                           + std::to_string(m_uncompressedLength) + " not accepted");
        return;
    }
    // Cells are placed east and west of the reference by the width of a
    // degree of longitude there, which a pole has none of.
    if (!(std::abs(m_referenceLatitude) < 90) || !(std::abs(m_referenceLongitude) <= 180)) {
        MarkDamaged(2, "reference " + std::to_string(m_referenceLatitude) + ", "
                           + std::to_string(m_referenceLongitude) + " is no place to measure cells from");
        return;
    }
    const std::uint8_t* data = block + kRecordsOffset;
    const std::size_t available = length - kRecordsOffset;
    if (std::size_t(m_compressedLength) > available) {
        MarkDamaged(2, "compressed length " + std::to_string(m_compressedLength) + " does not fit the block of "
                           + std::to_string(length) + " bytes");
        return;
    }
    std::vector<std::uint8_t> records;
    if (m_compressedLength == m_uncompressedLength) {
        records.assign(data, data + m_compressedLength);
    } else if (!DecompressPpm(data, std::size_t(m_compressedLength), std::size_t(m_uncompressedLength),
                              records)) {
        MarkDamaged(2, "PPM records do not decode to " + std::to_string(m_uncompressedLength) + " bytes");
        return;
    }
    for (std::size_t offset = 0; records.size() - offset >= CXMscits::kRecordBytes;
         offset += CXMscits::kRecordBytes)
        m_cells.Add(new CXMscits(records.data() + offset, m_referenceLatitude, m_referenceLongitude));
    m_valid = true;
}

CXMProductType2::~CXMProductType2()
{
    m_cells.DeleteAll();
}

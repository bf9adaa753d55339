#include "XMGrib.h"

#include "GribBytes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kIndicatorLength = 8;
// Shortest sections holding every octet read from them.
constexpr long kMinProductLength = 28;
constexpr long kMinGridLength = 6 + static_cast<long>(CXMLambert::kLength);
constexpr long kMinBitmapLength = 6;
constexpr long kMinDataLength = 11;
// Packed values start at data section octet 12.
constexpr std::size_t kPackedOffset = 11;

constexpr int kHasGrid = 0x80;
// Spherical harmonics and second-order packing are not grid-point values.
constexpr int kNotSimplePacking = 0xC0;

// Reads a section's 24-bit length and checks it against the minimum and the
// message's end; 0 when it does not fit.
long SectionLength(const unsigned char* message, std::size_t start, std::size_t total, long minimum)
{
    if (start > total || total - start < 3)
        return 0;
    const long length = ReadBigEndian(message, start, 3, false);
    return length >= minimum && static_cast<std::size_t>(length) <= total - start ? length : 0;
}

// width bits (0 to 32) from bit offset bit of data, most significant first.
std::uint64_t ReadBits(const unsigned char* data, std::uint64_t bit, int width)
{
    std::uint64_t value = 0;
    while (width > 0) {
        const int used = static_cast<int>(bit & 7);
        const int take = std::min(8 - used, width);
        const unsigned byte = data[bit >> 3];
        value = (value << take) | ((byte >> (8 - used - take)) & ((1u << take) - 1));
        bit += static_cast<std::uint64_t>(take);
        width -= take;
    }
    return value;
}

bool BitSet(const unsigned char* bitmap, long index)
{
    return (bitmap[index >> 3] & (0x80 >> (index & 7))) != 0;
}

} // namespace

CXMGrib::CXMGrib(const unsigned char* message, std::size_t available)
{
    if (const char* error = Decode(message, available)) {
        *this = CXMGrib();
        m_error = error;
    }
}

double CXMGrib::GetValue(long index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_values.size())
        return kMissing;
    return m_values[static_cast<std::size_t>(index)];
}

const char* CXMGrib::Decode(const unsigned char* message, std::size_t available)
{
    // Indicator section: "GRIB", the total length, the edition.
    if (message == nullptr || available < kIndicatorLength)
        return "shorter than its indicator section";
    if (std::memcmp(message, "GRIB", 4) != 0)
        return "no GRIB signature";
    if (message[7] != 1)
        return "not GRIB edition 1";
    const std::size_t total = static_cast<std::size_t>(ReadBigEndian(message, 4, 3, false));
    if (total < kIndicatorLength)
        return "total length shorter than the indicator section";
    if (total > available)
        return "total length beyond the bytes present";
    m_totalLength = static_cast<long>(total);

    // Product definition section.
    const std::size_t pds = kIndicatorLength;
    const unsigned char* p = message + pds;
    if ((m_product.length = SectionLength(message, pds, total, kMinProductLength)) == 0)
        return "product definition section length wrong";
    m_product.tableVersion = p[3];
    m_product.centre = p[4];
    m_product.process = p[5];
    m_product.gridNumber = p[6];
    m_product.sectionFlags = p[7];
    m_product.parameter = p[8];
    m_product.levelType = p[9];
    m_product.level = static_cast<int>(ReadBigEndian(p, 10, 2, false));
    m_product.yearOfCentury = p[12];
    m_product.month = p[13];
    m_product.day = p[14];
    m_product.hour = p[15];
    m_product.minute = p[16];
    m_product.timeUnit = p[17];
    m_product.p1 = p[18];
    m_product.p2 = p[19];
    m_product.timeRange = p[20];
    m_product.averaged = static_cast<int>(ReadBigEndian(p, 21, 2, false));
    m_product.missingFromAverage = p[23];
    m_product.century = p[24];
    m_product.subCentre = p[25];
    m_product.decimalScale = static_cast<int>(ReadBigEndian(p, 26, 2, true));
    if ((m_product.sectionFlags & kHasGrid) == 0)
        return "no grid description section";

    // Grid description section.
    const std::size_t gds = pds + static_cast<std::size_t>(m_product.length);
    const unsigned char* g = message + gds;
    if ((m_gridDefinition.length = SectionLength(message, gds, total, kMinGridLength)) == 0)
        return "grid description section length wrong";
    m_gridDefinition.verticalCount = g[3];
    m_gridDefinition.verticalLocation = g[4];
    m_gridDefinition.representationType = g[5];
    m_grid = CXMLambert(g + 6);
    const long points = static_cast<long>(m_grid.GetNx()) * m_grid.GetNy();
    if (points == 0)
        return "empty grid";
    if (points > kMaxPoints)
        return "grid too large";

    // Bitmap section, when there is one: a bit per point, 1 where a value is packed.
    std::size_t next = gds + static_cast<std::size_t>(m_gridDefinition.length);
    const unsigned char* bitmap = nullptr;
    long packedCount = points;
    if (HasBitmap()) {
        const unsigned char* b = message + next;
        const long length = SectionLength(message, next, total, kMinBitmapLength);
        if (length == 0)
            return "bitmap section length wrong";
        if (ReadBigEndian(b, 4, 2, false) != 0)
            return "predefined bitmap";
        if (length * 8 - b[3] - 48 < points)
            return "bitmap shorter than the grid";
        bitmap = b + 6;
        packedCount = 0;
        for (long k = 0; k < points; ++k)
            packedCount += BitSet(bitmap, k);
        next += static_cast<std::size_t>(length);
    }

    // Binary data section.
    const unsigned char* d = message + next;
    if ((m_data.length = SectionLength(message, next, total, kMinDataLength)) == 0)
        return "binary data section length wrong";
    m_data.flags = d[3];
    m_data.binaryScale = static_cast<int>(ReadBigEndian(d, 4, 2, true));
    m_data.reference = IbmFloatToFloat(d + 6);
    m_data.bitsPerValue = d[10];
    if ((m_data.flags & kNotSimplePacking) != 0)
        return "packing other than simple grid-point packing";
    if (m_data.bitsPerValue > kMaxBitsPerValue)
        return "packed values too wide";
    const std::uint64_t packedBits = static_cast<std::uint64_t>(packedCount) * static_cast<unsigned>(m_data.bitsPerValue);
    if ((packedBits + 7) / 8 > static_cast<std::uint64_t>(m_data.length) - kPackedOffset)
        return "fewer packed values than points";

    // Value = (R + X * 2^E) / 10^D; a scaling beyond the double range reads as missing.
    const unsigned char* packed = d + kPackedOffset;
    const double divisor = std::pow(10.0, m_product.decimalScale);
    m_values.resize(static_cast<std::size_t>(points), kMissing);
    std::uint64_t bit = 0;
    for (long k = 0; k < points; ++k) {
        if (bitmap != nullptr && !BitSet(bitmap, k))
            continue;
        const std::uint64_t x = ReadBits(packed, bit, m_data.bitsPerValue);
        bit += static_cast<std::uint64_t>(m_data.bitsPerValue);
        const double value = (m_data.reference + std::ldexp(static_cast<double>(x), m_data.binaryScale)) / divisor;
        if (std::isfinite(value))
            m_values[static_cast<std::size_t>(k)] = value;
    }
    return nullptr;
}

#include "GribWriter.h"

namespace {

unsigned long SignMagnitude(long value, int bytes)
{
    const unsigned long sign = 1ul << (8 * bytes - 1);
    return value < 0 ? sign | static_cast<unsigned long>(-value) : static_cast<unsigned long>(value);
}

void Append(std::vector<std::uint8_t>& bytes, int count, unsigned long value)
{
    bytes.resize(bytes.size() + static_cast<std::size_t>(count));
    PutBigEndian(bytes, bytes.size() - static_cast<std::size_t>(count), count, value);
}

// Sections have an even length in GRIB edition 1.
void PadToEven(std::vector<std::uint8_t>& bytes, std::size_t start)
{
    if ((bytes.size() - start) % 2 != 0)
        bytes.push_back(0);
}

void PutSectionLength(std::vector<std::uint8_t>& bytes, std::size_t start)
{
    PutBigEndian(bytes, start, 3, bytes.size() - start);
}

} // namespace

void PutBigEndian(std::vector<std::uint8_t>& bytes, std::size_t offset, int count, unsigned long value)
{
    for (int i = count - 1; i >= 0; --i, value >>= 8)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value & 0xFF);
}

std::vector<std::uint8_t> PackBits(const std::vector<std::uint32_t>& values, int width)
{
    std::vector<std::uint8_t> out((values.size() * static_cast<std::size_t>(width) + 7) / 8, 0);
    std::size_t bit = 0;
    for (std::uint32_t value : values) {
        for (int i = width - 1; i >= 0; --i, ++bit) {
            if ((value >> i) & 1)
                out[bit / 8] |= static_cast<std::uint8_t>(0x80 >> (bit % 8));
        }
    }
    return out;
}

GribMessage WriteGrib(const GribFixture& f)
{
    GribMessage m;
    std::vector<std::uint8_t>& b = m.bytes;
    b = {'G', 'R', 'I', 'B', 0, 0, 0, 1};

    m.pds = b.size();
    const int flags = (f.withGrid ? 0x80 : 0) | (f.bitmap.empty() ? 0 : 0x40);
    Append(b, 3, 28);
    for (unsigned long octet : {2ul, static_cast<unsigned long>(f.centre), 84ul, 255ul,
             static_cast<unsigned long>(flags), static_cast<unsigned long>(f.parameter),
             static_cast<unsigned long>(f.levelType)})
        Append(b, 1, octet);
    Append(b, 2, static_cast<unsigned long>(f.level));
    for (unsigned long octet : {24ul, 7ul, 15ul, 12ul, 0ul, 1ul, 6ul, 0ul, 10ul})  // 2024-07-15 12:00 +6 h
        Append(b, 1, octet);
    Append(b, 2, 0);
    Append(b, 1, 0);
    Append(b, 1, 21);
    Append(b, 1, 0);
    Append(b, 2, SignMagnitude(f.decimalScale, 2));

    if (f.withGrid) {
        m.gds = b.size();
        Append(b, 3, 0);
        Append(b, 1, 0);
        Append(b, 1, 255);
        Append(b, 1, static_cast<unsigned long>(f.representationType));
        Append(b, 2, static_cast<unsigned long>(f.nx));
        Append(b, 2, static_cast<unsigned long>(f.ny));
        Append(b, 3, SignMagnitude(f.la1, 3));
        Append(b, 3, SignMagnitude(f.lo1, 3));
        Append(b, 1, static_cast<unsigned long>(f.resolutionFlags));
        Append(b, 3, SignMagnitude(f.loV, 3));
        Append(b, 3, static_cast<unsigned long>(f.dx));
        Append(b, 3, static_cast<unsigned long>(f.dy));
        Append(b, 1, static_cast<unsigned long>(f.projectionCentre));
        Append(b, 1, static_cast<unsigned long>(f.scanningMode));
        Append(b, 3, static_cast<unsigned long>(f.latin1));
        Append(b, 3, static_cast<unsigned long>(f.latin2));
        Append(b, 3, 0);
        Append(b, 3, 0);
        Append(b, 2, 0);
        PutSectionLength(b, m.gds);
    }

    if (!f.bitmap.empty()) {
        m.bms = b.size();
        std::vector<std::uint32_t> bits(f.bitmap.begin(), f.bitmap.end());
        const std::vector<std::uint8_t> map = PackBits(bits, 1);
        Append(b, 3, 0);
        Append(b, 1, 0);
        Append(b, 2, 0);
        b.insert(b.end(), map.begin(), map.end());
        PadToEven(b, m.bms);
        PutSectionLength(b, m.bms);
        b[m.bms + 3] = static_cast<std::uint8_t>((b.size() - m.bms - 6) * 8 - f.bitmap.size());
    }

    m.bds = b.size();
    const std::vector<std::uint8_t> data = PackBits(f.packed, f.bitsPerValue);
    Append(b, 3, 0);
    Append(b, 1, 0);
    Append(b, 2, SignMagnitude(f.binaryScale, 2));
    b.insert(b.end(), f.reference.begin(), f.reference.end());
    Append(b, 1, static_cast<unsigned long>(f.bitsPerValue));
    b.insert(b.end(), data.begin(), data.end());
    PadToEven(b, m.bds);
    PutSectionLength(b, m.bds);
    const std::size_t unusedBits = (b.size() - m.bds - 11) * 8 - f.packed.size() * static_cast<std::size_t>(f.bitsPerValue);
    b[m.bds + 3] = static_cast<std::uint8_t>(f.dataFlags | static_cast<int>(unusedBits & 0x0F));
    m.bdsEnd = b.size();

    b.insert(b.end(), {'7', '7', '7', '7'});
    PutBigEndian(b, 4, 3, b.size());
    return m;
}

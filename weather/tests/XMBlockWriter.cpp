/*
 * Builds product blocks as raw bytes so that tests can feed the readers known input. A zero-filled
 * header of fixed size gets its fields at absolute offsets, little-endian, and the payload is
 * appended behind it. Raster pixels pass through delta coding, then run coding, then zlib, and the
 * header records the lengths of the two inner stages. Lengths and dimensions are not checked
 * against each other, so a test can also build blocks that contradict themselves.
 */
#include "XMBlockWriter.h"

#include "PpmEncoder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <zlib.h>

void PutInt16(Bytes& block, std::size_t offset, std::int16_t value)
{
    // Going through the unsigned type keeps the shift well defined for negatives: -2 becomes
    // 0xFFFE and is stored as FE FF. The at() calls throw if the block is too short, so it must
    // have its size beforehand.
    const auto v = std::uint16_t(value);
    block.at(offset) = std::uint8_t(v);
    block.at(offset + 1) = std::uint8_t(v >> 8);
}

void PutDegrees(Bytes& block, std::size_t offset, double degrees)
{
    // Stores millionths of a degree, so 35.5 becomes 35500000. Rounding matters because a product
    // such as -122.309 times a million may fall just short of the whole number, and truncation
    // would then lose one unit.
    PutInt32(block, offset, std::int32_t(std::lround(degrees * 1000000.0)));
}

Bytes ZlibCompress(const Bytes& data)
{
    // compressBound gives the worst-case size; compress replaces it with the real one, to which
    // the buffer is then trimmed.
    uLongf size = compressBound(uLong(data.size()));
    Bytes out(size);
    if (compress(out.data(), &size, data.data(), uLong(data.size())) != Z_OK)
        throw std::runtime_error("zlib compress failed");
    out.resize(size);
    return out;
}

Bytes PpmCompress(const Bytes& data)
{
    return PpmEncode(data, SPpmEncodeOptions{});
}

// Each pixel becomes 2-bit codes relative to the one before, starting from 0. Code 0 repeats the
// value, 1 ends an upward step, 2 a downward one, and each 3 before them lengthens the step by
// one: +3 is 3, 3, 1. Three 3s in a row announce an absolute value.
Bytes EncodeDeltas(const Bytes& pixels)
{
    std::vector<unsigned> codes;
    int value = 0;
    for (std::uint8_t pixel : pixels) {
        const int step = int(pixel) - value;
        if (step == 0) {
            codes.push_back(0);
        } else if (step >= -3 && step <= 3) {
            codes.insert(codes.end(), std::abs(step) - 1, 3);
            codes.push_back(step > 0 ? 1 : 2);
        } else {
            if (pixel > 15)
                throw std::invalid_argument("absolute pixel values stop at 15");
            // The absolute value follows low bits first: 13 gives 3, 3, 3, 1, 3.
            codes.insert(codes.end(), {3, 3, 3, unsigned(pixel & 3), unsigned(pixel >> 2)});
        }
        value = pixel;
    }
    // Four codes fill a byte from the top bits down, so 3, 1, 0, 2 gives 0xD2. The size is rounded
    // up, and unused places stay 0, which reads as repeated pixels.
    Bytes out((codes.size() + 3) / 4, 0);
    for (std::size_t i = 0; i < codes.size(); ++i)
        out[i / 4] = std::uint8_t(out[i / 4] | (codes[i] << (6 - 2 * (i % 4))));
    return out;
}

Bytes EncodeRuns(const Bytes& data)
{
    Bytes out;
    std::size_t i = 0;
    while (i < data.size()) {
        std::size_t zeros = 0;
        while (i + zeros < data.size() && data[i + zeros] == 0 && zeros < 129)
            ++zeros;
        // A control byte with the top bit set stands for its low seven bits plus 2 zeros, so 129
        // zeros give 0xFF. A lone zero is left to the literals.
        if (zeros >= 2) {
            out.push_back(std::uint8_t(0x80 | (zeros - 2)));
            i += zeros;
            continue;
        }
        // At least one literal is found here, since a pair of zeros was handled above; the count
        // minus one therefore can't wrap. Input 0, 0, 0, 7 becomes 0x81, 0x00, 7.
        std::size_t literals = 0;
        while (i + literals < data.size() && literals < 128
               && !(data[i + literals] == 0 && i + literals + 1 < data.size() && data[i + literals + 1] == 0))
            ++literals;
        out.push_back(std::uint8_t(literals - 1));
        out.insert(out.end(), data.begin() + i, data.begin() + i + literals);
        i += literals;
    }
    return out;
}

namespace {

// Needs at least 29 bytes, as the last field ends at offset 28. Bytes 2 to 5 stay zero for the
// callers that store a payload length there.
Bytes RasterHeader(const SRasterLayout& layout, std::size_t bytes)
{
    Bytes block(bytes, 0);
    block[0] = layout.type;
    PutDegrees(block, 7, layout.centerLatitude);
    PutDegrees(block, 11, layout.centerLongitude);
    PutInt32(block, 15, layout.time);
    PutDegrees(block, 19, layout.scaleLatitude);
    PutInt16(block, 23, layout.width);
    PutInt16(block, 25, layout.height);
    PutInt16(block, 27, layout.pixelSizeM);
    return block;
}

} // namespace

Bytes MakeZlibRaster(const SRasterLayout& layout, const Bytes& pixels)
{
    const Bytes deltas = EncodeDeltas(pixels);
    const Bytes runs = EncodeRuns(deltas);
    Bytes block = RasterHeader(layout, 37);
    block[1] = 0;
    PutInt32(block, 29, std::int32_t(runs.size()));
    PutInt32(block, 33, std::int32_t(deltas.size()));
    const Bytes zipped = ZlibCompress(runs);
    block.insert(block.end(), zipped.begin(), zipped.end());
    return block;
}

Bytes MakePpmRaster(const SRasterLayout& layout, const Bytes& ppmPayload)
{
    Bytes block = RasterHeader(layout, 29);
    block[1] = 1;
    PutInt32(block, 2, std::int32_t(ppmPayload.size()));
    block.insert(block.end(), ppmPayload.begin(), ppmPayload.end());
    return block;
}

Bytes MakeCompressedBlock(std::uint8_t type, std::size_t headerBytes, int compression, const Bytes& payload,
                          std::int32_t uncompressedLength, std::int32_t time)
{
    // The time ends at offset 13, so headerBytes must be at least 14.
    Bytes block(headerBytes, 0);
    block[0] = type;
    block[1] = std::uint8_t(compression);
    PutInt32(block, 2, std::int32_t(payload.size()));
    PutInt32(block, 6, uncompressedLength);
    PutInt32(block, 10, time);
    block.insert(block.end(), payload.begin(), payload.end());
    return block;
}

Bytes MakeModelGridBlock(std::uint8_t type, std::int32_t time, int gridKind)
{
    Bytes block = MakeCompressedBlock(type, 60, 0, ZlibCompress(Bytes(100, 1)), 100, time);
    block[15] = std::uint8_t(gridKind);
    return block;
}

Bytes MakeCoverageBlock(std::uint8_t type, std::int32_t time, const Bytes& mask)
{
    Bytes block(7, 0);
    block[0] = type;
    block[1] = 4;
    PutInt32(block, 2, time);
    block[6] = 9;
    block.insert(block.end(), mask.begin(), mask.end());
    return block;
}

Bytes MakeTextBlock(std::uint8_t type, std::size_t headerBytes, const std::string& text, int compression,
                    std::int32_t time)
{
    const Bytes bytes(text.begin(), text.end());
    const Bytes packed = compression == 1 ? PpmCompress(bytes) : ZlibCompress(bytes);
    // A short text can grow under zlib, and the reader refuses an uncompressed length below the
    // compressed one, so the larger is stated. PPM needs the exact length.
    const std::size_t size = compression == 1 ? bytes.size() : std::max(bytes.size(), packed.size());
    return MakeCompressedBlock(type, headerBytes, compression, packed, std::int32_t(size), time);
}

Bytes MakeMosaicBlock(const SRasterLayout& layout, const std::array<std::int16_t, 16>& levels, const Bytes& cells,
                      int coding)
{
    Bytes block = RasterHeader(layout, 61);
    block[0] = 50;
    block[1] = std::uint8_t(coding);
    // Sixteen levels of two bytes fill offsets 29 to 60, the rest of the 61-byte header.
    for (std::size_t i = 0; i < levels.size(); ++i)
        PutInt16(block, 29 + 2 * i, levels[i]);
    if (coding == 3) {
        const Bytes packed = PpmCompress(cells);
        block.insert(block.end(), packed.begin(), packed.end());
        block.insert(block.end(), 6, 0);   // the file is the coded size plus 67 bytes long
        PutInt32(block, 2, std::int32_t(packed.size()));
        return block;
    }
    const Bytes runs = EncodeRuns(cells);
    const Bytes zipped = ZlibCompress(runs);
    block.resize(69, 0);
    PutInt32(block, 61, std::int32_t(runs.size()));
    PutInt32(block, 65, std::int32_t(cells.size()));
    block.insert(block.end(), zipped.begin(), zipped.end());
    // Written last because it depends on the final size: with a 69-byte header it equals the zlib
    // stream plus 2.
    PutInt32(block, 2, std::int32_t(block.size() - 67));
    return block;
}

// The image-list forms of CGDImage, whose blocks begin with their code:
//   9  one colour: int32 9, colour, width, height
//   10 7-bit runs, 11 pair runs, 12 nibbles, 13 8-bit runs: int32 code,
//      int32 L, then L bytes of palette header (colours with top byte 0xFF)
//      and codes.

#include "GDImage.h"

#include "ImageColorTable.h"
#include "PaletteBlock.h"
#include "RunCodes.h"

#include <algorithm>
#include <functional>

namespace {

constexpr std::uint32_t kOpaque = 0xFF;

// The run codes of codes 10 and 13.
constexpr SRunCodes kListRle7Runs{SRunCodes::ELayout::markedCount, 127};
constexpr SRunCodes kListRle8Runs{SRunCodes::ELayout::countThenIndex, 127, 0x80, 1};

// Wraps palette data in the code and length of a list block.
ImageBytes ListBlock(std::int32_t code, CBlockWriter& inner)
{
    CBlockWriter writer;
    writer.WriteInt32(code);
    writer.WriteInt32(static_cast<std::int32_t>(inner.GetLength()));
    writer.WriteBytes(inner.GetBytes());
    return std::move(writer.GetBytes());
}

// The list block of a palette block with opaque colours; empty when the
// image has more than maxColors colours.
ImageBytes ListPaletteBlock(std::int32_t code, const CGDImage& image, int maxColors, const IndexCodeWriter& writeCodes)
{
    CBlockWriter inner;
    return WritePaletteBlock(inner, image, maxColors, kOpaque, writeCodes) ? ListBlock(code, inner) : ImageBytes{};
}

// The shift of a pair-run code for m dictionary entries: the smallest of 2
// to 14 with m below 2 to that power; 15 when m is too large.
int PairShiftFor(int entries)
{
    int shift = 2;
    while (shift <= 14 && entries >= (1 << shift))
        ++shift;
    return shift;
}

// The shift whose largest run is maxRun; 0 when maxRun is not one of them.
int PairShiftForMaxRun(std::int32_t maxRun)
{
    for (int shift = 2; shift <= 14; ++shift)
        if (maxRun == (1 << (16 - shift)))
            return shift;
    return 0;
}

} // namespace

ImageBytes CGDImage::EncodeCompact() const
{
    if (!m_pImage)
        return {};
    const int colors = CImageColorTable(*this, false).GetCount();
    if (colors == 1) {
        CBlockWriter writer;
        writer.WriteInt32(9);
        writer.WriteInt32(GetPixel(0, 0));
        writer.WriteInt32(GetWidth());
        writer.WriteInt32(GetHeight());
        return std::move(writer.GetBytes());
    }
    if (colors < 128) {
        ImageBytes runs = EncodeListRle7();
        ImageBytes nibbles = EncodeListNibbles();
        return runs.size() < nibbles.size() ? runs : nibbles;
    }
    if (colors < 256)
        return EncodeListRle8();
    return {};
}

ImageBytes CGDImage::EncodeCompactReduced() const
{
    ImageBytes block = EncodeCompact();
    if (!block.empty() || !m_pImage)
        return block;
    CGDImage reduced;
    reduced.CopyFrom(*this);
    reduced.ReduceColors(255);
    // The reduction clears the top byte; each pixel keeps its own (the
    // alpha of an image in OpenGL form).
    for (int y = 0; y < GetHeight(); ++y) {
        const int* from = Row(y);
        int* to = reduced.Row(y);
        for (int x = 0; x < GetWidth(); ++x)
            to[x] = static_cast<int>((static_cast<std::uint32_t>(to[x]) & 0xFFFFFFu)
                                     | (static_cast<std::uint32_t>(from[x]) & 0xFF000000u));
    }
    return reduced.EncodeCompact();
}

bool CGDImage::DecodeCompact(const std::uint8_t* data, std::size_t length)
{
    CBlockReader reader(data, length);
    const std::int32_t code = reader.ReadInt32();
    if (reader.Failed())
        return false;
    if (code == 9) {
        const std::int32_t color = reader.ReadInt32();
        const std::int32_t width = reader.ReadInt32();
        const std::int32_t height = reader.ReadInt32();
        return !reader.Failed() && DecodeIntoBlock(width, height, [color](int* block, std::size_t pixels) {
            std::fill_n(block, pixels, color);
            return true;
        });
    }
    if (code < 10 || code > 13)
        return false;
    const std::int32_t inner = reader.ReadInt32();
    if (reader.Failed() || inner < 0 || std::size_t(inner) > reader.GetRemaining())
        return false;
    const std::uint8_t* body = reader.GetCurrent();
    switch (code) {
    case 10: return DecodeListRle7(body, inner);
    case 11: return DecodeListPairRuns(body, inner);
    case 12: return DecodeListNibbles(body, inner);
    default: return DecodeListRle8(body, inner);
    }
}

// ---- 10: a lone pixel as its index byte, a run as 0x80 + count and index ----

ImageBytes CGDImage::EncodeListRle7() const
{
    return ListPaletteBlock(10, *this, 128, std::bind_front(&SRunCodes::Write, kListRle7Runs));
}

bool CGDImage::DecodeListRle7(const std::uint8_t* data, std::size_t length)
{
    return DecodePaletteBlock(data, length, kListRle7Runs.PixelsPerByte(),
                              std::bind_front(&SRunCodes::Read, kListRle7Runs));
}

// ---- 11: runs of index pairs through a dictionary of pair values ----

ImageBytes CGDImage::EncodeListPairRuns() const
{
    SPaletteIndexes data;
    if (!BuildPaletteIndexes(*this, 256, data))
        return {};
    // A last odd pixel goes into a pair of its own with index 0; the reader
    // stops at the last pixel, so the filler is never drawn.
    if (data.indexes.size() % 2)
        data.indexes.push_back(0);
    std::vector<std::uint16_t> pairs(data.indexes.size() / 2);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = static_cast<std::uint16_t>(data.indexes[2 * i] + 256 * data.indexes[2 * i + 1]);
    std::vector<std::uint16_t> dictionary = pairs;
    std::sort(dictionary.begin(), dictionary.end());
    dictionary.erase(std::unique(dictionary.begin(), dictionary.end()), dictionary.end());
    const int entries = static_cast<int>(dictionary.size());
    if (entries >= 16384)
        return {};
    const int shift = PairShiftFor(entries);
    const int maxRun = 1 << (16 - shift);

    CBlockWriter inner;
    WritePaletteHeader(inner, *this, data, kOpaque);
    inner.WriteInt32(entries);
    for (std::uint16_t value : dictionary)
        inner.WriteUInt16(value);
    inner.WriteInt32(maxRun);
    ForEachRun(pairs, maxRun - 1, [&](std::uint16_t value, int count) {
        const auto d = std::lower_bound(dictionary.begin(), dictionary.end(), value) - dictionary.begin();
        inner.WriteUInt16(static_cast<std::uint16_t>(d + ((count - 1) << shift)));
    });
    return ListBlock(11, inner);
}

bool CGDImage::DecodeListPairRuns(const std::uint8_t* data, std::size_t length)
{
    return DecodePaletteBlock(data, length, 16384, [](CBlockReader& reader, const SPaletteHeader& header, CPixelCursor& cursor) {
        const std::int32_t entries = reader.ReadInt32();
        if (reader.Failed() || entries < 0 || std::size_t(entries) > reader.GetRemaining() / 2)
            return false;
        std::vector<std::uint16_t> dictionary(entries);
        for (std::uint16_t& value : dictionary)
            value = reader.ReadUInt16();
        const int shift = PairShiftForMaxRun(reader.ReadInt32());
        if (reader.Failed() || shift == 0)
            return false;
        const unsigned mask = (1u << shift) - 1;
        while (!cursor.IsFull() && reader.GetRemaining() >= 2) {
            const std::uint16_t code = reader.ReadUInt16();
            if ((code & mask) >= dictionary.size())
                return false;
            const unsigned pair = dictionary[code & mask];
            for (unsigned k = 0; k <= unsigned(code >> shift) && !cursor.IsFull(); ++k) {
                cursor.Put(header.ColorOf(pair % 256));
                cursor.Put(header.ColorOf(pair / 256));
            }
        }
        return true;
    });
}

// ---- 12: nibble codes ----

ImageBytes CGDImage::EncodeListNibbles() const
{
    return ListPaletteBlock(12, *this, 128, IndexNibbleWriter(false));
}

bool CGDImage::DecodeListNibbles(const std::uint8_t* data, std::size_t length)
{
    return DecodeNibbles(data, length);
}

// ---- 13: every run as 0x80 + count and index ----

ImageBytes CGDImage::EncodeListRle8() const
{
    return ListPaletteBlock(13, *this, 256, std::bind_front(&SRunCodes::Write, kListRle8Runs));
}

bool CGDImage::DecodeListRle8(const std::uint8_t* data, std::size_t length)
{
    return DecodePaletteBlock(data, length, kListRle8Runs.PixelsPerByte(),
                              std::bind_front(&SRunCodes::Read, kListRle8Runs));
}

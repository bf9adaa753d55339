#include "PaletteBlock.h"

#include "GDImage.h"
#include "ImageColorTable.h"
#include "NibbleWriter.h"

#include <algorithm>

bool IsDecodableSize(std::int32_t width, std::int32_t height)
{
    return width >= 1 && height >= 1 && width <= 65535 && height <= 65535
        && std::int64_t(width) * height <= kMaxDecodedPixels;
}

bool BuildPaletteIndexes(const CGDImage& image, int maxColors, SPaletteIndexes& out)
{
    // Count first: ordering by frequency costs the square of the colour count.
    if (!image.HasImage() || CImageColorTable(image, false).GetCount() > maxColors)
        return false;
    CImageColorTable table(image, true);
    out.palette.resize(table.GetCount());
    for (int i = 0; i < table.GetCount(); ++i)
        out.palette[i] = table.ColorAt(i);
    out.indexes.clear();
    out.indexes.reserve(std::size_t(image.GetWidth()) * image.GetHeight());
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            out.indexes.push_back(static_cast<std::uint16_t>(table.IndexOf(image.GetPixel(x, y))));
    return true;
}

void WritePaletteHeader(CBlockWriter& writer, const CGDImage& image, const SPaletteIndexes& data,
                        std::uint32_t topByte)
{
    writer.WriteInt32(static_cast<std::int32_t>(data.palette.size()));
    writer.WriteInt32(image.GetWidth());
    writer.WriteInt32(image.GetHeight());
    for (int color : data.palette)
        writer.WriteInt32(static_cast<std::int32_t>(static_cast<std::uint32_t>(color) | (topByte << 24)));
}

bool WritePaletteBlock(CBlockWriter& writer, const CGDImage& image, int maxColors, std::uint32_t topByte,
                       const IndexCodeWriter& writeCodes)
{
    SPaletteIndexes data;
    if (!BuildPaletteIndexes(image, maxColors, data))
        return false;
    WritePaletteHeader(writer, image, data, topByte);
    writeCodes(writer, data.indexes);
    return true;
}

void WriteIndexNibbles(CBlockWriter& writer, const std::vector<std::uint16_t>& indexes, bool wide)
{
    CNibbleWriter nibbles;
    for (unsigned index : indexes) {
        if (index < 8) {
            nibbles.Put(index);
        } else if (!wide) {
            nibbles.Put(8 | (index >> 4));
            nibbles.Put(index & 15);
        } else if (index < 72) {
            const unsigned v = index - 8;
            nibbles.Put(8 | (v >> 4));
            nibbles.Put(v & 15);
        } else {
            const unsigned v = index - 72;
            nibbles.Put(12 | (v >> 8));
            nibbles.Put((v >> 4) & 15);
            nibbles.Put(v & 15);
        }
    }
    writer.WriteBytes(nibbles.GetBytes());
}

IndexCodeWriter IndexNibbleWriter(bool wide)
{
    return [wide](CBlockWriter& writer, const std::vector<std::uint16_t>& indexes) {
        WriteIndexNibbles(writer, indexes, wide);
    };
}

bool ReadPaletteHeader(CBlockReader& reader, SPaletteHeader& header)
{
    const std::int32_t count = reader.ReadInt32();
    header.width = reader.ReadInt32();
    header.height = reader.ReadInt32();
    if (reader.Failed() || count < 0 || std::size_t(count) > reader.GetRemaining() / 4
        || !IsDecodableSize(header.width, header.height))
        return false;
    header.palette.resize(count);
    for (int& color : header.palette)
        color = reader.ReadInt32();
    return !reader.Failed();
}

void CPixelCursor::Put(int color, std::int64_t count)
{
    const std::int64_t n = std::min<std::int64_t>(std::max<std::int64_t>(count, 0), m_end - m_next);
    m_next = std::fill_n(m_next, n, color);
}

// The tile blob forms of CGDImage. The tile file stores each form's number in
// front of the block; the forms are:
//   1 PNG, 2 JPEG, 4 sorted palette + zlib, 5 palette + bzip2,
//   6 raw pixels + bzip2, 8 raw pixels, 9 7-bit runs, 10 16-bit runs,
//   11 8-bit runs, 12 nibbles, 13 wide nibbles + bzip2,
//   14 nibble runs + bzip2, 15 nibble digits + bzip2, 16 7-bit runs + bzip2,
//   17 palette + zlib.
// Palette forms start with int32 n, width and height and the n colours.

#include "GDImage.h"

#include "BlockCompression.h"
#include "ImageColorList.h"
#include "PaletteBlock.h"

#include <gd.h>

#include <bit>
#include <climits>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "pixel blocks are stored as they lie in memory, which must be little-endian");

namespace {

// A block that passes the int-sized length libgd's readers take.
bool FitsLibgd(std::size_t length)
{
    return length > 0 && length <= INT_MAX;
}

// The size in a PNG's header; false when the block does not start as a PNG.
bool PngSize(const std::uint8_t* data, std::size_t length, std::int32_t& width, std::int32_t& height)
{
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!data || length < 24 || std::memcmp(data, signature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    auto big32 = [&](std::size_t at) {
        return std::int32_t((std::uint32_t(data[at]) << 24) | (data[at + 1] << 16) | (data[at + 2] << 8) | data[at + 3]);
    };
    width = big32(16);
    height = big32(20);
    return true;
}

// The size in a JPEG's frame header; false when none comes before the scan.
bool JpegSize(const std::uint8_t* data, std::size_t length, std::int32_t& width, std::int32_t& height)
{
    if (!data || length < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return false;
    std::size_t pos = 2;
    while (pos < length) {
        if (data[pos] != 0xFF)
            return false;
        while (pos < length && data[pos] == 0xFF)
            ++pos;
        if (pos >= length)
            return false;
        const std::uint8_t marker = data[pos++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;  // markers without a length
        if (marker == 0xD9 || marker == 0xDA || pos + 2 > length)
            return false;
        const std::size_t segment = (std::size_t(data[pos]) << 8) | data[pos + 1];
        if (segment < 2 || pos + segment > length)
            return false;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (segment < 7)
                return false;
            height = (data[pos + 3] << 8) | data[pos + 4];
            width = (data[pos + 5] << 8) | data[pos + 6];
            return true;
        }
        pos += segment;
    }
    return false;
}

// Copies the bytes a libgd writer returned and frees them.
ImageBytes TakeGdBytes(void* bytes, int size)
{
    ImageBytes out;
    if (bytes && size > 0)
        out.assign(static_cast<std::uint8_t*>(bytes), static_cast<std::uint8_t*>(bytes) + size);
    gdFree(bytes);
    return out;
}

ImageBytes Compressed(CBlockWriter& writer, bool zlib)
{
    const ImageBytes& raw = writer.GetBytes();
    return zlib ? ZlibCompress(raw.data(), raw.size()) : BzipCompress(raw.data(), raw.size());
}

// The raw layout of forms 5 and 17: header and one index byte per pixel.
bool WritePalette8(const CGDImage& image, int maxColors, CBlockWriter& writer)
{
    SPaletteIndexes data;
    if (!BuildPaletteIndexes(image, maxColors, data))
        return false;
    WritePaletteHeader(writer, image, data);
    for (std::uint16_t index : data.indexes)
        writer.WriteByte(static_cast<std::uint8_t>(index));
    return true;
}

// 7-bit runs (forms 9 and 16): a lone pixel as its index byte, a run as
// 0x80 + index and the count.
bool WritePalette7Rle(const CGDImage& image, CBlockWriter& writer)
{
    SPaletteIndexes data;
    if (!BuildPaletteIndexes(image, 128, data))
        return false;
    WritePaletteHeader(writer, image, data);
    ForEachRun(data.indexes, 255, [&](std::uint16_t index, int count) {
        if (count == 1) {
            writer.WriteByte(static_cast<std::uint8_t>(index));
        } else {
            writer.WriteByte(static_cast<std::uint8_t>(0x80 + index));
            writer.WriteByte(static_cast<std::uint8_t>(count));
        }
    });
    return true;
}

// An index in 3-bit digits, most significant first, each but the last + 8.
void PutIndexDigits(ImageBytes& stream, std::size_t& position, bool& highNext, unsigned index)
{
    auto put = [&](unsigned nibble) { position = CGDImage::PutNibble(stream, int(nibble), position, highNext); };
    if (index >= 64)
        put(8 + index / 64);
    if (index >= 8)
        put(8 + (index / 8) % 8);
    put(index % 8);
}

// Reads one index in the short or wide nibble form; false at the end of data.
bool GetIndexNibbles(const std::uint8_t* data, std::size_t length, std::size_t& position, bool& highNext,
                     bool wide, unsigned& index)
{
    int first = 0;
    position = CGDImage::GetNibble(data, length, first, position, highNext);
    if (first < 0)
        return false;
    if (first < 8) {
        index = unsigned(first);
        return true;
    }
    const int more = !wide ? 1 : first < 12 ? 1 : 2;
    unsigned value = unsigned(first) & (wide ? 3 : 7);
    for (int i = 0; i < more; ++i) {
        int nibble = 0;
        position = CGDImage::GetNibble(data, length, nibble, position, highNext);
        if (nibble < 0)
            return false;
        value = (value << 4) | unsigned(nibble);
    }
    index = !wide ? value : first < 12 ? 8 + value : 72 + value;
    return true;
}

// The pixel reader of the nibble forms, short or wide.
auto IndexNibbleReader(bool wide)
{
    return [wide](CBlockReader& reader, const SPaletteHeader& header, CPixelCursor& cursor) {
        std::size_t position = 0;
        bool highNext = true;
        unsigned index = 0;
        while (!cursor.IsFull()
               && GetIndexNibbles(reader.GetCurrent(), reader.GetRemaining(), position, highNext, wide, index))
            cursor.Put(header.ColorOf(index));
        return true;
    };
}

bool HasIndexBytes(const CBlockReader& reader, const SPaletteHeader& header)
{
    return std::int64_t(reader.GetRemaining()) >= std::int64_t(header.width) * header.height;
}

// One index byte per pixel, all of them present; 255 stands for entry 0.
bool MapIndexBytes(CBlockReader& reader, const SPaletteHeader& header, CPixelCursor& cursor)
{
    if (!HasIndexBytes(reader, header))
        return false;
    const std::uint8_t* index = reader.GetCurrent();
    for (std::int64_t i = 0, n = std::int64_t(header.width) * header.height; i < n; ++i)
        cursor.Put(header.ColorOf(index[i] == 255 ? 0 : index[i]));
    return true;
}

} // namespace

std::size_t CGDImage::PutNibble(ImageBytes& stream, int nibble, std::size_t position, bool& highNext)
{
    if (highNext) {
        stream.resize(position + 1);
        stream[position] = static_cast<std::uint8_t>((nibble & 15) << 4);
        highNext = false;
        return position;
    }
    stream[position] = static_cast<std::uint8_t>(stream[position] | (nibble & 15));
    highNext = true;
    return position + 1;
}

std::size_t CGDImage::GetNibble(const std::uint8_t* data, std::size_t length, int& nibble,
                                std::size_t position, bool& highNext)
{
    if (position >= length) {
        nibble = -1;
        return position;
    }
    if (highNext) {
        nibble = data[position] >> 4;
        highNext = false;
        return position;
    }
    nibble = data[position] & 15;
    highNext = true;
    return position + 1;
}

// ---- 1: PNG, 2: JPEG ----

ImageBytes CGDImage::EncodePng() const
{
    if (!m_pImage)
        return {};
    int size = 0;
    void* bytes = gdImagePngPtr(m_pImage, &size);
    return TakeGdBytes(bytes, size);
}

bool CGDImage::DecodePng(const std::uint8_t* data, std::size_t length)
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    if (!FitsLibgd(length) || !PngSize(data, length, width, height) || !IsDecodableSize(width, height))
        return false;
    gdImagePtr read = gdImageCreateFromPngPtr(int(length), const_cast<std::uint8_t*>(data));
    if (!read)
        return false;
    CGDImage decoded;
    if (read->trueColor) {
        decoded.m_pImage = read;
        for (int y = 0; y < decoded.GetHeight(); ++y)
            for (int x = 0; x < decoded.GetWidth(); ++x)
                decoded.Row(y)[x] &= 0xFFFFFF;
    } else {
        // A palette PNG becomes true colour in our own block.
        int* pixel = decoded.CreateBlock(read->sx, read->sy);
        if (!pixel) {
            gdImageDestroy(read);
            return false;
        }
        for (int y = 0; y < read->sy; ++y)
            for (int x = 0; x < read->sx; ++x) {
                const int index = read->pixels[y][x];
                *pixel++ = read->red[index] * 65536 + read->green[index] * 256 + read->blue[index];
            }
        gdImageDestroy(read);
    }
    TakePixelsFrom(decoded);
    return true;
}

ImageBytes CGDImage::EncodeJpeg(int quality) const
{
    if (!m_pImage)
        return {};
    int size = 0;
    void* bytes = gdImageJpegPtr(m_pImage, &size, quality);
    return TakeGdBytes(bytes, size);
}

bool CGDImage::DecodeJpeg(const std::uint8_t* data, std::size_t length)
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    if (!FitsLibgd(length) || !JpegSize(data, length, width, height) || !IsDecodableSize(width, height))
        return false;
    gdImagePtr read = gdImageCreateFromJpegPtr(int(length), const_cast<std::uint8_t*>(data));
    if (!read)
        return false;
    CGDImage decoded;
    decoded.m_pImage = read;
    TakePixelsFrom(decoded);
    return true;
}

// ---- 4: ascending palette, zlib ----

ImageBytes CGDImage::EncodeSortedPaletteZ() const
{
    if (!m_pImage)
        return {};
    CImageColorList colors;
    for (int y = 0; y < GetHeight(); ++y)
        for (int x = 0; x < GetWidth(); ++x)
            colors.AddColor(GetPixel(x, y) & 0xFFFFFF);
    CBlockWriter writer;
    const bool fits = colors.GetSize() <= 255;
    if (fits) {
        writer.WriteInt32(colors.GetSize());
        writer.WriteInt32(GetWidth());
        writer.WriteInt32(GetHeight());
        for (int i = 0; i < colors.GetSize(); ++i)
            writer.WriteInt32(colors.ItemAt(i)->m_nColor);
        for (int y = 0; y < GetHeight(); ++y)
            for (int x = 0; x < GetWidth(); ++x)
                writer.WriteByte(static_cast<std::uint8_t>(colors.IndexOf(GetPixel(x, y) & 0xFFFFFF)));
    }
    colors.DeleteAll();
    return fits ? Compressed(writer, true) : ImageBytes{};
}

bool CGDImage::DecodeSortedPaletteZ(const std::uint8_t* data, std::size_t length)
{
    ImageBytes raw;
    if (ZlibDecompress(data, length, 500000, raw) != EDecompressResult::ok)
        return false;
    return DecodePaletteBlock(raw.data(), raw.size(), 1, [](CBlockReader& reader, const SPaletteHeader& header, CPixelCursor& cursor) {
        // A palette stored out of order is used in ascending order.
        CImageColorList sorted;
        for (int color : header.palette)
            sorted.AddColor(color);
        SPaletteHeader ascending = header;
        ascending.palette.clear();
        for (int i = 0; i < sorted.GetSize(); ++i)
            ascending.palette.push_back(sorted.ItemAt(i)->m_nColor);
        sorted.DeleteAll();
        return MapIndexBytes(reader, ascending, cursor);
    });
}

bool CGDImage::DecodePaletteBlock(const std::uint8_t* data, std::size_t length, int pixelsPerByte,
                                  const PaletteBody& body)
{
    CBlockReader reader(data, length);
    SPaletteHeader header;
    if (!ReadPaletteHeader(reader, header)
        || std::int64_t(header.width) * header.height > std::int64_t(reader.GetRemaining()) * pixelsPerByte)
        return false;
    CGDImage decoded;
    int* block = decoded.CreateBlock(header.width, header.height);
    if (!block)
        return false;
    CPixelCursor cursor(block, std::int64_t(header.width) * header.height);
    if (!body(reader, header, cursor))
        return false;
    TakePixelsFrom(decoded);
    return true;
}

// ---- 5: palette, bzip2; 17: palette, zlib ----

ImageBytes CGDImage::EncodePalette8() const
{
    CBlockWriter writer;
    return WritePalette8(*this, 255, writer) ? Compressed(writer, false) : ImageBytes{};
}

ImageBytes CGDImage::EncodePalette8Z() const
{
    CBlockWriter writer;
    return WritePalette8(*this, 256, writer) ? Compressed(writer, true) : ImageBytes{};
}

bool CGDImage::DecodePalette8(const std::uint8_t* data, std::size_t length, std::size_t bufferSize)
{
    // The caller's buffer size is a guess: a buffer that proves too small is
    // doubled, twice at most.
    ImageBytes raw;
    EDecompressResult result = EDecompressResult::bad;
    std::size_t capacity = bufferSize;
    for (int attempt = 0; attempt < 3; ++attempt, capacity *= 2) {
        result = BzipDecompress(data, length, capacity, raw);
        if (result != EDecompressResult::bufferFull)
            break;
    }
    if (result != EDecompressResult::ok)
        return false;
    return DecodePaletteBlock(raw.data(), raw.size(), 1, MapIndexBytes);
}

// ---- 6: raw pixels, bzip2; 8: raw pixels ----

ImageBytes CGDImage::EncodeRawPixels() const
{
    if (!m_pImage)
        return {};
    const std::size_t rowBytes = sizeof(int) * GetWidth();
    ImageBytes copy;
    const std::uint8_t* pixels = reinterpret_cast<const std::uint8_t*>(Row(0));
    if (!m_bOwnsBlock) {
        copy.resize(rowBytes * GetHeight());
        for (int y = 0; y < GetHeight(); ++y)
            std::memcpy(copy.data() + rowBytes * y, Row(y), rowBytes);
        pixels = copy.data();
    }
    ImageBytes packed = BzipCompress(pixels, rowBytes * GetHeight());
    if (packed.empty())
        return {};
    CBlockWriter writer;
    writer.WriteInt32(GetWidth());
    writer.WriteInt32(GetHeight());
    writer.WriteBytes(packed);
    return std::move(writer.GetBytes());
}

bool CGDImage::DecodeRawPixels(const std::uint8_t* data, std::size_t length)
{
    CBlockReader reader(data, length);
    const std::int32_t width = reader.ReadInt32();
    const std::int32_t height = reader.ReadInt32();
    if (reader.Failed() || !IsDecodableSize(width, height))
        return false;
    CGDImage decoded;
    int* block = decoded.CreateBlock(width, height);
    if (!block)
        return false;
    const std::size_t expected = std::size_t(width) * height * sizeof(int);
    std::size_t written = 0;
    if (BzipDecompress(reader.GetCurrent(), reader.GetRemaining(), reinterpret_cast<std::uint8_t*>(block),
                       expected, written) != EDecompressResult::ok || written != expected)
        return false;
    TakePixelsFrom(decoded);
    return true;
}

ImageBytes CGDImage::EncodeRawUncompressed() const
{
    if (!m_pImage)
        return {};
    CBlockWriter writer;
    writer.WriteInt32(GetWidth());
    writer.WriteInt32(GetHeight());
    for (int y = 0; y < GetHeight(); ++y)
        for (int x = 0; x < GetWidth(); ++x)
            writer.WriteInt32(GetPixel(x, y));
    return std::move(writer.GetBytes());
}

bool CGDImage::DecodeRawUncompressed(const std::uint8_t* data, std::size_t length)
{
    CBlockReader reader(data, length);
    const std::int32_t width = reader.ReadInt32();
    const std::int32_t height = reader.ReadInt32();
    if (reader.Failed() || !IsDecodableSize(width, height))
        return false;
    const std::size_t bytes = std::size_t(width) * height * sizeof(int);
    if (reader.GetRemaining() < bytes)
        return false;
    CGDImage decoded;
    int* block = decoded.CreateBlock(width, height);
    if (!block)
        return false;
    std::memcpy(block, reader.GetCurrent(), bytes);
    TakePixelsFrom(decoded);
    return true;
}

// ---- 9: 7-bit runs; 16: the same, bzip2 ----

ImageBytes CGDImage::EncodePalette7Rle() const
{
    CBlockWriter writer;
    return WritePalette7Rle(*this, writer) ? std::move(writer.GetBytes()) : ImageBytes{};
}

bool CGDImage::DecodePalette7Rle(const std::uint8_t* data, std::size_t length)
{
    return DecodePaletteBlock(data, length, 128, [](CBlockReader& reader, const SPaletteHeader& header, CPixelCursor& cursor) {
        while (reader.GetRemaining() > 0) {
            const std::uint8_t code = reader.ReadByte();
            if (code < 0x80) {
                cursor.Put(header.ColorOf(code));
                continue;
            }
            const std::uint8_t count = reader.ReadByte();
            if (reader.Failed())
                break;
            cursor.Put(header.ColorOf(code - 0x80), count);
        }
        return true;
    });
}

ImageBytes CGDImage::EncodePalette7RleBz() const
{
    CBlockWriter writer;
    return WritePalette7Rle(*this, writer) ? Compressed(writer, false) : ImageBytes{};
}

bool CGDImage::DecodePalette7RleBz(const std::uint8_t* data, std::size_t length)
{
    ImageBytes raw;
    return BzipDecompress(data, length, 1000000, raw) == EDecompressResult::ok
        && DecodePalette7Rle(raw.data(), raw.size());
}

// ---- 10: runs of 16-bit indexes; 11: runs of 8-bit indexes ----

ImageBytes CGDImage::EncodePaletteRle() const
{
    SPaletteIndexes data;
    if (!BuildPaletteIndexes(*this, 65536, data))
        return {};
    CBlockWriter writer;
    WritePaletteHeader(writer, *this, data);
    ForEachRun(data.indexes, 255, [&](std::uint16_t index, int count) {
        writer.WriteByte(static_cast<std::uint8_t>(count));
        writer.WriteUInt16(index);
    });
    return std::move(writer.GetBytes());
}

bool CGDImage::DecodePaletteRle(const std::uint8_t* data, std::size_t length)
{
    return DecodePaletteBlock(data, length, 85, [](CBlockReader& reader, const SPaletteHeader& header, CPixelCursor& cursor) {
        while (reader.GetRemaining() >= 3) {
            const std::uint8_t count = reader.ReadByte();
            cursor.Put(header.ColorOf(reader.ReadUInt16()), count);
        }
        return true;
    });
}

ImageBytes CGDImage::EncodePalette8Rle() const
{
    SPaletteIndexes data;
    if (!BuildPaletteIndexes(*this, 256, data))
        return {};
    CBlockWriter writer;
    WritePaletteHeader(writer, *this, data);
    ForEachRun(data.indexes, 255, [&](std::uint16_t index, int count) {
        writer.WriteByte(static_cast<std::uint8_t>(count));
        writer.WriteByte(static_cast<std::uint8_t>(index));
    });
    return std::move(writer.GetBytes());
}

bool CGDImage::DecodePalette8Rle(const std::uint8_t* data, std::size_t length)
{
    return DecodePaletteBlock(data, length, 128, [](CBlockReader& reader, const SPaletteHeader& header, CPixelCursor& cursor) {
        while (reader.GetRemaining() >= 2 && !cursor.IsFull()) {
            const std::uint8_t count = reader.ReadByte();
            cursor.Put(header.ColorOf(reader.ReadByte()), count);
        }
        return true;
    });
}

// ---- 12: nibbles; 13: wide nibbles, bzip2 ----

ImageBytes CGDImage::EncodeNibbles() const
{
    SPaletteIndexes data;
    if (!BuildPaletteIndexes(*this, 128, data))
        return {};
    CBlockWriter writer;
    WritePaletteHeader(writer, *this, data);
    WriteIndexNibbles(writer, data.indexes, false);
    return std::move(writer.GetBytes());
}

bool CGDImage::DecodeNibbles(const std::uint8_t* data, std::size_t length)
{
    return DecodePaletteBlock(data, length, 2, IndexNibbleReader(false));
}

ImageBytes CGDImage::EncodeNibblesWide() const
{
    SPaletteIndexes data;
    if (!BuildPaletteIndexes(*this, 1096, data))
        return {};
    CBlockWriter writer;
    WritePaletteHeader(writer, *this, data);
    WriteIndexNibbles(writer, data.indexes, true);
    return Compressed(writer, false);
}

bool CGDImage::DecodeNibblesWide(const std::uint8_t* data, std::size_t length, std::size_t bufferSize)
{
    ImageBytes raw;
    if (BzipDecompress(data, length, bufferSize, raw) != EDecompressResult::ok)
        return false;
    return DecodePaletteBlock(raw.data(), raw.size(), 2, IndexNibbleReader(true));
}

// ---- 14: nibble runs, bzip2; 15: nibble digits, bzip2 (written only) ----

ImageBytes CGDImage::EncodeNibbleRuns() const
{
    SPaletteIndexes data;
    if (!BuildPaletteIndexes(*this, 256, data))
        return {};
    CBlockWriter writer;
    WritePaletteHeader(writer, *this, data);
    ImageBytes stream;
    std::size_t position = 0;
    bool highNext = true;
    ForEachRun(data.indexes, 127, [&](std::uint16_t index, int count) {
        if (count < 16) {
            position = PutNibble(stream, count, position, highNext);
        } else {
            position = PutNibble(stream, 8 + count / 16, position, highNext);
            position = PutNibble(stream, count % 16, position, highNext);
        }
        PutIndexDigits(stream, position, highNext, index);
    });
    writer.WriteBytes(stream);
    return Compressed(writer, false);
}

ImageBytes CGDImage::EncodeNibbleDigits() const
{
    SPaletteIndexes data;
    if (!BuildPaletteIndexes(*this, 256, data))
        return {};
    CBlockWriter writer;
    WritePaletteHeader(writer, *this, data);
    ImageBytes stream;
    std::size_t position = 0;
    bool highNext = true;
    for (std::uint16_t index : data.indexes)
        PutIndexDigits(stream, position, highNext, index);
    writer.WriteBytes(stream);
    return Compressed(writer, false);
}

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
#include "NibbleWriter.h"
#include "PaletteBlock.h"
#include "RunCodes.h"

#include <gd.h>

#include <bit>
#include <climits>
#include <cstring>
#include <functional>

// Turns an image into the stored blob forms and reads them back. A palette encoder gives
// PackedPaletteBlock a colour limit and a code writer; it writes header and codes into one
// CBlockWriter and passes the bytes to Packed. A palette decoder unpacks first if its form is
// compressed, then calls DecodePaletteBlock, which reads the header, weighs the promised size
// against the bytes left and runs the pixel reader inside DecodeIntoBlock. PNG and JPEG go through
// libgd once the size in their header has been checked. Decoders build a separate image and call
// TakePixelsFrom as their last step, so a failed decode leaves the current pixels as they were.
static_assert(std::endian::native == std::endian::little,
              "pixel blocks are stored as they lie in memory, which must be little-endian");

namespace {

// The size in a PNG's header; false when the block does not start as a PNG.
bool PngSize(const std::uint8_t* data, std::size_t length, std::int32_t& width, std::int32_t& height)
{
    // The eight signature bytes are followed by a 4-byte chunk length, the name IHDR, then width
    // and height as 4 bytes each, so 8 + 4 + 4 + 4 + 4 = 24 bytes must be present before anything
    // is read.
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!data || length < 24 || std::memcmp(data, signature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    // PNG numbers are big-endian, so the bytes are joined by hand. The first byte is widened to
    // unsigned before the shift by 24, which could overflow an int; a value with its top bit set
    // comes out negative and is left for the size check to judge.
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
    // Starts after the two bytes FF D8 that open a JPEG and walks from segment to segment until a
    // frame header turns up.
    std::size_t pos = 2;
    while (pos < length) {
        if (data[pos] != 0xFF)
            return false;
        // A marker may be preceded by any number of FF fill bytes, so they are skipped up to the
        // marker code itself.
        while (pos < length && data[pos] == 0xFF)
            ++pos;
        if (pos >= length)
            return false;
        const std::uint8_t marker = data[pos++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;  // markers without a length
        // D9 ends the image and DA starts the scan; a frame header has to come before either. The
        // last test makes sure that both length bytes can be read.
        if (marker == 0xD9 || marker == 0xDA || pos + 2 > length)
            return false;
        // The length counts its own two bytes but not the marker, so adding it to pos lands on the
        // next marker. A value below 2 cannot be valid and is refused, as is a segment that runs
        // past the data.
        const std::size_t segment = (std::size_t(data[pos]) << 8) | data[pos + 1];
        if (segment < 2 || pos + segment > length)
            return false;
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditions), which share the range but hold no size.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (segment < 7)
                return false;
            // From pos the segment holds length (2 bytes), sample precision (1), height (2) and
            // width (2), which is why at least 7 bytes are required. Height comes first: 01 E0 02
            // 80 gives height 480 and width 640.
            height = (data[pos + 3] << 8) | data[pos + 4];
            width = (data[pos + 5] << 8) | data[pos + 6];
            return true;
        }
        pos += segment;
    }
    return false;
}

using SizeReader = bool (*)(const std::uint8_t*, std::size_t, std::int32_t&, std::int32_t&);
using LibgdReader = gdImagePtr (*)(int, void*);

// libgd's image of a block whose header gives a decodable size; null for any
// other block, which libgd never sees.
gdImagePtr ReadWithLibgd(const std::uint8_t* data, std::size_t length, SizeReader sizeOf, LibgdReader read)
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    // libgd takes an int-sized length.
    if (length == 0 || length > INT_MAX || !sizeOf(data, length, width, height) || !IsDecodableSize(width, height))
        return nullptr;
    // The cast only drops const for libgd's signature. The caller owns the returned image, which
    // may still be null when libgd cannot read the rest of the block.
    return read(int(length), const_cast<std::uint8_t*>(data));
}

// Copies the bytes a libgd writer returned and frees them.
ImageBytes TakeGdBytes(void* bytes, int size)
{
    ImageBytes out;
    if (bytes && size > 0)
        out.assign(static_cast<std::uint8_t*>(bytes), static_cast<std::uint8_t*>(bytes) + size);
    // The buffer was allocated by libgd and has to go back through gdFree. This happens on the
    // empty path as well, so callers must not touch the pointer again.
    gdFree(bytes);
    return out;
}

// The run codes of forms 9 and 16, 10 and 11, by the functions that use them.
constexpr SRunCodes kRle7Runs{SRunCodes::ELayout::markedIndex, 255};
constexpr SRunCodes kRle16Runs{SRunCodes::ELayout::countThenIndex, 255, 0, 2};
constexpr SRunCodes kRle8Runs{SRunCodes::ELayout::countThenIndex, 255, 0, 1};

// The compression applied to a finished block, header included.
enum class EPacking { none, bzip2, zlib };

// Packs the bytes gathered in the writer. Without compression they are moved out instead of
// copied, so the writer counts as spent after this call.
ImageBytes Packed(CBlockWriter& writer, EPacking packing)
{
    const ImageBytes& raw = writer.GetBytes();
    switch (packing) {
    case EPacking::bzip2: return BzipCompress(raw.data(), raw.size());
    case EPacking::zlib: return ZlibCompress(raw.data(), raw.size());
    default: return std::move(writer.GetBytes());
    }
}

// A palette block of the image, packed; empty when the image has more than
// maxColors colours.
ImageBytes PackedPaletteBlock(const CGDImage& image, int maxColors, EPacking packing, const IndexCodeWriter& writeCodes)
{
    // The palette, the size and the codes all go through this one writer, so whatever packing is
    // chosen covers the header too. A decoder therefore has to unpack before it can learn the
    // size.
    CBlockWriter writer;
    return WritePaletteBlock(writer, image, maxColors, 0, writeCodes) ? Packed(writer, packing) : ImageBytes{};
}

// The codes of forms 5 and 17: one index byte per pixel.
void WriteIndexBytes(CBlockWriter& writer, const std::vector<std::uint16_t>& indexes)
{
    // The narrowing loses nothing because the users of this writer allow at most 255 or 256
    // colours, which keeps an index within 0 to 255.
    for (std::uint16_t index : indexes)
        writer.WriteByte(static_cast<std::uint8_t>(index));
}

// An index in 3-bit digits, most significant first, each but the last + 8.
void PutIndexDigits(CNibbleWriter& nibbles, unsigned index)
{
    // Index 100 is written as 9, 12, 4: 100 / 64 = 1, then 12 % 8 = 4, then 100 % 8 = 4, with 8
    // added to the first two. Leading zero digits are left out, so indexes below 8 take a single
    // nibble.
    if (index >= 64)
        nibbles.Put(8 + index / 64);
    if (index >= 8)
        nibbles.Put(8 + (index / 8) % 8);
    // The last digit stays below 8, and that is what marks the end of the number; no separator is
    // needed.
    nibbles.Put(index % 8);
}

// Reads one index in the short or wide nibble form; false at the end of data.
bool GetIndexNibbles(const std::uint8_t* data, std::size_t length, std::size_t& position, bool& highNext,
                     bool wide, unsigned& index)
{
    // A first nibble below 8 is the index itself. In the short form 8 to 15 carry three high bits
    // and one nibble follows: 11, 5 gives 3 * 16 + 5 = 53. In the wide form 8 to 11 take one more
    // nibble and 12 to 15 take two, with two high bits in the first.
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
        // Data that ends in the middle of a code gives no index, the same as data that ends before
        // one.
        if (nibble < 0)
            return false;
        value = (value << 4) | unsigned(nibble);
    }
    // The wide ranges are stacked so that no index has two codes: one nibble covers 0 to 7, two
    // cover 8 to 71 and three cover 72 to 1095. So 9, 3 is 8 + 19 = 27, and 13, 0, 5 is 72 + 261 =
    // 333.
    index = !wide ? value : first < 12 ? 8 + value : 72 + value;
    return true;
}

// The pixel reader of the nibble forms, short or wide.
auto IndexNibbleReader(bool wide)
{
    return [wide](CBlockReader& reader, const SPaletteHeader& header, CPixelCursor& cursor) {
        // The place in the data is kept in these locals and the reader itself is not advanced, so
        // GetCurrent and GetRemaining give the same start and length on every turn.
        std::size_t position = 0;
        bool highNext = true;
        unsigned index = 0;
        while (!cursor.IsFull()
               && GetIndexNibbles(reader.GetCurrent(), reader.GetRemaining(), position, highNext, wide, index))
            cursor.Put(header.ColorOf(index));
        // The loop ends at the last pixel or at the end of the codes, whichever comes first, and
        // both count as success. An unused low nibble at the end does no harm, since the cursor is
        // full by then.
        return true;
    };
}

bool HasIndexBytes(const CBlockReader& reader, const SPaletteHeader& header)
{
    // The product is taken in 64 bits because two 32-bit sides can overflow an int.
    return std::int64_t(reader.GetRemaining()) >= std::int64_t(header.width) * header.height;
}

// One index byte per pixel, all of them present; 255 stands for entry 0.
bool MapIndexBytes(CBlockReader& reader, const SPaletteHeader& header, CPixelCursor& cursor)
{
    // The loop below indexes the data without further checks, so the full pixel count has to be
    // proved here first.
    if (!HasIndexBytes(reader, header))
        return false;
    const std::uint8_t* index = reader.GetCurrent();
    for (std::int64_t i = 0, n = std::int64_t(header.width) * header.height; i < n; ++i)
        cursor.Put(header.ColorOf(index[i] == 255 ? 0 : index[i]));
    return true;
}

} // namespace

// Appends one nibble, high half first, and returns the position for the next call; a stream starts
// with position 0 and highNext true. Putting 5 and then 12 gives the byte 0x5C, with the position
// at 0 after the first call and 1 after the second. Only the low four bits of nibble are used.
std::size_t CGDImage::PutNibble(ImageBytes& stream, int nibble, std::size_t position, bool& highNext)
{
    if (highNext) {
        // A high nibble opens a new last byte and clears its low half, which lets the following
        // call simply OR its value in. After an odd number of nibbles that low half stays 0.
        stream.resize(position + 1);
        stream[position] = static_cast<std::uint8_t>((nibble & 15) << 4);
        highNext = false;
        return position;
    }
    stream[position] = static_cast<std::uint8_t>(stream[position] | (nibble & 15));
    highNext = true;
    return position + 1;
}

// The counterpart of PutNibble, with the same handling of position and highNext. At the end of the
// data nibble becomes -1 and the position stays put, so callers test the value and not the
// position. A padding half in the last byte reads as an ordinary 0.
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
    // An image without pixels gives an empty block, which is also how the encoders report failure.
    if (!m_pImage)
        return {};
    int size = 0;
    void* bytes = gdImagePngPtr(m_pImage, &size);
    return TakeGdBytes(bytes, size);
}

bool CGDImage::DecodePng(const std::uint8_t* data, std::size_t length)
{
    // The size in the header is checked before libgd allocates anything for the picture.
    gdImagePtr read = ReadWithLibgd(data, length, PngSize, gdImageCreateFromPngPtr);
    if (!read)
        return false;
    CGDImage decoded;
    if (read->trueColor) {
        // The decoded object takes over libgd's image, so this branch has no gdImageDestroy.
        decoded.m_pImage = read;
        // libgd keeps transparency in the bits above the colour. They are cleared so that a pixel
        // is plain 0xRRGGBB.
        decoded.ForEachPixel([](int& pixel) { pixel &= 0xFFFFFF; });
    } else {
        // A palette PNG becomes true colour in our own block.
        int* pixel = decoded.CreateBlock(read->sx, read->sy);
        // Here the libgd image still belongs to this function, so it has to be destroyed on the
        // failure path as well as after the copy.
        if (!pixel) {
            gdImageDestroy(read);
            return false;
        }
        for (int y = 0; y < read->sy; ++y)
            for (int x = 0; x < read->sx; ++x) {
                // The pixels of a palette image are indexes into libgd's three colour tables. Red
                // 255, green 128 and blue 0 combine to 0xFF8000.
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
    // The quality goes to libgd unchanged; a negative value selects the library's default.
    void* bytes = gdImageJpegPtr(m_pImage, &size, quality);
    return TakeGdBytes(bytes, size);
}

bool CGDImage::DecodeJpeg(const std::uint8_t* data, std::size_t length)
{
    gdImagePtr read = ReadWithLibgd(data, length, JpegSize, gdImageCreateFromJpegPtr);
    if (!read)
        return false;
    CGDImage decoded;
    // JPEG has no transparency, so the pixels need no masking as they do after a PNG.
    decoded.m_pImage = read;
    TakePixelsFrom(decoded);
    return true;
}

// ---- 4: ascending palette, zlib ----

ImageBytes CGDImage::EncodeSortedPaletteZ() const
{
    if (!m_pImage)
        return {};
    // Two passes are needed: a colour added later can shift the places of those already in the
    // sorted list, so indexes are looked up only once every pixel's colour is in. Both passes mask
    // the pixel alike, or the lookup would miss.
    CImageColorList colors;
    for (int y = 0; y < GetHeight(); ++y)
        for (int x = 0; x < GetWidth(); ++x)
            colors.AddColor(GetPixel(x, y) & 0xFFFFFF);
    CBlockWriter writer;
    // The limit is 255 and not 256 because MapIndexBytes reads index 255 as entry 0. With 255
    // colours the highest index written is 254.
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
    // The list has to be emptied whether or not the colours fit, which is why the limit sets a
    // flag instead of returning early.
    colors.DeleteAll();
    return fits ? Packed(writer, EPacking::zlib) : ImageBytes{};
}

bool CGDImage::DecodeSortedPaletteZ(const std::uint8_t* data, std::size_t length)
{
    ImageBytes raw;
    if (ZlibDecompress(data, length, 500000, raw) != EDecompressResult::ok)
        return false;
    return DecodePaletteBlock(raw.data(), raw.size(), 1, [](CBlockReader& reader, const SPaletteHeader& header, CPixelCursor& cursor) {
        // A palette stored out of order is used in ascending order.
        CImageColorList sorted;
        // Pixel indexes count in ascending colour order, not in stored order: with a stored
        // palette of 0x20, 0x10, index 0 means 0x10.
        for (int color : header.palette)
            sorted.AddColor(color);
        // The header is copied for its width and height; just the palette is replaced.
        SPaletteHeader ascending = header;
        ascending.palette.clear();
        for (int i = 0; i < sorted.GetSize(); ++i)
            ascending.palette.push_back(sorted.ItemAt(i)->m_nColor);
        sorted.DeleteAll();
        return MapIndexBytes(reader, ascending, cursor);
    });
}

// Shared by the palette decoders. pixelsPerByte is the most pixels one byte of codes can yield, so
// a header that promises more than the remaining bytes could produce is refused before memory is
// set aside. At 2 pixels per byte, a 100 x 100 block needs at least 5000 bytes after its header.
// The body then reads the codes from where the header ended.
bool CGDImage::DecodePaletteBlock(const std::uint8_t* data, std::size_t length, int pixelsPerByte,
                                  const PaletteBody& body)
{
    CBlockReader reader(data, length);
    SPaletteHeader header;
    if (!ReadPaletteHeader(reader, header)
        || std::int64_t(header.width) * header.height > std::int64_t(reader.GetRemaining()) * pixelsPerByte)
        return false;
    return DecodeIntoBlock(header.width, header.height, [&](int* block, std::size_t pixels) {
        CPixelCursor cursor(block, std::int64_t(pixels));
        return body(reader, header, cursor);
    });
}

// Runs fill on the block of a fresh image and takes the pixels over only when it returns true. The
// size check comes first, so the pixel count handed to fill is that of an accepted size.
bool CGDImage::DecodeIntoBlock(std::int32_t width, std::int32_t height, const BlockFill& fill)
{
    if (!IsDecodableSize(width, height))
        return false;
    CGDImage decoded;
    int* block = decoded.CreateBlock(width, height);
    if (!block || !fill(block, std::size_t(width) * height))
        return false;
    TakePixelsFrom(decoded);
    return true;
}

// ---- 5: palette, bzip2; 17: palette, zlib ----

ImageBytes CGDImage::EncodePalette8() const
{
    // Limited to 255 colours so that index 255, which the decoder maps to entry 0, is not written.
    return PackedPaletteBlock(*this, 255, EPacking::bzip2, WriteIndexBytes);
}

ImageBytes CGDImage::EncodePalette8Z() const
{
    return PackedPaletteBlock(*this, 256, EPacking::zlib, WriteIndexBytes);
}

bool CGDImage::DecodePalette8(const std::uint8_t* data, std::size_t length, std::size_t bufferSize)
{
    // The caller's buffer size is a guess: a buffer that proves too small is
    // doubled, twice at most.
    ImageBytes raw;
    EDecompressResult result = EDecompressResult::bad;
    std::size_t capacity = bufferSize;
    // A start of 1000000 bytes is followed by tries at 2000000 and 4000000. Only a full buffer
    // leads to another try; a damaged stream ends the loop at once because more room would not
    // help.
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
    // Unless the image owns one block, its rows may lie apart in memory, so they are first
    // gathered into one run of bytes. With an own block, Row(0) already points to all the rows in
    // sequence.
    if (!m_bOwnsBlock) {
        copy.resize(rowBytes * GetHeight());
        for (int y = 0; y < GetHeight(); ++y)
            std::memcpy(copy.data() + rowBytes * y, Row(y), rowBytes);
        pixels = copy.data();
    }
    ImageBytes packed = BzipCompress(pixels, rowBytes * GetHeight());
    if (packed.empty())
        return {};
    // Width and height stay uncompressed in front of the packed pixels, so the decoder can make a
    // block of the right size before it unpacks anything.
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
    return !reader.Failed() && DecodeIntoBlock(width, height, [&](int* block, std::size_t pixels) {
        // The pixels are unpacked straight into the image's block with its exact size as the
        // capacity. A stream that unpacks to fewer bytes is refused, since it would leave part of
        // the block unfilled.
        const std::size_t expected = pixels * sizeof(int);
        std::size_t written = 0;
        return BzipDecompress(reader.GetCurrent(), reader.GetRemaining(), reinterpret_cast<std::uint8_t*>(block),
                              expected, written) == EDecompressResult::ok && written == expected;
    });
}

ImageBytes CGDImage::EncodeRawUncompressed() const
{
    if (!m_pImage)
        return {};
    CBlockWriter writer;
    writer.WriteInt32(GetWidth());
    writer.WriteInt32(GetHeight());
    // Pixels go out row by row as whole 32-bit values without masking, after 8 bytes of size: a 10
    // x 10 image takes 8 + 400 = 408 bytes.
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
    // Short pixel data is refused before a block is made for it.
    if (reader.Failed() || !IsDecodableSize(width, height)
        || reader.GetRemaining() < std::size_t(width) * height * sizeof(int))
        return false;
    return DecodeIntoBlock(width, height, [&](int* block, std::size_t pixels) {
        // The copy relies on the length check above and on the stored byte order matching memory.
        std::memcpy(block, reader.GetCurrent(), pixels * sizeof(int));
        return true;
    });
}

// ---- 9: 7-bit runs; 16: the same, bzip2 ----

ImageBytes CGDImage::EncodePalette7Rle() const
{
    // bind_front fixes the run code object, leaving a function of writer and indexes as
    // PackedPaletteBlock expects. The 128 colours keep an index within 7 bits.
    return PackedPaletteBlock(*this, 128, EPacking::none, std::bind_front(&SRunCodes::Write, kRle7Runs));
}

bool CGDImage::DecodePalette7Rle(const std::uint8_t* data, std::size_t length)
{
    // The run layout supplies its own bound on pixels per byte, because a short run code can stand
    // for many pixels.
    return DecodePaletteBlock(data, length, kRle7Runs.PixelsPerByte(),
                              std::bind_front(&SRunCodes::Read, kRle7Runs));
}

ImageBytes CGDImage::EncodePalette7RleBz() const
{
    return PackedPaletteBlock(*this, 128, EPacking::bzip2, std::bind_front(&SRunCodes::Write, kRle7Runs));
}

bool CGDImage::DecodePalette7RleBz(const std::uint8_t* data, std::size_t length)
{
    // Once unpacked, the block is an ordinary form 9 block, header included, and takes the same
    // path.
    ImageBytes raw;
    return BzipDecompress(data, length, 1000000, raw) == EDecompressResult::ok
        && DecodePalette7Rle(raw.data(), raw.size());
}

// ---- 10: runs of 16-bit indexes; 11: runs of 8-bit indexes ----

ImageBytes CGDImage::EncodePaletteRle() const
{
    // 65536 colours is the most that a 16-bit index can address.
    return PackedPaletteBlock(*this, 65536, EPacking::none, std::bind_front(&SRunCodes::Write, kRle16Runs));
}

bool CGDImage::DecodePaletteRle(const std::uint8_t* data, std::size_t length)
{
    return DecodePaletteBlock(data, length, kRle16Runs.PixelsPerByte(),
                              std::bind_front(&SRunCodes::Read, kRle16Runs));
}

ImageBytes CGDImage::EncodePalette8Rle() const
{
    return PackedPaletteBlock(*this, 256, EPacking::none, std::bind_front(&SRunCodes::Write, kRle8Runs));
}

bool CGDImage::DecodePalette8Rle(const std::uint8_t* data, std::size_t length)
{
    return DecodePaletteBlock(data, length, kRle8Runs.PixelsPerByte(),
                              std::bind_front(&SRunCodes::Read, kRle8Runs));
}

// ---- 12: nibbles; 13: wide nibbles, bzip2 ----

ImageBytes CGDImage::EncodeNibbles() const
{
    // 128 colours is what the short form can hold: three bits in the first nibble and four in the
    // second.
    return PackedPaletteBlock(*this, 128, EPacking::none, IndexNibbleWriter(false));
}

bool CGDImage::DecodeNibbles(const std::uint8_t* data, std::size_t length)
{
    // The shortest code is a single nibble, hence at most two pixels per byte.
    return DecodePaletteBlock(data, length, 2, IndexNibbleReader(false));
}

ImageBytes CGDImage::EncodeNibblesWide() const
{
    // 1096 is 8 + 64 + 1024, the sum of what the one, two and three nibble codes of the wide form
    // can address. GetIndexNibbles has to keep the same ranges.
    return PackedPaletteBlock(*this, 1096, EPacking::bzip2, IndexNibbleWriter(true));
}

bool CGDImage::DecodeNibblesWide(const std::uint8_t* data, std::size_t length, std::size_t bufferSize)
{
    ImageBytes raw;
    // There is one attempt with the caller's size; unlike DecodePalette8, a buffer that is too
    // small makes the decode fail.
    if (BzipDecompress(data, length, bufferSize, raw) != EDecompressResult::ok)
        return false;
    return DecodePaletteBlock(raw.data(), raw.size(), 2, IndexNibbleReader(true));
}

// ---- 14: nibble runs, bzip2; 15: nibble digits, bzip2 (written only) ----

ImageBytes CGDImage::EncodeNibbleRuns() const
{
    return PackedPaletteBlock(*this, 256, EPacking::bzip2, [](CBlockWriter& writer, const std::vector<std::uint16_t>& indexes) {
        CNibbleWriter nibbles;
        ForEachRun(indexes, 127, [&](std::uint16_t index, int count) {
            if (count < 16) {
                nibbles.Put(unsigned(count));
            } else {
                nibbles.Put(unsigned(8 + count / 16));
                nibbles.Put(unsigned(count % 16));
            }
            // The index follows its run length directly, in the same digits that form 15 uses.
            PutIndexDigits(nibbles, index);
        });
        writer.WriteBytes(nibbles.GetBytes());
    });
}

ImageBytes CGDImage::EncodeNibbleDigits() const
{
    // Each pixel takes one to three nibbles. The highest index, 255, becomes 11, 15, 7, so the 256
    // colour limit stays within what three digits can carry.
    return PackedPaletteBlock(*this, 256, EPacking::bzip2, [](CBlockWriter& writer, const std::vector<std::uint16_t>& indexes) {
        CNibbleWriter nibbles;
        for (std::uint16_t index : indexes)
            PutIndexDigits(nibbles, index);
        writer.WriteBytes(nibbles.GetBytes());
    });
}

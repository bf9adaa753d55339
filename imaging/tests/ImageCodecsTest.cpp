/*
 * Checks the block forms that CGDImage writes and reads, from palettes with runs or nibbles to raw
 * pixels, PNG and JPEG. One table pairs encoders with decoders and drives the round trips; further
 * tests pin exact code bytes, size limits and buffer retries. The palette blocks start with colour
 * count, width and height as 32-bit integers, then the colours, then the codes, and the list forms
 * put a code and a length in front. Damaged blocks must be refused with the target image
 * unchanged.
 */
#include "ImageFixtures.h"

#include "BlockCompression.h"
#include "BlockReader.h"
#include "BlockWriter.h"
#include "PaletteBlock.h"

#include <functional>
#include <memory>

namespace {

using Encoder = std::function<ImageBytes(const CGDImage&)>;
using Decoder = std::function<bool(CGDImage&, const ImageBytes&)>;

// One writer and its matching reader. The image comes first in both signatures, so a member
// function pointer can serve as encoder directly, while the decoders need lambdas to split a block
// into pointer and size.
struct Codec {
    const char* name;
    Encoder encode;
    Decoder decode;
    // The most colours the form can hold; above it encode must return an empty block. It is 255
    // for types 4 and 5 because index byte 255 reads as entry 0, and 1,096 for type 13: 8 indexes
    // of one nibble, 64 of two and 1,024 of three.
    int maxColors;
    bool listCode;  // decodes with top byte 0xFF on every pixel
};

// The names are more than labels: a test below picks its entries by finding "raw" in them. Types 5
// and 13 also take the size of the buffer to unpack into, here large enough for the images used.
const Codec kCodecs[] = {
    {"1 png", &CGDImage::EncodePng, [](CGDImage& i, const ImageBytes& b) { return i.DecodePng(b.data(), b.size()); }, 1 << 24, false},
    {"4 sorted palette z", &CGDImage::EncodeSortedPaletteZ, [](CGDImage& i, const ImageBytes& b) { return i.DecodeSortedPaletteZ(b.data(), b.size()); }, 255, false},
    {"5 palette bz", &CGDImage::EncodePalette8, [](CGDImage& i, const ImageBytes& b) { return i.DecodePalette8(b.data(), b.size(), 1000000); }, 255, false},
    {"6 raw bz", &CGDImage::EncodeRawPixels, [](CGDImage& i, const ImageBytes& b) { return i.DecodeRawPixels(b.data(), b.size()); }, 1 << 24, false},
    {"8 raw", &CGDImage::EncodeRawUncompressed, [](CGDImage& i, const ImageBytes& b) { return i.DecodeRawUncompressed(b.data(), b.size()); }, 1 << 24, false},
    {"9 rle7", &CGDImage::EncodePalette7Rle, [](CGDImage& i, const ImageBytes& b) { return i.DecodePalette7Rle(b.data(), b.size()); }, 128, false},
    {"10 rle16", &CGDImage::EncodePaletteRle, [](CGDImage& i, const ImageBytes& b) { return i.DecodePaletteRle(b.data(), b.size()); }, 65536, false},
    {"11 rle8", &CGDImage::EncodePalette8Rle, [](CGDImage& i, const ImageBytes& b) { return i.DecodePalette8Rle(b.data(), b.size()); }, 256, false},
    {"12 nibbles", &CGDImage::EncodeNibbles, [](CGDImage& i, const ImageBytes& b) { return i.DecodeNibbles(b.data(), b.size()); }, 128, false},
    {"13 wide nibbles", &CGDImage::EncodeNibblesWide, [](CGDImage& i, const ImageBytes& b) { return i.DecodeNibblesWide(b.data(), b.size(), 1000000); }, 1096, false},
    {"16 rle7 bz", &CGDImage::EncodePalette7RleBz, [](CGDImage& i, const ImageBytes& b) { return i.DecodePalette7RleBz(b.data(), b.size()); }, 128, false},
    {"list 10", &CGDImage::EncodeListRle7, [](CGDImage& i, const ImageBytes& b) { return i.DecodeCompact(b.data(), b.size()); }, 128, true},
    {"list 11", &CGDImage::EncodeListPairRuns, [](CGDImage& i, const ImageBytes& b) { return i.DecodeCompact(b.data(), b.size()); }, 256, true},
    {"list 12", &CGDImage::EncodeListNibbles, [](CGDImage& i, const ImageBytes& b) { return i.DecodeCompact(b.data(), b.size()); }, 128, true},
    {"list 13", &CGDImage::EncodeListRle8, [](CGDImage& i, const ImageBytes& b) { return i.DecodeCompact(b.data(), b.size()); }, 256, true},
};

// Round trips through every form that can hold the image's colours; forms
// that cannot must refuse to write.
void ExpectRoundTrips(const CGDImage& image, int colors)
{
    for (const Codec& codec : kCodecs) {
        ImageBytes block = codec.encode(image);
        if (colors > codec.maxColors) {
            EXPECT_TRUE(block.empty()) << codec.name << " with " << colors << " colours";
            continue;
        }
        // ASSERT leaves only this helper, so the caller goes on with its next image after a
        // failure.
        ASSERT_FALSE(block.empty()) << codec.name;
        CGDImage decoded;
        ASSERT_TRUE(codec.decode(decoded, block)) << codec.name;
        ASSERT_EQ(decoded.GetWidth(), image.GetWidth()) << codec.name;
        ASSERT_EQ(decoded.GetHeight(), image.GetHeight()) << codec.name;
        if (codec.listCode) {
            EXPECT_EQ(Colors(decoded), Colors(image)) << codec.name;
            EXPECT_EQ(decoded.GetPixel(0, 0) & 0xFF000000, int(0xFF000000)) << codec.name;
        } else {
            EXPECT_EQ(Pixels(decoded), Pixels(image)) << codec.name;
        }
    }
}

TEST(ImageCodecs, RoundTripEveryFormForEachColourCount)
{
    // Long runs (over 255) and odd pixel counts included.
    for (auto [w, h, colors] : {std::tuple{1, 1, 1}, {3, 1, 2}, {37, 11, 7}, {301, 3, 100}, {40, 40, 200},
                                {50, 50, 1000}, {80, 80, 1100}}) {
        CGDImage image(w, h);
        FillWithColors(image, colors);
        ExpectRoundTrips(image, colors);
    }
}

TEST(ImageCodecs, RawAndPngFormsKeepTheTopByte)
{
    std::unique_ptr<CGDImage> image(MakeImage(2, 1, {int(0x80123456), 0x10}));
    for (const Codec& codec : kCodecs) {
        if (std::string(codec.name).find("raw") == std::string::npos)
            continue;
        CGDImage decoded;
        ASSERT_TRUE(codec.decode(decoded, codec.encode(*image)));
        EXPECT_EQ(Pixels(decoded), Pixels(*image)) << codec.name;
    }
    CGDImage png;
    // EncodePng runs twice, for the pointer and for the length. Both results live until the call
    // ends, and the pair relies on equal input giving equal bytes.
    ASSERT_TRUE(png.DecodePng(image->EncodePng().data(), image->EncodePng().size()));
    EXPECT_EQ(png.GetPixel(0, 0), 0x123456);  // the top byte is cleared on reading
}

TEST(ImageCodecs, JpegDecodesCloseToTheOriginal)
{
    CGDImage image(8, 8);
    image.FillAll(0x4080C0);
    ImageBytes jpeg = image.EncodeJpeg(60);
    CGDImage decoded;
    ASSERT_TRUE(decoded.DecodeJpeg(jpeg.data(), jpeg.size()));
    // JPEG is lossy, so the lowest byte may lie anywhere from 184 to 200 around 192.
    EXPECT_NEAR(decoded.GetPixel(3, 3) & 0xFF, 0xC0, 8);
}

// The bytes after the header of a palette block with n colours.
std::vector<std::uint8_t> Codes(const ImageBytes& block, std::size_t header)
{
    // header must not exceed the block's size, since begin() + header is not checked.
    return {block.begin() + header, block.end()};
}

TEST(ImageCodecs, RunCodesOfTheListAndTileForms)
{
    // 0, 0, 1 in list code 10: a run of two, then a lone index.
    std::unique_ptr<CGDImage> three(MakeImage(3, 1, {0xAA, 0xAA, 0xBB}));
    ImageBytes list10 = three->EncodeListRle7();
    // The header takes 28 bytes: code and length, three counts, two colours. 0x82 is the run flag
    // 0x80 with length 2, then comes index 0; the lone index 1 has no flag.
    EXPECT_EQ(Codes(list10, 8 + 12 + 8), (std::vector<std::uint8_t>{0x82, 0x00, 0x01}));
    CBlockReader head(list10.data(), list10.size());
    EXPECT_EQ(head.ReadInt32(), 10);
    EXPECT_EQ(head.ReadInt32(), int(list10.size()) - 8);
    head.ReadInt32();
    head.ReadInt32();
    head.ReadInt32();
    EXPECT_EQ(head.ReadInt32(), int(0xFF0000AA));  // palette entries carry 0xFF on top

    // 300 pixels of index 5 in type 9: the limit of 255, then the rest.
    CGDImage wide(310, 6);
    wide.FillAll(0);
    // Row 0 holds 0x55 300 times and 0x10 ten times, the other rows one colour each from 0x10 to
    // 0x14. That makes six colours, and 0x55 gets the last index, 5, though it is the first pixel.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 310; ++x)
            wide.SetPixel(x, y, y == 0 ? (x < 300 ? 0x55 : 0x10) : 0x10 + y - 1);
    ImageBytes type9 = wide.EncodePalette7Rle();
    ASSERT_GE(type9.size(), 40u);
    // Codes start at 12 + 6 * 4 = 36. Type 9 puts the index in the flagged byte and the length
    // after it, the reverse of list code 10: 0x85 is index 5, and 255 + 45 = 300.
    EXPECT_EQ(std::vector<std::uint8_t>(type9.begin() + 36, type9.begin() + 40),
              (std::vector<std::uint8_t>{0x85, 255, 0x85, 45}));

    // 128 pixels of one index in code 13.
    CGDImage run(128, 1);
    run.FillAll(0x77);
    // 0xFF is the flag with the longest length, 127; the one pixel left is still written as a run,
    // 0x81 and index 0.
    EXPECT_EQ(Codes(run.EncodeListRle8(), 8 + 12 + 4), (std::vector<std::uint8_t>{0xFF, 0, 0x81, 0}));
}

TEST(ImageCodecs, OddNibbleCountsPadTheLastByte)
{
    std::unique_ptr<CGDImage> three(MakeImage(3, 1, {0xAA, 0xAA, 0xBB}));
    ImageBytes tile = three->EncodeNibbles();
    // Indexes 0, 0, 1 give nibbles 0 0 and 1, with a 0 to fill the byte. A reader stops after
    // three pixels and so does not take the filler for a fourth.
    EXPECT_EQ(Codes(tile, 12 + 8), (std::vector<std::uint8_t>{0x00, 0x10}));
    ImageBytes list = three->EncodeListNibbles();
    EXPECT_EQ(Codes(list, 8 + 12 + 8), (std::vector<std::uint8_t>{0x00, 0x10}));
    CGDImage decoded;
    ASSERT_TRUE(decoded.DecodeNibbles(tile.data(), tile.size()));
    EXPECT_EQ(Pixels(decoded), Pixels(*three));
}

TEST(ImageCodecs, WideNibblesReachIndex1000FromEitherHalf)
{
    CBlockWriter writer;
    // Indexes up to 7 take one nibble; prefix 10 carries six bits for 8 to 71, and prefix 11 ten
    // bits from 72 on. So 1000 is stored as 1000 - 72 = 928, in the nibbles F A 0 that begin in
    // the low half of the first byte.
    WriteIndexNibbles(writer, {0, 1000, 9}, true);
    // 0 | 11 and 928 (0x3A0) in ten bits | 10 and 9 - 8
    EXPECT_EQ(writer.GetBytes(), (std::vector<std::uint8_t>{0x0F, 0xA0, 0x81}));

    CBlockWriter block;
    block.WriteInt32(1001);
    block.WriteInt32(3);
    block.WriteInt32(1);
    // Each colour equals its own index, so the decoded pixels show directly which indexes were
    // read.
    for (int i = 0; i < 1001; ++i)
        block.WriteInt32(i);
    block.WriteBytes(writer.GetBytes());
    ImageBytes packed = BzipCompress(block.GetBytes().data(), block.GetLength());
    CGDImage decoded;
    ASSERT_TRUE(decoded.DecodeNibblesWide(packed.data(), packed.size(), 1000000));
    EXPECT_EQ(Pixels(decoded), (std::vector<int>{0, 1000, 9}));
    // The raw block is 12 + 4,004 + 3 = 4,019 bytes, so 100 is too small; unlike DecodePalette8,
    // no larger buffer follows.
    EXPECT_FALSE(decoded.DecodeNibblesWide(packed.data(), packed.size(), 100));  // one attempt only
}

// Builds an uncompressed palette block without checking that codes, palette and size agree, so
// tests can make blocks the encoders would not write.
ImageBytes PaletteBlockBytes(std::initializer_list<int> palette, int w, int h, std::initializer_list<std::uint8_t> codes)
{
    CBlockWriter writer;
    writer.WriteInt32(int(palette.size()));
    writer.WriteInt32(w);
    writer.WriteInt32(h);
    for (int color : palette)
        writer.WriteInt32(color);
    for (std::uint8_t code : codes)
        writer.WriteByte(code);
    return writer.GetBytes();
}

// A run form refuses a size its codes could not fill even with every run at
// the form's longest, and reads one at that bound.
TEST(ImageCodecs, RunFormsRefuseSizesTheirCodesCannotFill)
{
    using Decode = bool (CGDImage::*)(const std::uint8_t*, std::size_t);
    // The list decoders are called directly here and so take a block without the code and length
    // that DecodeCompact reads first.
    const struct {
        const char* name;
        Decode decode;
        int pixelsPerByte;
    } forms[] = {
        {"9", &CGDImage::DecodePalette7Rle, 128}, {"10", &CGDImage::DecodePaletteRle, 85},
        {"11", &CGDImage::DecodePalette8Rle, 128}, {"list 10", &CGDImage::DecodeListRle7, 64},
        {"list 13", &CGDImage::DecodeListRle8, 64},
    };
    for (const auto& form : forms) {
        for (int extra : {0, 1}) {
            // For type 9, six code bytes at 128 pixels each allow a width of 768 and refuse 769.
            // The zero codes do not fill that width either; the check concerns only what six bytes
            // could hold at best.
            const ImageBytes block = PaletteBlockBytes({0x33}, 6 * form.pixelsPerByte + extra, 1, {0, 0, 0, 0, 0, 0});
            CGDImage image;
            EXPECT_EQ((image.*form.decode)(block.data(), block.size()), extra == 0) << form.name << " + " << extra;
        }
    }
}

TEST(ImageCodecs, IndexByte255ReadsAsTheFirstEntry)
{
    ImageBytes raw = PaletteBlockBytes({0x20, 0x10}, 3, 1, {255, 1, 0});
    ImageBytes bz = BzipCompress(raw.data(), raw.size());
    CGDImage type5;
    ASSERT_TRUE(type5.DecodePalette8(bz.data(), bz.size(), 1000000));
    EXPECT_EQ(Pixels(type5), (std::vector<int>{0x20, 0x10, 0x20}));

    // Type 4 sorts its stored palette first: 0x10 becomes entry 0.
    ImageBytes z = ZlibCompress(raw.data(), raw.size());
    CGDImage type4;
    ASSERT_TRUE(type4.DecodeSortedPaletteZ(z.data(), z.size()));
    // After sorting, the palette is 0x10, 0x20, and 255 is looked up in that order, so codes 255,
    // 1, 0 give 0x10, 0x20, 0x10.
    EXPECT_EQ(Pixels(type4), (std::vector<int>{0x10, 0x20, 0x10}));
}

TEST(ImageCodecs, Palette8RetriesWithLargerBuffersTwice)
{
    CGDImage image(20, 10);
    FillWithColors(image, 30);
    ImageBytes block = image.EncodePalette8();  // 12 + 120 + 200 bytes raw
    // The raw block takes 332 bytes, and the last buffer tried is four times the first: 83 * 4 =
    // 332 just holds it, 82 * 4 = 328 does not.
    for (auto [buffer, ok] : {std::pair{400, true}, {100, true}, {83, true}, {82, false}, {40, false}}) {
        CGDImage decoded;
        EXPECT_EQ(decoded.DecodePalette8(block.data(), block.size(), buffer), ok) << buffer;
        EXPECT_EQ(decoded.Equals(image), ok);
    }
}

TEST(ImageCodecs, PairRunsCutLongRunsAndGiveUpOnLargeDictionaries)
{
    // 20,000 equal pairs, then one other: two dictionary entries, shift 2.
    CGDImage image(2, 20001);
    for (int y = 0; y < 20001; ++y) {
        image.SetPixel(0, y, y < 20000 ? 0x10 : 0x20);
        image.SetPixel(1, y, y < 20000 ? 0x20 : 0x10);
    }
    ImageBytes block = image.EncodeListPairRuns();
    CBlockReader reader(block.data(), block.size());
    EXPECT_EQ(reader.ReadInt32(), 11);
    reader.ReadInt32();
    EXPECT_EQ(reader.ReadInt32(), 2);
    reader.ReadInt32();
    reader.ReadInt32();
    reader.ReadInt32();
    reader.ReadInt32();
    EXPECT_EQ(reader.ReadInt32(), 2);  // dictionary entries
    reader.ReadUInt16();
    reader.ReadUInt16();
    // The largest run a 16-bit code can state: with 2 bits for the dictionary position, 14 remain,
    // and 2^14 is 16,384.
    EXPECT_EQ(reader.ReadInt32(), 16384);
    std::vector<int> pieces;
    // A code holds the run length less one above the position. The writer cuts at 16,383, one
    // below the stated limit, which leaves 20,000 - 16,383 = 3,617 for the second piece.
    while (reader.GetRemaining() >= 2)
        pieces.push_back((reader.ReadUInt16() >> 2) + 1);
    EXPECT_EQ(pieces, (std::vector<int>{16383, 3617, 1}));
    CGDImage decoded;
    ASSERT_TRUE(decoded.DecodeCompact(block.data(), block.size()));
    EXPECT_EQ(Colors(decoded), Colors(image));

    // 16,384 different pairs from only 256 colours: the colour limit is kept, so the empty block
    // comes from the size of the dictionary.
    CGDImage varied(2, 16384);
    for (int i = 0; i < 16384; ++i) {
        varied.SetPixel(0, i, ColorNumber(i % 256));
        varied.SetPixel(1, i, ColorNumber(i / 256));
    }
    EXPECT_TRUE(varied.EncodeListPairRuns().empty());
}

TEST(ImageCodecs, CompactPicksItsCodeByColourCount)
{
    CGDImage one(4, 3);
    one.FillAll(int(0xFF123456));
    ImageBytes block = one.EncodeCompact();
    ASSERT_EQ(block.size(), 16u);
    CBlockReader reader(block.data(), block.size());
    EXPECT_EQ(reader.ReadInt32(), 9);
    EXPECT_EQ(reader.ReadInt32(), int(0xFF123456));
    CGDImage decoded;
    ASSERT_TRUE(decoded.DecodeCompact(block.data(), block.size()));
    EXPECT_TRUE(decoded.Equals(one));

    for (int colors : {100, 127, 128, 200, 255, 256}) {
        CGDImage image(40, 40);
        FillWithColors(image, colors);
        ImageBytes compact = image.EncodeCompact();
        // EncodeListRle8 itself takes 256 colours, but EncodeCompact stops at 255.
        if (colors >= 256) {
            EXPECT_TRUE(compact.empty());
            continue;
        }
        const int code = CBlockReader(compact.data(), compact.size()).ReadInt32();
        if (colors < 128) {
            ImageBytes runs = image.EncodeListRle7();
            ImageBytes nibbles = image.EncodeListNibbles();
            // Below 128 colours the shorter block wins, and on equal size the nibble form.
            EXPECT_EQ(compact, runs.size() < nibbles.size() ? runs : nibbles);
        } else {
            EXPECT_EQ(code, 13) << colors;
        }
        ASSERT_TRUE(decoded.DecodeCompact(compact.data(), compact.size()));
        EXPECT_EQ(Colors(decoded), Colors(image));
    }
}

// A decoder given a bad block answers false and leaves the image as it was.
TEST(ImageCodecs, BadBlocksLeaveTheImageAlone)
{
    CGDImage image(4, 4);
    FillWithColors(image, 5);
    const ImageBytes good9 = image.EncodePalette7Rle();
    const ImageBytes good6 = image.EncodeRawPixels();
    const ImageBytes good11 = image.EncodeListPairRuns();
    const ImageBytes goodPng = image.EncodePng();
    // 100,000 * 100,000 is 10^10 pixels, more than 32 bits can count, declared by a block of 17
    // bytes.
    ImageBytes huge = PaletteBlockBytes({1}, 100000, 100000, {0});
    ImageBytes hugeRaw = {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0};
    ImageBytes negative = PaletteBlockBytes({1}, 4, 4, {0});
    negative[0] = 0xFF; negative[1] = 0xFF; negative[2] = 0xFF; negative[3] = 0xFF;
    ImageBytes manyColours = PaletteBlockBytes({1}, 4, 4, {0});
    // 200 colours would need 800 bytes where 5 follow the header.
    manyColours[0] = 200;
    ImageBytes badRun = good11;
    badRun[good11.size() - 1] = 0xFF;  // a dictionary position that is not there
    badRun[good11.size() - 2] = 0xFF;
    ImageBytes badMaxRun = good11;
    // maxRun lies after code, L, n, w, h, 5 colours, m and the m entries.
    const std::size_t maxRunAt = 8 + 12 + 20 + 4 + 2 * CBlockReader(good11.data() + 40, 4).ReadInt32();
    // Only the low byte is set, which is enough to make the limit a value the reader does not
    // know.
    badMaxRun[maxRunAt] = 3;
    ImageBytes hugePng = goodPng;
    // A PNG keeps its width big-endian in bytes 16 to 19, after the signature and the header
    // chunk's length and type; this makes it 1,048,576 + 4.
    hugePng[16] = 0x00; hugePng[17] = 0x10;  // width 1,048,576 + ...
    // A start marker and a frame header for 65,520 by 65,520 pixels with three components, and no
    // image data after it.
    const std::uint8_t jpegHeader[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0xFF, 0xF0, 0xFF, 0xF0, 0x03,
                                       1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1};

    const std::pair<const char*, std::function<bool(CGDImage&)>> cases[] = {
        {"empty", [](CGDImage& i) { return i.DecodePalette7Rle(nullptr, 0); }},
        {"short header", [&](CGDImage& i) { return i.DecodePalette7Rle(good9.data(), 11); }},
        {"truncated palette", [&](CGDImage& i) { return i.DecodePalette7Rle(good9.data(), 20); }},
        {"huge size", [&](CGDImage& i) { return i.DecodePalette8Rle(huge.data(), huge.size()); }},
        {"codes cannot fill the size", [&](CGDImage& i) {
             // Two runs of 255 cover 510 pixels of 1,000,000.
             ImageBytes b = PaletteBlockBytes({1}, 1000, 1000, {0x80, 255, 0x80, 255});
             return i.DecodePalette7Rle(b.data(), b.size());
         }},
        {"negative count", [&](CGDImage& i) { return i.DecodeNibbles(negative.data(), negative.size()); }},
        {"palette past the end", [&](CGDImage& i) { return i.DecodePaletteRle(manyColours.data(), manyColours.size()); }},
        {"huge raw", [&](CGDImage& i) { return i.DecodeRawUncompressed(hugeRaw.data(), hugeRaw.size()); }},
        {"short raw", [&](CGDImage& i) { return i.DecodeRawUncompressed(good6.data(), 12); }},
        {"truncated bzip2", [&](CGDImage& i) { return i.DecodeRawPixels(good6.data(), good6.size() - 5); }},
        {"raw size mismatch", [&](CGDImage& i) {
             ImageBytes b = good6;
             b[0] = 2;  // 2 x 4 declared, 4 x 4 stored
             return i.DecodeRawPixels(b.data(), b.size());
         }},
        {"garbage bzip2", [&](CGDImage& i) { return i.DecodePalette8(good9.data(), good9.size(), 1000); }},
        {"garbage zlib", [&](CGDImage& i) { return i.DecodeSortedPaletteZ(good9.data(), good9.size()); }},
        {"garbage bzip2 16", [&](CGDImage& i) { return i.DecodePalette7RleBz(good9.data(), good9.size()); }},
        {"unknown list code", [&](CGDImage& i) { return i.DecodeCompact(good9.data(), good9.size()); }},
        {"list length past the end", [&](CGDImage& i) { return i.DecodeCompact(good11.data(), good11.size() - 1); }},
        {"pair code past the dictionary", [&](CGDImage& i) { return i.DecodeCompact(badRun.data(), badRun.size()); }},
        {"max run not in the table", [&](CGDImage& i) { return i.DecodeCompact(badMaxRun.data(), badMaxRun.size()); }},
        {"png too large", [&](CGDImage& i) { return i.DecodePng(hugePng.data(), hugePng.size()); }},
        {"png truncated", [&](CGDImage& i) { return i.DecodePng(goodPng.data(), goodPng.size() / 2); }},
        {"not png", [&](CGDImage& i) { return i.DecodePng(good9.data(), good9.size()); }},
        {"jpeg too large", [&](CGDImage& i) { return i.DecodeJpeg(jpegHeader, sizeof jpegHeader); }},
        {"not jpeg", [&](CGDImage& i) { return i.DecodeJpeg(good9.data(), good9.size()); }},
    };
    for (const auto& [name, decode] : cases) {
        // A new target for each case, so that one wrong write cannot spoil the next.
        CGDImage target(2, 2);
        target.FillAll(0x5A5A5A);
        EXPECT_FALSE(decode(target)) << name;
        EXPECT_EQ(Pixels(target), std::vector<int>(4, 0x5A5A5A)) << name;
    }
}

TEST(ImageCodecs, ShortCodeStreamsLeaveTheRestZeroAndStrayIndexesReadAsEntryZero)
{
    const std::pair<const char*, std::function<bool(CGDImage&, const ImageBytes&)>> decoders[] = {
        {"9", [](CGDImage& i, const ImageBytes& b) { return i.DecodePalette7Rle(b.data(), b.size()); }},
        {"12", [](CGDImage& i, const ImageBytes& b) { return i.DecodeNibbles(b.data(), b.size()); }},
    };
    // Index 0x7F (type 9) and 7 (type 12) lie outside a one-colour palette;
    // type 12's last code needs a nibble the stream no longer has.
    const ImageBytes blocks[] = {PaletteBlockBytes({0x33}, 4, 1, {0x7F}), PaletteBlockBytes({0x33}, 4, 1, {0x70, 0x08})};
    const std::vector<int> expected[] = {{0x33, 0, 0, 0}, {0x33, 0x33, 0x33, 0}};
    for (int i = 0; i < 2; ++i) {
        CGDImage decoded;
        ASSERT_TRUE(decoders[i].second(decoded, blocks[i])) << decoders[i].first;
        EXPECT_EQ(Pixels(decoded), expected[i]) << decoders[i].first;
    }
    // A run that would pass the last pixel is cut short.
    ImageBytes longRun = PaletteBlockBytes({0x44}, 2, 1, {0x80, 200, 0x80, 200});
    CGDImage decoded;
    ASSERT_TRUE(decoded.DecodePalette7Rle(longRun.data(), longRun.size()));
    EXPECT_EQ(Pixels(decoded), (std::vector<int>{0x44, 0x44}));
}

TEST(ImageCodecs, WritersOfTypes14And15)
{
    // Eleven pixels of colour 0 (index 0), then colours 1 to 9 once each,
    // which keep their walk order as indexes 1 to 9.
    CGDImage image(20, 1);
    for (int x = 0; x < 20; ++x)
        image.SetPixel(x, 0, x < 11 ? 0 : x - 10);
    ImageBytes runs, digits;
    ASSERT_EQ(BzipDecompress(image.EncodeNibbleRuns().data(), image.EncodeNibbleRuns().size(), 10000, runs),
              EDecompressResult::ok);
    ASSERT_EQ(BzipDecompress(image.EncodeNibbleDigits().data(), image.EncodeNibbleDigits().size(), 10000, digits),
              EDecompressResult::ok);
    // Runs: length 11 and index 0, then length 1 and each index; 8 and 9
    // take two digits (9 0 and 9 1).
    EXPECT_EQ(Codes(runs, 12 + 40), (std::vector<std::uint8_t>{0xB0, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,
                                                                0x19, 0x01, 0x91}));
    EXPECT_EQ(Codes(digits, 12 + 40), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0x01, 0x23, 0x45, 0x67, 0x90, 0x91}));

    // A run of 127 is the nibbles 15, 15; 130 goes on with a run of 3.
    CGDImage run(130, 1);
    ImageBytes raw;
    ASSERT_EQ(BzipDecompress(run.EncodeNibbleRuns().data(), run.EncodeNibbleRuns().size(), 10000, raw),
              EDecompressResult::ok);
    // Read as nibbles: 15 15 0 for 127 pixels of index 0, 3 0 for the other three, and a 0 to fill
    // the byte.
    EXPECT_EQ(Codes(raw, 12 + 4), (std::vector<std::uint8_t>{0xFF, 0x03, 0x00}));

    CGDImage tooMany(20, 20);
    FillWithColors(tooMany, 257);
    EXPECT_TRUE(tooMany.EncodeNibbleRuns().empty());
    EXPECT_TRUE(tooMany.EncodeNibbleDigits().empty());
    EXPECT_TRUE(tooMany.EncodePalette8Z().empty());
}

TEST(ImageCodecs, NibbleStreamHelpers)
{
    ImageBytes stream;
    bool high = true;
    std::size_t at = 0;
    // at names the byte in use and moves on only after its low half is written: after three
    // nibbles it is 1, with the low half of that byte still free.
    for (int nibble : {1, 2, 3})
        at = CGDImage::PutNibble(stream, nibble, at, high);
    EXPECT_EQ(stream, (ImageBytes{0x12, 0x30}));
    EXPECT_EQ(at, 1u);
    high = true;
    at = 0;
    std::vector<int> read;
    int nibble = 0;
    // Past the end GetNibble sets the nibble negative, which ends the loop. The filler after 3
    // comes out as a 0, so a reader has to know its pixel count.
    while ((at = CGDImage::GetNibble(stream.data(), stream.size(), nibble, at, high)), nibble >= 0)
        read.push_back(nibble);
    EXPECT_EQ(read, (std::vector<int>{1, 2, 3, 0}));
}

} // namespace

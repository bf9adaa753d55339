/*
 * Tests the layer shared by the product readers: the age check, run expansion, zlib and PPM
 * decompression, header reading, and the payload read that combines them. Most tests walk a table
 * of cases and print the case on failure. The low-level functions get hand-made bytes or freshly
 * compressed text, while the combined read gets whole blocks, first sound ones and then ones that
 * each break a rule. A refused block must leave an empty payload and one log line.
 */
#include "XMDataBlock.h"

#include "XMBlockWriter.h"
#include "XMTestSupport.h"

#include <cstdint>
#include <string>

namespace {

// The base class with its protected reader opened up.
class CTestBlock : public CXMDataBlock {
public:
    using CXMDataBlock::ReadCompressedPayload;
};

Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

using XMDataBlock = CXMTest;

// The clock stands at 12:00:30, and seconds are dropped before comparing. 11:50:59 counts as ten
// minutes old and is refused, though only 571 seconds have passed; 11:51:00 counts as nine and is
// accepted. In the other direction exactly 24 hours ahead is still accepted, one minute more is
// not.
TEST_F(XMDataBlock, IsCurrentComparesWholeMinutes)
{
    const std::time_t tenMinutesAgo = kTestNow - 600;  // 11:50:30
    struct Case {
        std::int64_t time;
        bool current;
    };
    const Case cases[] = {
        {kTestNow, true},
        {kTestNow + 3600, true},
        {tenMinutesAgo, false},
        {tenMinutesAgo - 30, false},       // 11:50:00, the same minute
        {tenMinutesAgo + 29, false},       // 11:50:59
        {tenMinutesAgo + 30, true},        // 11:51:00
        {0, false},
        {-60, false},
        // A time far ahead of the clock is a damaged stamp, not a product
        // to keep: as the newest of its kind it would turn away every real
        // one after it until that time came.
        {kTestNow + 24 * 3600, true},
        {kTestNow + 24 * 3600 + 60, false},
        {kTestNow + 10LL * 365 * 24 * 3600, false},
        {INT32_MAX, false},
    };
    for (const Case& c : cases) {
        CTestBlock block;
        block.m_time = std::int32_t(c.time);
        EXPECT_EQ(block.IsCurrent(), c.current) << c.time;
    }
}

TEST_F(XMDataBlock, ExpandsRuns)
{
    // The longest literal run: control byte 0x7F followed by the 128 bytes 1 to 128.
    const Bytes literals128 = [] {
        Bytes b(129);
        b[0] = 0x7F;
        for (int i = 1; i < 129; ++i)
            b[i] = std::uint8_t(i);
        return b;
    }();
    struct Case {
        const char* name;
        Bytes source;
        std::size_t capacity;
        Bytes expected;
    };
    // A control byte below 0x80 copies that many bytes plus one; from 0x80 on it gives its low
    // seven bits plus 2 zeros. A run that doesn't fit is dropped whole, and what came before it
    // stays: 0x85 asks for 7 zeros where only 3 places are left, so just the 9 remains.
    const Case cases[] = {
        {"0x80 gives 2 zeros", {0x80}, 10, Bytes(2, 0)},
        {"0xFF gives 129 zeros", {0xFF}, 200, Bytes(129, 0)},
        {"0x00 copies one byte", {0x00, 0x2A}, 10, {0x2A}},
        {"0x7F copies 128 bytes", literals128, 200, Bytes(literals128.begin() + 1, literals128.end())},
        {"runs in a row", {0x01, 5, 6, 0x81, 0x00, 7}, 10, {5, 6, 0, 0, 0, 7}},
        {"a literal run past the source stops", {0x00, 9, 0x03, 1, 2}, 10, {9}},
        {"a zero run past the capacity stops", {0x00, 9, 0x85}, 4, {9}},
        {"a literal run past the capacity stops", {0x80, 0x02, 1, 2, 3}, 4, {0, 0}},
        {"nothing", {}, 10, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CXMDataBlock::ExpandRuns(c.source.data(), c.source.size(), c.capacity), c.expected) << c.name;
}

// The size argument means different things. For zlib it is an upper bound, so 100 bytes to spare
// are fine and one too few fails. For PPM it is the exact length to decode, so even one too many
// fails.
TEST_F(XMDataBlock, DecompressesWithinTheCapacity)
{
    const Bytes text = Text("TAF KSEA 061130Z 0612/0718 18008KT P6SM SCT050 BKN250");
    const Bytes zipped = ZlibCompress(text);
    const Bytes ppm = PpmCompress(text);
    Bytes out;

    EXPECT_TRUE(CXMDataBlock::DecompressZlib(zipped.data(), zipped.size(), text.size() + 100, out));
    EXPECT_EQ(out, text);
    EXPECT_FALSE(CXMDataBlock::DecompressZlib(zipped.data(), zipped.size(), text.size() - 1, out));
    // The buffer still held the text of the successful call, so this shows that a failure clears
    // it.
    EXPECT_TRUE(out.empty());
    // Without its last byte the stream's closing checksum is incomplete, although the text itself
    // might already be decoded.
    EXPECT_FALSE(CXMDataBlock::DecompressZlib(zipped.data(), zipped.size() - 1, text.size(), out));
    EXPECT_FALSE(CXMDataBlock::DecompressZlib(zipped.data(), zipped.size(), 0, out));

    EXPECT_TRUE(CXMDataBlock::DecompressPpm(ppm.data(), ppm.size(), text.size(), out));
    EXPECT_EQ(out, text);
    EXPECT_FALSE(CXMDataBlock::DecompressPpm(ppm.data(), ppm.size(), text.size() + 1, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(CXMDataBlock::DecompressPpm(ppm.data(), ppm.size(), 0, out));
}

TEST_F(XMDataBlock, ReadsTheHeaderOfEachFamily)
{
    // One block serves the four families below. Fields that a family doesn't have are filled as
    // well, so the test can see that they are ignored.
    Bytes block(64, 0);
    PutInt32(block, 2, 40);
    PutInt32(block, 6, 400);
    PutInt32(block, 10, 1714996000);
    block[14] = 3;
    block[15] = 7;
    PutDegrees(block, 18, -122.309);

    struct Case {
        std::uint8_t type;
        EXMBlockFamily family;
        std::size_t payloadOffset;
    };
    const Case cases[] = {
        {27, EXMBlockFamily::kCompressed, 14},
        {9, EXMBlockFamily::kCompressedTwoBytes, 16},
        {90, EXMBlockFamily::kCompressedPosition, 22},
        {12, EXMBlockFamily::kModelGrid, 60},
    };
    for (const Case& c : cases) {
        block[0] = c.type;
        // The compression byte is read as signed, so 0xFF gives -1.
        block[1] = 0xFF;
        // A new header for each case, so that values from the previous family can't satisfy the
        // checks.
        SXMBlockHeader header;
        ASSERT_TRUE(ReadXMBlockHeader(block.data(), block.size(), header)) << int(c.type);
        EXPECT_EQ(header.family, c.family);
        EXPECT_EQ(header.compression, -1);
        EXPECT_EQ(header.compressedLength, 40);
        EXPECT_EQ(header.uncompressedLength, 400);
        EXPECT_EQ(header.time, 1714996000);
        EXPECT_EQ(header.payloadOffset, c.payloadOffset);
        // Byte 15 is 7 for all four types, but only the family with two extra bytes reports it;
        // the others leave 0. The longitude at offset 18 likewise shows up only in the position
        // family.
        EXPECT_EQ(header.byte15, c.family == EXMBlockFamily::kCompressedTwoBytes ? 7 : 0);
        EXPECT_NEAR(header.longitude, c.family == EXMBlockFamily::kCompressedPosition ? -122.309 : 0, 1e-9);
    }

    // Storm cells use a tighter layout: 16-bit lengths at 2 and 4, the time at 6, the position at
    // 10 and 14, and the payload from 18.
    Bytes cells(40, 0);
    cells[0] = 2;
    PutInt16(cells, 2, 12);
    PutInt16(cells, 4, 30);
    PutInt32(cells, 6, 1714996001);
    PutDegrees(cells, 10, 47.45);
    PutDegrees(cells, 14, -122.3);
    SXMBlockHeader header;
    ASSERT_TRUE(ReadXMBlockHeader(cells.data(), cells.size(), header));
    EXPECT_EQ(header.family, EXMBlockFamily::kStormCells);
    EXPECT_EQ(header.compressedLength, 12);
    EXPECT_EQ(header.uncompressedLength, 30);
    EXPECT_EQ(header.time, 1714996001);
    EXPECT_NEAR(header.latitude, 47.45, 1e-9);
    EXPECT_EQ(header.payloadOffset, 18u);

    // Coverage has its time at offset 2, where other families keep a length. The header object
    // still holds the storm-cell values, so the reader must overwrite them.
    Bytes coverage = {56, 3, 0, 0, 0, 0, 0, 0xF0};
    PutInt32(coverage, 2, 1714996002);
    ASSERT_TRUE(ReadXMBlockHeader(coverage.data(), coverage.size(), header));
    EXPECT_EQ(header.family, EXMBlockFamily::kCoverage);
    EXPECT_EQ(header.compression, 3);
    EXPECT_EQ(header.time, 1714996002);
    EXPECT_EQ(header.payloadOffset, 7u);
}

TEST_F(XMDataBlock, ShortOrUnknownBlocksHaveNoHeader)
{
    struct Case {
        std::uint8_t type;
        std::size_t length;
    };
    // The lengths 14, 16, 22 and 18 equal the payload offsets of their types: a header with no
    // byte after it is refused. The second row has types that are refused at any length tried
    // here, and an empty block.
    const Case cases[] = {
        {27, 14}, {9, 16}, {5, 22}, {13, 28}, {2, 18}, {4, 6},
        {34, 100}, {1, 100}, {50, 100}, {99, 100}, {0, 0},
    };
    for (const Case& c : cases) {
        // At least one byte is allocated so that the type can be written, while the length passed
        // on may still be 0.
        Bytes block(std::max<std::size_t>(c.length, 1), 0);
        block[0] = c.type;
        SXMBlockHeader header;
        EXPECT_FALSE(ReadXMBlockHeader(block.data(), c.length, header)) << int(c.type) << " " << c.length;
        EXPECT_EQ(header.time, 0);
    }
}

TEST_F(XMDataBlock, DecodesCompressedPayloads)
{
    const Bytes text = Text("KSEA UA /OV SEA/TM 1158/FL080/TP C172/SK OVC065/TB LGT\n"
                            "KPDX UA /OV PDX/TM 1201/FL060/TP PA28/SK OVC040/TB LGT\n");
    const std::int32_t time = std::int32_t(kTestNow);

    CTestBlock zlibBlock;
    const Bytes zipped = MakeCompressedBlock(70, 14, 0, ZlibCompress(text), std::int32_t(text.size()), time);
    SXMBlockHeader header;
    Bytes payload;
    // Besides filling header and payload, the call copies time and compression into the block
    // object, which the next checks rely on.
    ASSERT_TRUE(zlibBlock.ReadCompressedPayload(zipped.data(), zipped.size(), 100000, header, payload));
    EXPECT_EQ(payload, text);
    EXPECT_EQ(zlibBlock.m_time, time);
    EXPECT_EQ(zlibBlock.m_compression, 0);

    CTestBlock ppmBlock;
    Bytes ppm = MakeCompressedBlock(90, 22, 1, PpmCompress(text), std::int32_t(text.size()), time);
    // Set after building, because MakeCompressedBlock fills nothing beyond offset 13 of the
    // header.
    PutDegrees(ppm, 14, 47.449);
    ASSERT_TRUE(ppmBlock.ReadCompressedPayload(ppm.data(), ppm.size(), kXMLimitLarge, header, payload));
    EXPECT_EQ(payload, text);
    EXPECT_NEAR(header.latitude, 47.449, 1e-9);
    EXPECT_EQ(ppmBlock.m_compression, 1);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(XMDataBlock, BlocksThatBreakARuleReadAsMissing)
{
    const Bytes text = Text("SIGMET KILO 3 VALID 061200/061600 KSEA- WA OR FROM 40W HQM TO 20S EUG");
    const std::int32_t time = std::int32_t(kTestNow);
    const Bytes zipped = ZlibCompress(text);
    const std::int32_t size = std::int32_t(text.size());

    struct Case {
        const char* name;
        Bytes block;
        std::int32_t limit;
        bool timeRead;
    };
    Bytes damaged = MakeCompressedBlock(28, 14, 0, zipped, size, time);
    // The payload starts at 14, so this flips the seventh byte of the stream, past the two-byte
    // zlib header.
    damaged[20] ^= 0xFF;
    Bytes pastEnd = MakeCompressedBlock(28, 14, 0, zipped, size, time);
    // Claims one byte more than the block holds.
    PutInt32(pastEnd, 2, std::int32_t(zipped.size() + 1));
    Bytes negative = MakeCompressedBlock(28, 14, 0, zipped, size, time);
    PutInt32(negative, 2, -5);
    // 34 bytes in all: enough for the header to be read, so the time is known, but short of the 60
    // bytes that come before a model grid's payload.
    Bytes shortGrid = MakeCompressedBlock(12, 14, 0, Bytes(20, 0), 100, time);
    const Case cases[] = {
        {"uncompressed below compressed", MakeCompressedBlock(28, 14, 0, zipped, 3, time), 100000, true},
        {"uncompressed above the limit", MakeCompressedBlock(9, 16, 0, zipped, kXMLimitWinds + 1, time),
         kXMLimitWinds, true},
        {"compressed length past the end", pastEnd, 100000, true},
        {"negative compressed length", negative, 100000, true},
        {"damaged zlib stream", damaged, 100000, true},
        {"PPM payload that is zlib", MakeCompressedBlock(28, 14, 1, zipped, size, time), 100000, true},
        {"model grid without its grid description", shortGrid, kXMLimitLarge, true},
        {"no header", Bytes{27, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 100000, false},
    };
    for (const Case& c : cases) {
        // Log lines add up over the cases, so each case compares with the count before it.
        const std::size_t logged = LogLines().size();
        CTestBlock block;
        SXMBlockHeader header;
        // Starts filled, so that an empty payload afterwards proves the call cleared it.
        Bytes payload{1, 2, 3};
        EXPECT_FALSE(block.ReadCompressedPayload(c.block.data(), c.block.size(), c.limit, header, payload))
            << c.name;
        EXPECT_TRUE(payload.empty()) << c.name;
        EXPECT_FALSE(block.m_valid) << c.name;
        // The time is recorded even for a refused block, provided its header could be read.
        EXPECT_EQ(block.m_time, c.timeRead ? time : 0) << c.name;
        const std::vector<std::string> lines = LogLines();
        ASSERT_EQ(lines.size(), logged + 1) << c.name;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(lines.back().rfind("XM product type ", 0), 0u) << lines.back();
    }
}

} // namespace

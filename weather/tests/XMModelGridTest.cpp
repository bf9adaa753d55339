/*
 * Checks what a type 13 product takes from its block and which faults make it invalid. GridBlock()
 * puts a header with marked fields before the payload; one test reads both back, the other
 * compares validity, payload and number of log lines over a table of blocks.
 */
#include "XMProductType13.h"

#include "XMBlockWriter.h"
#include "XMTestSupport.h"

#include <cstring>

namespace {

using XMModelGrid = CXMTest;

Bytes ModelGridBytes()
{
    Bytes grid(500);
    // The values wrap at 256, so byte 37 is 259 - 256 = 3. Neighbouring bytes differ, which makes
    // a shifted payload show.
    for (std::size_t i = 0; i < grid.size(); ++i)
        grid[i] = std::uint8_t(i * 7);
    return grid;
}

// A model-grid block of type 13 holding the payload; the grid description
// fields carry recognisable values.
Bytes GridBlock(const Bytes& payload, std::int32_t uncompressedLength, std::int32_t time, int compression = 0,
                int gridKind = 1)
{
    Bytes block = MakeCompressedBlock(13, 60, compression, payload, uncompressedLength, time);
    block[14] = 0x21;
    block[15] = std::uint8_t(gridKind);
    // A negative value shows whether the field is read as signed: taken as unsigned, -7 would come
    // out as 65529.
    PutInt16(block, 16, -7);
    PutInt16(block, 18, 300);
    const float half = 0.5f;
    std::uint32_t bits = 0;
    // PutInt32() takes an integer, so the bits of the float are copied over; converting its value
    // would store 0.
    std::memcpy(&bits, &half, 4);
    PutInt32(block, 20, std::int32_t(bits));
    PutDegrees(block, 28, 12.19);
    PutDegrees(block, 52, -133.459);
    PutInt32(block, 44, -40000);
    PutInt16(block, 58, 99);
    return block;
}

TEST_F(XMModelGrid, ReadsTheDescriptionAndKeepsThePayload)
{
    const Bytes grid = ModelGridBytes();
    const Bytes block = GridBlock(ZlibCompress(grid), std::int32_t(grid.size()), std::int32_t(kTestNow));
    const CXMProductType13 product(block.data(), block.size());
    ASSERT_TRUE(product.m_valid);
    EXPECT_EQ(product.m_time, std::int32_t(kTestNow));
    EXPECT_EQ(product.m_firstByte, 0x21);
    EXPECT_EQ(product.m_gridKind, 1);
    EXPECT_EQ(product.m_value1, -7);
    EXPECT_EQ(product.m_value2, 300);
    EXPECT_DOUBLE_EQ(product.m_float1, 0.5);
    EXPECT_DOUBLE_EQ(product.m_coordinate1, 12.19);
    EXPECT_DOUBLE_EQ(product.m_coordinate5, -133.459);
    EXPECT_DOUBLE_EQ(product.m_integer2, -40000);
    EXPECT_DOUBLE_EQ(product.m_value4, 99);
    EXPECT_EQ(product.GetPayload(), grid);
    EXPECT_TRUE(LogLines().empty());
}

// A product can be valid and still have an empty payload, so code that uses the grid must test
// GetPayload() as well as m_valid.
TEST_F(XMModelGrid, ValidityFollowsTimeLengthsAndKindNotThePayload)
{
    const Bytes grid = ModelGridBytes();
    const Bytes zipped = ZlibCompress(grid);
    Bytes damaged = GridBlock(zipped, std::int32_t(grid.size()), std::int32_t(kTestNow));
    damaged[damaged.size() - 6] ^= 0xFF;
    Bytes noDescription = GridBlock({}, 10, std::int32_t(kTestNow));
    // The full header takes 60 bytes; 40 still hold the lengths and the time but end inside the
    // description.
    noDescription.resize(40);
    struct Case {
        const char* name;
        Bytes block;
        bool valid;
        bool logged;
    };
    const Case cases[] = {
        {"damaged zlib payload: valid, no payload", damaged, true, true},
        {"PPM payload must decode to the margin too",
         GridBlock(PpmCompress(grid), std::int32_t(grid.size()), std::int32_t(kTestNow), 1), true, true},
        {"grid kind 2", GridBlock(zipped, std::int32_t(grid.size()), std::int32_t(kTestNow), 0, 2), false, true},
        {"not current", GridBlock(zipped, std::int32_t(grid.size()), std::int32_t(kTestNow - 600)), false, false},
        {"uncompressed length above the limit", GridBlock(zipped, kXMLimitLarge + 1, std::int32_t(kTestNow)),
         false, true},
        {"no room for the grid description", noDescription, false, true},
        {"shorter than the lengths and time", Bytes(28, 13), false, true},
    };
    for (const Case& c : cases) {
        // Lines pile up over the cases, so only the increase is compared. The block that is merely
        // too old is the one refused without a line.
        const std::size_t logged = LogLines().size();
        const CXMProductType13 product(c.block.data(), c.block.size());
        EXPECT_EQ(product.m_valid, c.valid) << c.name;
        EXPECT_TRUE(product.GetPayload().empty()) << c.name;
        EXPECT_EQ(LogLines().size(), logged + (c.logged ? 1 : 0)) << c.name;
    }
}

} // namespace

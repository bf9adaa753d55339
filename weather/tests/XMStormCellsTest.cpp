#include "XMProductType2.h"
#include "XMscits.h"

#include "ChartPoint.h"
#include "XMBlockWriter.h"
#include "XMTestSupport.h"

#include <cmath>

namespace {

using XMStormCells = CXMTest;

// A record with the given identifier, bearing and range; the other values
// are filled so their scalings show.
Bytes Record(const char* id, double bearingDeg, double rangeNm)
{
    Bytes record(CXMscits::kRecordBytes, 0);
    record[0] = 0xFE;  // -2
    record[1] = std::uint8_t(id[0]);
    record[2] = std::uint8_t(id[1]);
    record[3] = std::uint8_t(id[2]);
    record[6] = 10;
    record[8] = 0x3F;
    record[9] = 0xF8;  // -8
    PutInt16(record, 10, std::int16_t(std::lround(bearingDeg * 100)));
    const auto range = std::uint32_t(std::lround(rangeNm * 100));
    record[12] = std::uint8_t(range);
    record[13] = std::uint8_t(range >> 8);
    record[14] = std::uint8_t(range >> 16);
    PutInt16(record, 15, -1234);
    record[18] = 25;
    record[21] = 0x80;  // -128
    return record;
}

Bytes Records(int count, std::size_t extraBytes = 0)
{
    Bytes records;
    for (int i = 0; i < count; ++i) {
        const Bytes record = Record("C00", i * 10.0, 5 + i);
        records.insert(records.end(), record.begin(), record.end());
    }
    records.insert(records.end(), extraBytes, 0x55);
    return records;
}

// A storm-cell block around 40 N, 100 W (unless another reference is given)
// stamped now; the records are stored as they are unless a PPM payload is given.
Bytes StormBlock(const Bytes& records, int compression = 1, const Bytes* ppm = nullptr,
                 double referenceLatitude = 40, double referenceLongitude = -100)
{
    const Bytes& data = ppm ? *ppm : records;
    Bytes block(18, 0);
    block[0] = 2;
    block[1] = std::uint8_t(compression);
    PutInt16(block, 2, std::int16_t(data.size()));
    PutInt16(block, 4, std::int16_t(records.size()));
    PutInt32(block, 6, std::int32_t(kTestNow));
    PutDegrees(block, 10, referenceLatitude);
    PutDegrees(block, 14, referenceLongitude);
    block.insert(block.end(), data.begin(), data.end());
    return block;
}

const CXMscits& CellAt(const CXMProductType2& product, int index)
{
    return *static_cast<const CXMscits*>(product.GetCells().GetAt(index));
}

TEST_F(XMStormCells, ReadsARecordAndPlacesTheCell)
{
    const Bytes block = StormBlock(Record("Q7A", 90.0, 60.0));
    const CXMProductType2 product(block.data(), block.size());
    ASSERT_TRUE(product.m_valid);
    EXPECT_EQ(product.m_time, std::int32_t(kTestNow));
    ASSERT_EQ(product.GetCells().GetSize(), 1);
    const CXMscits& cell = CellAt(product, 0);
    EXPECT_EQ(cell.m_id, "Q7A");
    EXPECT_EQ(cell.m_value1, -2);
    EXPECT_DOUBLE_EQ(cell.m_value4, 40);
    EXPECT_DOUBLE_EQ(cell.m_tenths1, 0.3);
    EXPECT_DOUBLE_EQ(cell.m_tenths2, 1.5);
    EXPECT_DOUBLE_EQ(cell.m_value6, -2);
    EXPECT_DOUBLE_EQ(cell.m_bearingDeg, 90);
    EXPECT_DOUBLE_EQ(cell.m_rangeNm, 60);
    EXPECT_DOUBLE_EQ(cell.m_value7, -12.34);
    EXPECT_DOUBLE_EQ(cell.m_value9, 2.5);
    EXPECT_DOUBLE_EQ(cell.m_value12, -32);
    EXPECT_NEAR(cell.GetPosition().GetLatitude(), 40, 1e-9);
    EXPECT_NEAR(cell.GetPosition().GetLongitude(), -100 + 1.30301, 1e-4);
}

TEST_F(XMStormCells, RangeUsesAllThreeBytes)
{
    const Bytes block = StormBlock(Record("BIG", 0, 1000.0));
    const CXMProductType2 product(block.data(), block.size());
    ASSERT_EQ(product.GetCells().GetSize(), 1);
    EXPECT_DOUBLE_EQ(CellAt(product, 0).m_rangeNm, 1000);
    EXPECT_NEAR(CellAt(product, 0).GetPosition().GetLatitude(), 40 + 16.6360, 1e-3);
}

TEST_F(XMStormCells, CountsWholeRecordsOfPlainOrPpmData)
{
    const Bytes records = Records(23, 5);
    const Bytes ppm = PpmCompress(records);
    const Bytes plainBlock = StormBlock(records);
    const Bytes ppmBlock = StormBlock(records, 1, &ppm);
    for (const Bytes* block : {&plainBlock, &ppmBlock}) {
        const CXMProductType2 product(block->data(), block->size());
        EXPECT_TRUE(product.m_valid);
        ASSERT_EQ(product.GetCells().GetSize(), 23);
        EXPECT_DOUBLE_EQ(CellAt(product, 22).m_rangeNm, 27);
    }
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(XMStormCells, BlocksThatBreakARuleHaveNoCells)
{
    const Bytes records = Records(3);
    const Bytes ppm = PpmCompress(records);
    Bytes damagedPpm = ppm;
    damagedPpm.resize(damagedPpm.size() / 2);
    Bytes pastEnd = StormBlock(records);
    pastEnd.pop_back();
    Bytes negative = StormBlock(records);
    PutInt16(negative, 2, -22);
    PutInt16(negative, 4, -22);
    Bytes below = StormBlock(records, 1, &ppm);
    PutInt16(below, 4, std::int16_t(ppm.size() - 1));
    Bytes aboveLimit = StormBlock(records);
    PutInt16(aboveLimit, 4, 32767);
    struct Case {
        const char* name;
        Bytes block;
        bool timeRead;
    };
    const Case cases[] = {
        {"compression 0", StormBlock(records, 0), true},
        {"uncompressed below compressed", below, true},
        {"cut-off PPM records", StormBlock(records, 1, &damagedPpm), true},
        {"records past the end", pastEnd, true},
        {"negative lengths", negative, true},
        {"uncompressed length above the limit", aboveLimit, true},
        {"reference at the north pole", StormBlock(records, 1, nullptr, 90, -100), true},
        {"reference at the south pole", StormBlock(records, 1, nullptr, -90, -100), true},
        {"reference past the pole", StormBlock(records, 1, nullptr, 91, -100), true},
        {"reference longitude off the earth", StormBlock(records, 1, nullptr, 40, 200), true},
        {"shorter than the header", Bytes{2, 1, 0, 0, 0, 0, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        const std::size_t logged = LogLines().size();
        const CXMProductType2 product(c.block.data(), c.block.size());
        EXPECT_FALSE(product.m_valid) << c.name;
        EXPECT_EQ(product.GetCells().GetSize(), 0) << c.name;
        EXPECT_EQ(product.m_time, c.timeRead ? std::int32_t(kTestNow) : 0) << c.name;
        EXPECT_EQ(LogLines().size(), logged + 1) << c.name;
    }
}

} // namespace

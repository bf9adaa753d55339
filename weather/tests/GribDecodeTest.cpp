#include "GribWriter.h"
#include "XMGrib.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

constexpr double kMissing = CXMGrib::kMissing;

// Decodes from an exact-size copy, so a sanitizer build catches any read
// past the message.
CXMGrib DecodeGrib(const std::vector<std::uint8_t>& bytes)
{
    const auto copy = std::make_unique<std::uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), copy.get());
    return CXMGrib(copy.get(), bytes.size());
}

std::vector<double> Values(const CXMGrib& grib)
{
    std::vector<double> out;
    for (long k = 0; k < static_cast<long>(grib.GetNx()) * grib.GetNy(); ++k)
        out.push_back(grib.GetValue(k));
    return out;
}

void ExpectMissing(const CXMGrib& grib, const std::string& what)
{
    EXPECT_FALSE(grib.IsValid()) << what;
    EXPECT_EQ(grib.GetNx(), 0) << what;
    EXPECT_EQ(grib.GetNy(), 0) << what;
    EXPECT_EQ(grib.GetTotalLength(), 0) << what;
    EXPECT_EQ(grib.GetValue(0), kMissing) << what;
    EXPECT_FALSE(grib.GetError().empty()) << what;
}

} // namespace

TEST(GribDecode, ReadsHeaderGridAndValues)
{
    GribFixture fixture;
    fixture.reference = {0x42, 0x64, 0x00, 0x00};  // 100
    const GribMessage message = WriteGrib(fixture);
    const CXMGrib grib = DecodeGrib(message.bytes);

    ASSERT_TRUE(grib.IsValid()) << grib.GetError();
    EXPECT_EQ(grib.GetError(), "");
    EXPECT_EQ(grib.GetTotalLength(), static_cast<long>(message.bytes.size()));
    EXPECT_EQ(grib.GetNx(), 3);
    EXPECT_EQ(grib.GetNy(), 2);
    EXPECT_DOUBLE_EQ(grib.GetLa1(), 12.19);
    EXPECT_DOUBLE_EQ(grib.GetLo1(), -95.0);
    EXPECT_DOUBLE_EQ(grib.GetLoV(), -95.0);
    EXPECT_EQ(grib.GetDx(), 40635);
    EXPECT_EQ(grib.GetDy(), 40635);
    EXPECT_EQ(grib.GetGrid().GetResolutionFlags(), 0x08);
    EXPECT_EQ(grib.GetGrid().GetScanningMode(), 0x40);
    EXPECT_EQ(grib.GetGrid().GetLatin1(), 25000);
    EXPECT_EQ(grib.GetGrid().GetLatin2(), 25000);

    const CXMGrib::ProductDefinition& pds = grib.GetProductDefinition();
    EXPECT_EQ(pds.length, 28);
    EXPECT_EQ(pds.centre, 7);
    EXPECT_EQ(pds.parameter, 33);
    EXPECT_EQ(pds.levelType, 100);
    EXPECT_EQ(pds.level, 300);
    EXPECT_EQ(pds.yearOfCentury, 24);
    EXPECT_EQ(pds.month, 7);
    EXPECT_EQ(pds.day, 15);
    EXPECT_EQ(pds.hour, 12);
    EXPECT_EQ(pds.p1, 6);
    EXPECT_EQ(pds.century, 21);
    EXPECT_EQ(grib.GetGridDefinition().length, 42);
    EXPECT_EQ(grib.GetGridDefinition().representationType, 3);
    EXPECT_FALSE(grib.HasBitmap());
    EXPECT_EQ(grib.GetDataDefinition().reference, 100.0f);
    EXPECT_EQ(grib.GetDataDefinition().bitsPerValue, 8);

    // Rows of Nx in the order of the data, from consecutive packed bytes.
    EXPECT_EQ(Values(grib), (std::vector<double>{101, 102, 103, 104, 105, 106}));
    EXPECT_EQ(grib.GetValue(-1), kMissing);
    EXPECT_EQ(grib.GetValue(6), kMissing);
}

TEST(GribDecode, GridCoordinates)
{
    // Thousandths of a degree; the writer sets GRIB's sign bit for negatives.
    struct Case { long la1, lo1, loV; double wantLa1, wantLo1, wantLoV; };
    const Case cases[] = {
        {12190, 265000, 265500, 12.19, -95.0, -95},
        {45000, 90000, 90999, 45.0, 90.0, 90},
        {90000, 180000, 180999, 90.0, 180.0, 180},
        {1, 180001, 181000, 0.001, -179.999, -179},
        {0, 0, 360000, 0.0, 0.0, 0},
        {-12190, -95000, -95500, -12.19, -95.0, -95},
    };
    for (const Case& c : cases) {
        GribFixture fixture;
        fixture.la1 = c.la1;
        fixture.lo1 = c.lo1;
        fixture.loV = c.loV;
        const CXMGrib grib = DecodeGrib(WriteGrib(fixture).bytes);
        ASSERT_TRUE(grib.IsValid()) << grib.GetError();
        EXPECT_NEAR(grib.GetLa1(), c.wantLa1, 1e-12) << c.la1;
        EXPECT_NEAR(grib.GetLo1(), c.wantLo1, 1e-12) << c.lo1;
        EXPECT_EQ(grib.GetLoV(), c.wantLoV) << c.loV;
    }
}

TEST(GribDecode, ScalesByReferenceBinaryAndDecimalFactors)
{
    // Value = (R + X * 2^E) / 10^D.
    struct Case { std::array<std::uint8_t, 4> reference; int e, d; std::uint32_t x; double want; };
    const Case cases[] = {
        {{0, 0, 0, 0}, 1, 1, 25, 5.0},
        {{0, 0, 0, 0}, -1, 1, 25, 1.25},
        {{0x42, 0x64, 0, 0}, 0, 0, 7, 107.0},
        {{0xC2, 0x64, 0, 0}, 2, 0, 3, -88.0},
        {{0x41, 0x10, 0, 0}, 0, -2, 1, 200.0},
        {{0xC2, 0x76, 0xA0, 0}, -3, 1, 9, -11.75},
        {{0, 0, 0, 0}, 0, 0, 255, 255.0},
    };
    for (const Case& c : cases) {
        GribFixture fixture;
        fixture.nx = 1;
        fixture.ny = 1;
        fixture.reference = c.reference;
        fixture.binaryScale = c.e;
        fixture.decimalScale = c.d;
        fixture.packed = {c.x};
        const CXMGrib grib = DecodeGrib(WriteGrib(fixture).bytes);
        ASSERT_TRUE(grib.IsValid()) << grib.GetError();
        EXPECT_EQ(grib.GetDataDefinition().binaryScale, c.e);
        EXPECT_EQ(grib.GetProductDefinition().decimalScale, c.d);
        EXPECT_DOUBLE_EQ(grib.GetValue(0), c.want) << "E " << c.e << " D " << c.d << " X " << c.x;
    }
}

TEST(GribDecode, ScalingBeyondTheDoubleRangeReadsAsMissing)
{
    GribFixture fixture;
    fixture.nx = 2;
    fixture.ny = 1;
    fixture.binaryScale = 32000;
    fixture.packed = {0, 1};
    const CXMGrib grib = DecodeGrib(WriteGrib(fixture).bytes);
    ASSERT_TRUE(grib.IsValid()) << grib.GetError();
    EXPECT_EQ(grib.GetValue(0), 0.0);
    EXPECT_EQ(grib.GetValue(1), kMissing);
}

TEST(GribDecode, BitmapTakesPackedValuesOnlyWhereSet)
{
    GribFixture fixture;
    fixture.nx = 3;
    fixture.ny = 1;
    fixture.bitmap = {1, 0, 1};
    fixture.packed = {10, 20};
    const CXMGrib three = DecodeGrib(WriteGrib(fixture).bytes);
    ASSERT_TRUE(three.IsValid()) << three.GetError();
    EXPECT_TRUE(three.HasBitmap());
    EXPECT_EQ(Values(three), (std::vector<double>{10, kMissing, 20}));

    // A bitmap across several bytes, with 12-bit values and scaling.
    fixture.nx = 4;
    fixture.ny = 3;
    fixture.bitmap = {0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 1};
    fixture.bitsPerValue = 12;
    fixture.packed = {1, 4095, 2048, 0, 7};
    fixture.decimalScale = 1;
    const CXMGrib twelve = DecodeGrib(WriteGrib(fixture).bytes);
    ASSERT_TRUE(twelve.IsValid()) << twelve.GetError();
    const double m = kMissing;
    EXPECT_EQ(Values(twelve), (std::vector<double>{m, 0.1, 409.5, m, m, m, m, m, 204.8, 0.0, m, 0.7}));

    // Every point missing needs no packed value at all.
    fixture.bitmap.assign(12, 0);
    fixture.packed.clear();
    const CXMGrib none = DecodeGrib(WriteGrib(fixture).bytes);
    ASSERT_TRUE(none.IsValid()) << none.GetError();
    EXPECT_EQ(Values(none), std::vector<double>(12, kMissing));
}

TEST(GribDecode, PackedValuesOfEveryWidth)
{
    // The writer's packing, pinned by hand for one width.
    EXPECT_EQ(PackBits({0xABC, 0x123}, 12), (std::vector<std::uint8_t>{0xAB, 0xC1, 0x23}));

    struct Case { int width; std::vector<std::uint32_t> x; };
    const Case cases[] = {
        {1, {1, 0, 1, 1, 0, 1}},
        {3, {7, 0, 5, 2, 6, 1}},
        {4, {15, 0, 9, 3, 12, 1}},
        {8, {255, 0, 128, 1, 17, 254}},
        {12, {0xABC, 0x123, 0, 0xFFF, 1, 0x800}},
        {16, {0xFFFF, 0, 0x8000, 0x1234, 1, 0xFFFE}},
        {24, {0xFFFFFF, 0, 0x800000, 0x123456, 1, 0xABCDEF}},
        {32, {0xFFFFFFFF, 0, 0x80000000, 0x12345678, 1, 0xDEADBEEF}},
    };
    for (const Case& c : cases) {
        GribFixture fixture;
        fixture.bitsPerValue = c.width;
        fixture.packed = c.x;
        fixture.reference = {0xC2, 0x64, 0, 0};  // -100
        const CXMGrib grib = DecodeGrib(WriteGrib(fixture).bytes);
        ASSERT_TRUE(grib.IsValid()) << c.width << " bits: " << grib.GetError();
        std::vector<double> want;
        for (std::uint32_t x : c.x)
            want.push_back(-100.0 + x);
        EXPECT_EQ(Values(grib), want) << c.width << " bits";
    }

    // Zero bits per value: a constant field of the reference value.
    GribFixture constant;
    constant.bitsPerValue = 0;
    constant.packed = {0, 0, 0, 0, 0, 0};
    constant.reference = {0x42, 0x64, 0, 0};
    constant.decimalScale = 1;
    const CXMGrib grib = DecodeGrib(WriteGrib(constant).bytes);
    ASSERT_TRUE(grib.IsValid()) << grib.GetError();
    EXPECT_EQ(Values(grib), std::vector<double>(6, 10.0));
}

TEST(GribDecode, SecondMessageStartsAtTheFirstOnesTotalLength)
{
    // The wind product's layout: u then v on the same grid, back to back.
    GribFixture u;
    u.packed = {1, 2, 3, 4, 5, 6};
    GribFixture v = u;
    v.parameter = 34;
    v.bitmap = {1, 1, 1, 0, 1, 1};
    v.packed = {60, 50, 40, 20, 10};
    std::vector<std::uint8_t> bytes = WriteGrib(u).bytes;
    const std::vector<std::uint8_t> second = WriteGrib(v).bytes;
    bytes.insert(bytes.end(), second.begin(), second.end());

    const auto copy = std::make_unique<std::uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), copy.get());
    const CXMGrib first(copy.get(), bytes.size());
    ASSERT_TRUE(first.IsValid()) << first.GetError();
    const std::size_t offset = static_cast<std::size_t>(first.GetTotalLength());
    const CXMGrib next(copy.get() + offset, bytes.size() - offset);
    ASSERT_TRUE(next.IsValid()) << next.GetError();
    EXPECT_EQ(offset + static_cast<std::size_t>(next.GetTotalLength()), bytes.size());
    EXPECT_EQ(first.GetProductDefinition().parameter, 33);
    EXPECT_EQ(next.GetProductDefinition().parameter, 34);
    EXPECT_EQ(Values(first), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Values(next), (std::vector<double>{60, 50, 40, kMissing, 20, 10}));
}

TEST(GribDecode, RefusesBrokenMessages)
{
    using Setup = std::function<void(GribFixture&)>;
    using Damage = std::function<void(GribMessage&)>;
    const Setup withBitmap = [](GribFixture& f) { f.bitmap = {1, 1, 0, 1, 1, 1}; f.packed = {1, 2, 3, 4, 5}; };
    struct Case { const char* what; Setup setup; Damage damage; };
    const Case cases[] = {
        {"signature", nullptr, [](GribMessage& m) { m.bytes[3] = 'X'; }},
        {"edition 0", nullptr, [](GribMessage& m) { m.bytes[7] = 0; }},
        {"total length past the bytes", nullptr,
         [](GribMessage& m) { PutBigEndian(m.bytes, 4, 3, m.bytes.size() + 1); }},
        {"total length inside the indicator", nullptr, [](GribMessage& m) { PutBigEndian(m.bytes, 4, 3, 3); }},
        {"product section too short", nullptr, [](GribMessage& m) { PutBigEndian(m.bytes, m.pds, 3, 27); }},
        {"product section past the end", nullptr,
         [](GribMessage& m) { PutBigEndian(m.bytes, m.pds, 3, m.bytes.size()); }},
        {"no grid section", [](GribFixture& f) { f.withGrid = false; }, nullptr},
        {"grid section too short", nullptr, [](GribMessage& m) { PutBigEndian(m.bytes, m.gds, 3, 39); }},
        {"grid section past the end", nullptr, [](GribMessage& m) { PutBigEndian(m.bytes, m.gds, 3, 0xFFFFFF); }},
        {"no columns", [](GribFixture& f) { f.nx = 0; f.packed.clear(); }, nullptr},
        {"no rows", [](GribFixture& f) { f.ny = 0; f.packed.clear(); }, nullptr},
        {"grid over the limit", [](GribFixture& f) { f.nx = 1025; f.ny = 1024; f.bitsPerValue = 0; f.packed.clear(); },
         nullptr},
        {"bitmap section too short", withBitmap, [](GribMessage& m) { PutBigEndian(m.bytes, m.bms, 3, 5); }},
        {"bitmap section past the end", withBitmap,
         [](GribMessage& m) { PutBigEndian(m.bytes, m.bms, 3, m.bytes.size()); }},
        {"predefined bitmap", withBitmap, [](GribMessage& m) { PutBigEndian(m.bytes, m.bms + 4, 2, 5); }},
        {"bitmap fewer bits than points", withBitmap, [](GribMessage& m) { m.bytes[m.bms + 3] = 11; }},
        {"data section too short", nullptr, [](GribMessage& m) { PutBigEndian(m.bytes, m.bds, 3, 10); }},
        {"data section past the end", nullptr,
         [](GribMessage& m) { PutBigEndian(m.bytes, m.bds, 3, m.bytes.size()); }},
        {"fewer packed values than points", [](GribFixture& f) { f.packed.pop_back(); }, nullptr},
        {"fewer packed values than bitmap bits", [](GribFixture& f) { f.bitmap = {1, 1, 1, 1, 1, 1}; f.packed = {1, 2, 3, 4}; },
         nullptr},
        {"values wider than 32 bits", nullptr, [](GribMessage& m) { m.bytes[m.bds + 10] = 33; }},
        {"spherical harmonics", [](GribFixture& f) { f.dataFlags = 0x80; }, nullptr},
        {"second-order packing", [](GribFixture& f) { f.dataFlags = 0x40; }, nullptr},
    };
    for (const Case& c : cases) {
        GribFixture fixture;
        if (c.setup)
            c.setup(fixture);
        GribMessage message = WriteGrib(fixture);
        if (c.damage)
            c.damage(message);
        ExpectMissing(DecodeGrib(message.bytes), c.what);
    }

    ExpectMissing(CXMGrib(nullptr, 100), "null message");
    EXPECT_TRUE(CXMGrib().GetError().empty());
}

TEST(GribDecode, EveryCutBeforeTheDataEndsReadsAsMissing)
{
    GribFixture fixture;
    fixture.bitmap = {1, 0, 1, 1, 0, 1};
    fixture.bitsPerValue = 12;
    fixture.packed = {1, 2, 3, 4};
    const GribMessage message = WriteGrib(fixture);
    for (std::size_t cut = 0; cut < message.bdsEnd; ++cut) {
        std::vector<std::uint8_t> bytes(message.bytes.begin(), message.bytes.begin() + static_cast<long>(cut));
        ExpectMissing(DecodeGrib(bytes), "cut at " + std::to_string(cut));
        // The same cut with its total length agreeing, so the sections
        // themselves must be found short.
        if (cut >= 8) {
            PutBigEndian(bytes, 4, 3, cut);
            ExpectMissing(DecodeGrib(bytes), "cut and relabelled at " + std::to_string(cut));
        }
    }
    EXPECT_TRUE(DecodeGrib(message.bytes).IsValid());
}

/*
 * Writes two small GRIB grids, packs them into one wind block and checks the wind points,
 * positions and levels read from it. Grid makes one component, WindBlock joins u and v behind a
 * header, and PointAt picks a point out of the product. The tests give packed values, which are 10
 * higher than the components they stand for. Broken blocks must leave no points and exactly one
 * log line each.
 */
#include "XMProductType9.h"
#include "XMWindList.h"
#include "XMWindPoint.h"

#include "GribWriter.h"
#include "XMBlockWriter.h"
#include "XMTestSupport.h"

#include <cmath>
#include <numbers>

namespace {

using XMWinds = CXMTest;

// The fixture grid of 3 x 2 points with the values R + X; R = -10.
GribFixture Grid(std::vector<std::uint32_t> packed, std::vector<int> bitmap = {})
{
    GribFixture fixture;
    fixture.lo1 = 260000;  // 100 W; the orientation meridian stays at 95 W
    fixture.resolutionFlags = 0;  // u east and v north
    fixture.reference = {0xC1, 0xA0, 0x00, 0x00};
    // With R = -10 a packed 20 means 10, a packed 10 means 0 and a packed 0 means -10. When a
    // bitmap is given, the packed list holds values for the present points only.
    fixture.packed = std::move(packed);
    fixture.bitmap = std::move(bitmap);
    return fixture;
}

// The u grid must come first, as the reader tells the grids apart by their order. Both are packed
// together, and the length in the header is that of the two unpacked grids. Code 1 selects PPM,
// and other codes zlib.
Bytes WindBlock(const GribFixture& u, const GribFixture& v, int level, std::int32_t time, int compression = 0)
{
    Bytes payload = WriteGrib(u).bytes;
    const Bytes second = WriteGrib(v).bytes;
    payload.insert(payload.end(), second.begin(), second.end());
    const Bytes packed = compression == 1 ? PpmCompress(payload) : ZlibCompress(payload);
    Bytes block = MakeCompressedBlock(9, 16, compression, packed, std::int32_t(payload.size()), time);
    block[14] = 0xA5;
    // The level is kept in one byte, so -3 is written as 253.
    block[15] = std::uint8_t(level);
    return block;
}

// The cast is unchecked and the index is passed on as it is, so callers first make sure of the
// number of points. The point still belongs to the product.
const CXMWindPoint& PointAt(const CXMProductType9& product, int index)
{
    return *static_cast<const CXMWindPoint*>(product.GetWindPoints().GetAt(index));
}

TEST_F(XMWinds, DirectionIsWhereTheWindComesFrom)
{
    struct Case {
        int u, v;
        double direction, speed;
    };
    // Wind with u = 10 blows toward the east and so comes from 270. Speed is twice the length of
    // the vector: 3 and 4 give 5, hence 10. Wind from the north is 360, not 0, and calm air gives
    // 180.
    const Case cases[] = {
        {10, 0, 270, 20},   {0, -10, 360, 20}, {0, 10, 180, 20},    {0, 0, 180, 0},
        {-10, -10, 45, 2 * std::sqrt(200.0)}, {-10, 0, 90, 20}, {10, -10, 315, 2 * std::sqrt(200.0)},
        {3, 4, 180 + std::asin(0.6) * 180 / std::numbers::pi, 10},
    };
    for (const Case& c : cases) {
        const CXMWindPoint point(CChartPoint(1, 2), c.u, c.v);
        EXPECT_NEAR(point.GetDirection(), c.direction, 1e-9) << c.u << "," << c.v;
        EXPECT_NEAR(point.GetSpeed(), c.speed, 1e-9) << c.u << "," << c.v;
    }
}

TEST_F(XMWinds, GridPointsBecomeWindPoints)
{
    const GribFixture u = Grid({20, 10, 0, 10, 0, 10});
    const GribFixture v = Grid({10, 0, 0, 10, 10, 20});
    for (int compression : {0, 1}) {
        const Bytes block = WindBlock(u, v, 42, std::int32_t(kTestNow - 3600), compression);
        const CXMProductType9 product(block.data(), block.size());
        ASSERT_TRUE(product.m_valid) << compression;
        EXPECT_EQ(product.GetAltitudeLevel(), 42);
        EXPECT_EQ(product.m_headerByte14, 0xA5);
        ASSERT_EQ(product.GetWindPoints().GetSize(), 6);
        // Points come in the order of the grid. For the first, packed 20 and 10 give u = 10 and v
        // = 0, so the direction is 270.
        const double expected[][3] = {{10, 0, 270}, {0, -10, 360}, {-10, -10, 45},
                                      {0, 0, 180},  {-10, 0, 90},  {0, 10, 180}};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(PointAt(product, i).GetU(), expected[i][0]) << i;
            EXPECT_EQ(PointAt(product, i).GetV(), expected[i][1]) << i;
            EXPECT_NEAR(PointAt(product, i).GetDirection(), expected[i][2], 1e-9) << i;
        }
    }

    const Bytes block = WindBlock(u, v, 42, std::int32_t(kTestNow));
    const CXMProductType9 product(block.data(), block.size());
    // On the cone tangent at 25 N about 95 W, worked out by hand: rows bend
    // toward the equator away from the orientation meridian.
    const double positions[][2] = {{12.19, -100}, {12.2144, -99.2702}, {12.5468, -100.0135}, {12.5713, -99.2818}};
    // These are the first and last points of the two rows of three.
    const int points[] = {0, 2, 3, 5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(PointAt(product, points[i]).GetPosition().GetLatitude(), positions[i][0], 1e-3) << points[i];
        EXPECT_NEAR(PointAt(product, points[i]).GetPosition().GetLongitude(), positions[i][1], 1e-3) << points[i];
    }
    EXPECT_TRUE(LogLines().empty());
}

// Components along the grid's axes turn with the meridians: west of the
// orientation meridian the grid's x axis points north of east by the cone's
// share of the longitude difference, here 0.4226 x 25 degrees at 120 W.
TEST_F(XMWinds, ComponentsAlongTheGridTurnToEastAndNorth)
{
    struct Case {
        const char* name;
        long lo1;
        int resolutionFlags;
        double direction;
    };
    // Point 0 lies at lo1, so 240000 puts it at 120 W. There the turn is 0.4226 x 25 = 10.6
    // degrees, and wind blowing that far north of east comes from about 259.4. With flag 0 the
    // components already point east and north, so nothing turns and 270 stays.
    const Case cases[] = {
        {"along the grid, on the orientation meridian", 265000, 0x08, 270},
        {"along the grid, 25 degrees west of it", 240000, 0x08, 270 - std::sin(25 * std::numbers::pi / 180) * 25},
        {"east and north, 25 degrees west", 240000, 0x00, 270},
    };
    for (const Case& c : cases) {
        GribFixture u = Grid({110, 110, 110, 110, 110, 110});  // 100 m/s along x
        GribFixture v = Grid({10, 10, 10, 10, 10, 10});         // 0 along y
        // Both grids need the same origin and flags, so the loop goes over pointers and changes
        // the originals, not copies.
        for (GribFixture* grid : {&u, &v}) {
            grid->lo1 = c.lo1;
            grid->resolutionFlags = c.resolutionFlags;
        }
        const Bytes block = WindBlock(u, v, 6, std::int32_t(kTestNow));
        const CXMProductType9 product(block.data(), block.size());
        ASSERT_EQ(product.GetWindPoints().GetSize(), 6) << c.name;
        EXPECT_NEAR(PointAt(product, 0).GetDirection(), c.direction, 0.3) << c.name;
        EXPECT_NEAR(PointAt(product, 0).GetSpeed(), 200, 1.5) << c.name;
    }
}

TEST_F(XMWinds, PointsMissingInEitherComponentAreLeftOut)
{
    // Point 5 is missing in both components, point 6 in v only, point 2 in u only.
    const GribFixture u = Grid({20, 10, 0, 10}, {1, 0, 1, 1, 0, 1});
    const GribFixture v = Grid({10, 0, 0, 10, 20}, {1, 1, 1, 1, 0, 0});
    const Bytes block = WindBlock(u, v, 0, std::int32_t(kTestNow));
    const CXMProductType9 product(block.data(), block.size());
    ASSERT_TRUE(product.m_valid);
    // Only the first, third and fourth points have both components. The u list holds four packed
    // values and the v list five, so each must be matched to its points through its own bitmap
    // before the two are combined.
    ASSERT_EQ(product.GetWindPoints().GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(PointAt(product, i).GetU(), -99999) << i;
        EXPECT_GT(PointAt(product, i).GetV(), -99999) << i;
    }
}

TEST_F(XMWinds, BrokenProductsAreInvalid)
{
    const GribFixture u = Grid({20, 10, 0, 10, 0, 10});
    GribFixture wide = Grid({20, 10, 0, 10, 0, 10, 1, 2, 3});
    wide.nx = 3;
    wide.ny = 3;
    Bytes uOnly = WriteGrib(u).bytes;
    Bytes onlyU = MakeCompressedBlock(9, 16, 0, ZlibCompress(uOnly), std::int32_t(uOnly.size()), kTestNow);
    GribFixture constant = Grid({});
    // With no bits per value a grid needs no packed data, so a few bytes can claim 400 x 300 =
    // 120000 points. Such a grid must be refused for its size.
    constant.bitsPerValue = 0;
    constant.nx = 400;
    constant.ny = 300;
    Bytes tooLong = WindBlock(u, u, 3, std::int32_t(kTestNow));
    PutInt32(tooLong, 6, kXMLimitWinds + 1);
    struct Case {
        const char* name;
        Bytes block;
        const char* logged;
    };
    const Case cases[] = {
        {"no v grid", onlyU, "v grid"},
        {"grids of different sizes", WindBlock(u, wide, 3, std::int32_t(kTestNow)), "differ"},
        {"grid larger than its payload", WindBlock(constant, constant, 3, std::int32_t(kTestNow)), "larger"},
        {"uncompressed length above the limit", tooLong, "above"},
        {"no GRIB at all", MakeCompressedBlock(9, 16, 0, ZlibCompress(Bytes(64, 7)), 64, kTestNow), "u grid"},
    };
    for (const Case& c : cases) {
        // The log runs on through all cases, so each one counts from where the last stopped, and
        // its own message is the last line.
        const std::size_t logged = LogLines().size();
        const CXMProductType9 product(c.block.data(), c.block.size());
        EXPECT_FALSE(product.m_valid) << c.name;
        EXPECT_EQ(product.GetWindPoints().GetSize(), 0) << c.name;
        const std::vector<std::string> lines = LogLines();
        ASSERT_EQ(lines.size(), logged + 1) << c.name;
        EXPECT_NE(lines.back().find(c.logged), std::string::npos) << lines.back();
    }
}

TEST_F(XMWinds, ListFilesByAltitude)
{
    const GribFixture u = Grid({20, 10, 0, 10, 0, 10});
    const auto make = [&](int level, std::int32_t time) {
        // Both components come from the same grid, since only level and time matter here. The list
        // takes over each product it is given, so the test deletes none.
        const Bytes block = WindBlock(u, u, level, time);
        return new CXMProductType9(block.data(), block.size());
    };
    CXMWindList list;
    CXMProductType9* surface = make(0, kTestNow);
    CXMProductType9* top = make(42, kTestNow);
    CXMProductType9* newer = make(9, kTestNow);
    CXMProductType9* older = make(9, kTestNow - 7200);
    list.StoreLevel(surface);
    list.StoreLevel(top);
    list.StoreLevel(newer);
    // Stored last, the older product takes level 9 although its time is two hours earlier: the
    // list goes by the order of storing, not by time.
    list.StoreLevel(older);
    list.StoreLevel(make(4, kTestNow));  // no such level: deleted
    list.StoreLevel(make(-3, kTestNow));

    struct Case {
        int altitudeFt;
        CXMProductType9* product;
    };
    // Heights are in feet and levels in thousands, with no rounding to the nearest level: 9000
    // finds level 9 and 9001 nothing. Only the surface also answers to 1 foot.
    const Case cases[] = {
        {0, surface}, {1, surface}, {9000, older}, {42000, top},  {3000, nullptr},
        {4000, nullptr}, {9001, nullptr}, {45000, nullptr}, {-3000, nullptr}, {2, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.GetAtAltitude(c.altitudeFt), c.product) << c.altitudeFt;
    // The levels are kept apart from the list's ordinary entries, so its size stays 0.
    EXPECT_EQ(list.GetSize(), 0);
}

} // namespace

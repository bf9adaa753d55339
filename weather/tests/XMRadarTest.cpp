#include "XMDataList.h"
#include "XMProductType1.h"
#include "XMProductType7.h"
#include "XMProductType8.h"

#include "ChartPoint.h"
#include "ChartRect.h"
#include "GDImage.h"
#include "OGLImage.h"
#include "TiledOglImage.h"
#include "XMBlockWriter.h"
#include "XMTestSupport.h"

#include <memory>

namespace {

using XMRadar = CXMTest;

SRasterLayout RadarLayout(std::uint8_t type, std::int16_t width, std::int16_t height)
{
    SRasterLayout layout;
    layout.type = type;
    layout.time = std::int32_t(kTestNow - 60);
    layout.centerLatitude = 38;
    layout.centerLongitude = -97;
    layout.scaleLatitude = 38;
    layout.width = width;
    layout.height = height;
    layout.pixelSizeM = 2000;
    return layout;
}

const COGLImage& Tile(const CXMProductType1& radar, int index)
{
    return *static_cast<const COGLImage*>(radar.GetTileImages().GetAt(index));
}

const CChartRect& TileRect(const CXMProductType1& radar, int index)
{
    return *static_cast<const CChartRect*>(radar.GetTileRects().GetAt(index));
}

struct SRgba { int red, green, blue, alpha; };

SRgba Rgba(int word)
{
    const auto v = static_cast<std::uint32_t>(word);
    return {int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF), int(v >> 24)};
}

bool IsAllZero(const CGDImage& image)
{
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetPixel(x, y) != 0)
                return false;
    return true;
}

TEST_F(XMRadar, MosaicIsStretchedToPowersOfTwoAndCutIntoSixteenTiles)
{
    Bytes pixels(100 * 60, 0);
    pixels[0] = 7;
    pixels[99] = 3;
    const Bytes block = MakeZlibRaster(RadarLayout(1, 100, 60), pixels);
    const CXMProductType1 radar(block.data(), block.size());
    ASSERT_TRUE(radar.m_valid);
    EXPECT_FALSE(radar.m_damaged);

    double west = 0, east = 0, north = 0, south = 0;
    radar.GetFrame(west, east, north, south);
    EXPECT_EQ(radar.m_west, west);
    EXPECT_EQ(radar.m_east, east);
    EXPECT_EQ(radar.m_north, north);
    EXPECT_EQ(radar.m_south, south);

    // 128 x 64 before tiling: tiles of 32 x 16, column by column.
    ASSERT_EQ(radar.GetTileImages().GetSize(), 16);
    ASSERT_EQ(radar.GetTileRects().GetSize(), 16);
    const double longitudeStep = (east - west) / 4;
    const double latitudeStep = (north - south) / 4;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            const int index = column * 4 + row;
            EXPECT_EQ(Tile(radar, index).GetWidth(), 32) << index;
            EXPECT_EQ(Tile(radar, index).GetHeight(), 16) << index;
            const CChartRect& rect = TileRect(radar, index);
            EXPECT_DOUBLE_EQ(rect.GetWest(), west + column * longitudeStep) << index;
            EXPECT_DOUBLE_EQ(rect.GetEast(), west + (column + 1) * longitudeStep) << index;
            EXPECT_DOUBLE_EQ(rect.GetNorth(), north - row * latitudeStep) << index;
            EXPECT_DOUBLE_EQ(rect.GetSouth(), north - (row + 1) * latitudeStep) << index;
            ASSERT_NE(radar.GetTiledImage()->GetTile(column, row), nullptr);
            EXPECT_TRUE(radar.GetTiledImage()->GetTile(column, row)->Equals(Tile(radar, index))) << index;
        }
    }

    // The top-left echo lands in tile 0, the top-right one in tile 12.
    EXPECT_EQ(Tile(radar, 0).GetPixel(0, 0), CXMProductType1::LevelColor(7));
    EXPECT_EQ(Tile(radar, 12).GetPixel(31, 0), CXMProductType1::LevelColor(3));
    EXPECT_EQ(Tile(radar, 3).GetPixel(0, 15), 0);

    // The mapping covers the raster's own pixels, not the stretched ones.
    CChartPoint corner;
    radar.GetMapping().PixelToPoint(POINT{100, 60}, corner);
    EXPECT_NEAR(corner.GetLatitude(), south, 1e-9);
    EXPECT_NEAR(corner.GetLongitude(), east, 1e-9);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(XMRadar, LevelsTakeTheirColoursAndOthersStayTransparent)
{
    // 8 x 4 needs no stretching: tile (c, r) holds levels 2c and 2c + 1 of row r.
    Bytes pixels;
    for (int row = 0; row < 4; ++row)
        for (int value = 0; value < 8; ++value)
            pixels.push_back(std::uint8_t(value));
    const Bytes block = MakeZlibRaster(RadarLayout(55, 8, 4), pixels);
    int code = 0;
    const std::unique_ptr<CXMDataBlock> product(CXMDataList::CreateProduct(block.data(), block.size(), code));
    EXPECT_EQ(code, 1534);
    const auto* radar = dynamic_cast<const CXMProductType1*>(product.get());
    ASSERT_TRUE(radar && radar->m_valid);

    const SRgba want[8] = {{0, 0, 0, 0},       {100, 200, 100, 207}, {80, 160, 80, 207}, {60, 120, 60, 207},
                           {210, 190, 50, 207}, {240, 140, 40, 207}, {180, 60, 0, 207},  {210, 20, 50, 207}};
    for (int value = 0; value < 8; ++value) {
        const int pixel = Tile(*radar, (value / 2) * 4 + 1).GetPixel(value % 2, 0);
        const SRgba got = Rgba(pixel);
        EXPECT_EQ(got.red, want[value].red) << value;
        EXPECT_EQ(got.green, want[value].green) << value;
        EXPECT_EQ(got.blue, want[value].blue) << value;
        EXPECT_EQ(got.alpha, want[value].alpha) << value;
    }

    // Nothing but no echo and values beyond the scale: a clear picture.
    Bytes beyond(16 * 8);
    for (std::size_t i = 0; i < beyond.size(); ++i)
        beyond[i] = std::uint8_t((i * 7) % 3 == 0 ? 0 : 8 + i % 8);
    const Bytes clear = MakeZlibRaster(RadarLayout(51, 16, 8), beyond);
    const CXMProductType1 empty(clear.data(), clear.size());
    ASSERT_TRUE(empty.m_valid);
    for (int index = 0; index < 16; ++index)
        EXPECT_TRUE(IsAllZero(Tile(empty, index))) << index;
}

TEST_F(XMRadar, OldDamagedOrMisplacedRastersBuildNothing)
{
    SRasterLayout old = RadarLayout(1, 20, 20);
    old.time = std::int32_t(kTestNow - 660);
    Bytes damaged = MakeZlibRaster(RadarLayout(1, 20, 20), Bytes(400, 2));
    damaged[40] ^= 0xFF;
    SRasterLayout nowhere = RadarLayout(1, 20, 20);
    nowhere.pixelSizeM = 0;
    SRasterLayout reversed = RadarLayout(1, 20, 20);
    reversed.pixelSizeM = -2000;

    struct Case { const char* name; Bytes block; bool damaged; };
    const Case cases[] = {
        {"old", MakeZlibRaster(old, Bytes(400, 2)), false},
        {"damaged zlib stream", damaged, true},
        {"truncated", Bytes(damaged.begin(), damaged.begin() + 36), true},
        {"pixel size 0", MakeZlibRaster(nowhere, Bytes(400, 2)), true},
        {"negative pixel size", MakeZlibRaster(reversed, Bytes(400, 2)), true},
    };
    for (const Case& c : cases) {
        const CXMProductType1 radar(c.block.data(), c.block.size());
        EXPECT_FALSE(radar.m_valid) << c.name;
        EXPECT_EQ(radar.m_damaged, c.damaged) << c.name;
        EXPECT_EQ(radar.GetTileImages().GetSize(), 0) << c.name;
        EXPECT_EQ(radar.GetTileRects().GetSize(), 0) << c.name;
        EXPECT_EQ(radar.GetTiledImage(), nullptr) << c.name;
    }
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "XM product type 1: radar raster has no usable frame");
}

TEST_F(XMRadar, ThreeLevelRasterAndEchoTops)
{
    const Bytes allTwo = MakeZlibRaster(RadarLayout(8, 12, 5), Bytes(60, 2));
    const CXMProductType8 single(allTwo.data(), allTwo.size());
    ASSERT_TRUE(single.m_valid);
    ASSERT_NE(single.GetImage(), nullptr);
    EXPECT_EQ(single.GetImage()->GetWidth(), 12);
    EXPECT_EQ(single.GetImage()->GetHeight(), 5);
    EXPECT_TRUE(single.GetImage()->IsSingleColor());
    EXPECT_EQ(single.GetImage()->GetPixel(11, 4), 0xD21432);
    EXPECT_EQ(single.GetImage()->GetTransparentColor(), -1);

    const Bytes levels = MakeZlibRaster(RadarLayout(8, 5, 1), Bytes{0, 1, 2, 3, 4});
    const CXMProductType8 mixed(levels.data(), levels.size());
    ASSERT_TRUE(mixed.m_valid);
    const int want[] = {0, 0x64C864, 0xD21432, 0xFFFFFF, 0};
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(mixed.GetImage()->GetPixel(x, 0), want[x]) << x;

    Bytes broken = levels;
    broken.resize(broken.size() - 3);
    const CXMProductType8 none(broken.data(), broken.size());
    EXPECT_FALSE(none.m_valid);
    EXPECT_TRUE(none.m_damaged);
    EXPECT_EQ(none.GetImage(), nullptr);

    // Echo tops keep their values as decoded.
    const Bytes tops = MakeZlibRaster(RadarLayout(7, 4, 2), Bytes{0, 3, 9, 12, 15, 0, 1, 2});
    int code = 0;
    const std::unique_ptr<CXMDataBlock> product(CXMDataList::CreateProduct(tops.data(), tops.size(), code));
    EXPECT_EQ(code, 1515);
    const auto* echoTops = dynamic_cast<const CXMProductType7*>(product.get());
    ASSERT_TRUE(echoTops && echoTops->m_valid);
    EXPECT_EQ(echoTops->m_pixels, (Bytes{0, 3, 9, 12, 15, 0, 1, 2}));
}

} // namespace

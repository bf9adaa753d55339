#include "XMRaster.h"

#include "XMBlockWriter.h"
#include "XMTestSupport.h"

#include <random>

namespace {

using XMRaster = CXMTest;

SRasterLayout Layout(std::int16_t width, std::int16_t height)
{
    SRasterLayout layout;
    layout.time = std::int32_t(kTestNow - 120);
    layout.centerLatitude = 40;
    layout.centerLongitude = -100;
    layout.scaleLatitude = 40;
    layout.width = width;
    layout.height = height;
    layout.pixelSizeM = 1000;
    return layout;
}

// Radar-like levels 0 to 15: mostly empty, with patches of echoes.
Bytes RandomLevels(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    Bytes pixels(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (random() % 4 == 0)
            pixels[i] = std::uint8_t(random() % 16);
        else if (i > 0 && random() % 2 == 0)
            pixels[i] = pixels[i - 1];
    }
    return pixels;
}

TEST_F(XMRaster, DecodesDeltaCodes)
{
    struct Case {
        const char* name;
        Bytes source;
        std::size_t count;
        Bytes pixels;
        int result;
    };
    const Case cases[] = {
        {"01 01 10 00", {0x58}, 4, {1, 2, 1, 1}, CXMRaster::kDeltasExact},
        {"11 01 adds 2", {0xD0}, 1, {2}, CXMRaster::kDeltasExact},
        {"11 11 10 takes 3, low 8 bits kept", {0xF8}, 1, {253}, CXMRaster::kDeltasExact},
        {"11 11 11 11 01 sets 7", {0xFF, 0x40}, 1, {7}, CXMRaster::kDeltasExact},
        {"01 11 00: 11 00 repeats", {0x70}, 2, {1, 1}, CXMRaster::kDeltasExact},
        {"source ends first", {0x55}, 6, {1, 2, 3, 4, 0, 0}, CXMRaster::kDeltasShort},
        {"absolute value cut off", {0xFC}, 1, {0}, CXMRaster::kDeltasShort},
        {"one spare byte", {0x00, 0x00}, 4, {0, 0, 0, 0}, CXMRaster::kDeltasExact},
        {"bytes left over", {0x00, 0x00, 0x00}, 4, {0, 0, 0, 0}, CXMRaster::kDeltasLeftOver},
    };
    for (const Case& c : cases) {
        Bytes pixels(c.count, 0);
        EXPECT_EQ(CXMRaster::DecodeDeltas(pixels.data(), c.count, c.source.data(), c.source.size()), c.result)
            << c.name;
        EXPECT_EQ(pixels, c.pixels) << c.name;
    }
}

TEST_F(XMRaster, DecodesZlibAndPpmPixels)
{
    const Bytes levels = RandomLevels(120 * 80, 5);
    const Bytes zlibBlock = MakeZlibRaster(Layout(120, 80), levels);
    const CXMRaster zlibRaster(zlibBlock.data(), zlibBlock.size());
    EXPECT_TRUE(zlibRaster.m_valid);
    EXPECT_EQ(zlibRaster.m_pixels, levels);
    EXPECT_EQ(zlibRaster.m_time, kTestNow - 120);
    EXPECT_EQ(zlibRaster.m_pixelSizeM, 1000);

    Bytes values(64 * 32);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = std::uint8_t(i * 7);
    const Bytes block = MakePpmRaster(Layout(64, 32), PpmCompress(values));
    CXMRaster ppmRaster(block.data(), block.size());
    EXPECT_TRUE(ppmRaster.m_valid);
    EXPECT_EQ(ppmRaster.m_pixels, values);
    EXPECT_EQ(ppmRaster.m_compression, 1);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(XMRaster, FrameFollowsThePixelSize)
{
    const Bytes block = MakeZlibRaster(Layout(100, 50), Bytes(100 * 50, 0));
    const CXMRaster raster(block.data(), block.size());
    double west = 0, east = 0, north = 0, south = 0;
    raster.GetFrame(west, east, north, south);
    EXPECT_NEAR(north, 40.224576503, 1e-8);
    EXPECT_NEAR(south, 39.775423497, 1e-8);
    EXPECT_NEAR(west, -100.586327607, 1e-8);
    EXPECT_NEAR(east, -99.413672393, 1e-8);
}

TEST_F(XMRaster, OldRastersAreNotDecoded)
{
    SRasterLayout layout = Layout(10, 10);
    layout.time = std::int32_t(kTestNow - 600);
    Bytes block = MakeZlibRaster(layout, Bytes(100, 3));
    block.back() ^= 0xFF;  // would be logged if it were decoded
    const CXMRaster raster(block.data(), block.size());
    EXPECT_FALSE(raster.m_valid);
    EXPECT_EQ(raster.m_time, kTestNow - 600);
    EXPECT_EQ(raster.m_width, 0);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(XMRaster, RastersThatBreakARuleReadAsMissing)
{
    const Bytes good = MakeZlibRaster(Layout(10, 10), Bytes(100, 3));
    Bytes wide = MakeZlibRaster(Layout(10, 10), Bytes(100, 3));
    PutInt16(wide, 23, 3001);
    Bytes negative = good;
    PutInt16(negative, 25, -1);
    Bytes empty = good;
    PutInt16(empty, 23, 0);
    Bytes hugeSize = good;
    PutInt32(hugeSize, 29, 0x7FFFFFFF);
    Bytes damaged = good;
    damaged[40] ^= 0xFF;
    Bytes values(100);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = std::uint8_t(i);
    values.pop_back();
    const Bytes oneShort = MakePpmRaster(Layout(10, 10), PpmCompress(values));
    Bytes pastEnd = MakePpmRaster(Layout(10, 10), PpmCompress(Bytes(100, 1)));
    PutInt32(pastEnd, 2, std::int32_t(pastEnd.size()));
    const Bytes zlibHeaderCut(good.begin(), good.begin() + 35);

    struct Case {
        const char* name;
        Bytes block;
    };
    const Case cases[] = {
        {"width 3001", wide},
        {"negative height", negative},
        {"no pixels", empty},
        {"zlib size beyond any raster of its size", hugeSize},
        {"damaged zlib stream", damaged},
        {"PPM pixels one byte short", oneShort},
        {"PPM length past the end", pastEnd},
        {"zlib sizes cut off", zlibHeaderCut},
        {"33 bytes", Bytes(good.begin(), good.begin() + 33)},
    };
    for (const Case& c : cases) {
        const std::size_t logged = LogLines().size();
        const CXMRaster raster(c.block.data(), c.block.size());
        EXPECT_FALSE(raster.m_valid) << c.name;
        EXPECT_TRUE(raster.m_pixels.empty()) << c.name;
        EXPECT_EQ(LogLines().size(), logged + 1) << c.name;
    }
}

TEST_F(XMRaster, DamagedBlocksNeverHurt)
{
    const Bytes zlibBlock = MakeZlibRaster(Layout(60, 40), RandomLevels(60 * 40, 9));
    Bytes values(60 * 40);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = std::uint8_t(i % 251);
    const Bytes ppmBlock = MakePpmRaster(Layout(60, 40), PpmCompress(values));
    std::mt19937 random(3);
    for (int round = 0; round < 400; ++round) {
        Bytes block = round % 2 ? zlibBlock : ppmBlock;
        const int changes = 1 + int(random() % 4);
        for (int i = 0; i < changes; ++i)
            block[random() % block.size()] = std::uint8_t(random());
        if (round % 5 == 0)
            block.resize(random() % block.size());
        const CXMRaster raster(block.data(), block.size());
        if (raster.m_valid) {
            EXPECT_EQ(raster.m_pixels.size(), std::size_t(raster.m_width) * std::size_t(raster.m_height));
        } else {
            EXPECT_TRUE(raster.m_pixels.empty());
        }
    }
}

} // namespace

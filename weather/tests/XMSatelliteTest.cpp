#include "ChartCoordObject.h"
#include "ChartPoint.h"
#include "TiledOglSatVizImage.h"
#include "XMDataList.h"
#include "XMProductType38.h"
#include "XMProductType50.h"
#include "XMProductType72.h"

#include "XMBlockWriter.h"
#include "XMTestSupport.h"

#include <map>
#include <string>
#include <memory>

namespace {

using XMSatellite = CXMTest;
using Levels = std::array<std::int16_t, 16>;

SRasterLayout Mosaic(std::int16_t width, std::int16_t height)
{
    SRasterLayout layout;
    layout.type = 50;
    layout.time = kTestBlockNow;
    layout.centerLatitude = 40;
    layout.centerLongitude = -100;
    layout.scaleLatitude = 40;
    layout.width = width;
    layout.height = height;
    layout.pixelSizeM = 4000;
    return layout;
}

// Levels 9 to 15 unused (128): the top level in use is 8.
Levels TopEight()
{
    Levels levels{};
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = std::int16_t(i <= 8 ? 1000 * i : 128);
    return levels;
}

// How many pixels of each grey the tiles hold (the colour bytes only).
std::map<int, int> GreyCounts(const CTiledOglSatVizImage& image)
{
    std::map<int, int> counts;
    for (int i = 0; i < CTiledOglImage::kTilesPerSide; ++i) {
        for (int j = 0; j < CTiledOglImage::kTilesPerSide; ++j) {
            const COGLImage* tile = image.GetTile(i, j);
            for (int y = 0; y < tile->GetHeight(); ++y) {
                for (int x = 0; x < tile->GetWidth(); ++x)
                    ++counts[tile->GetPixel(x, y) & 0xFF];
            }
        }
    }
    return counts;
}

TEST_F(XMSatellite, GreyRisesWithTheCloudTopLevel)
{
    struct Case {
        int level, topLevel, grey;
    };
    const Case cases[] = {
        {1, 8, 144}, {8, 8, 255}, {9, 8, 0}, {0, 8, 0}, {1, 15, 136}, {15, 15, 248}, {1, 1, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CXMProductType50::GreyOfLevel(c.level, c.topLevel), c.grey) << c.level << " of " << c.topLevel;
}

TEST_F(XMSatellite, MosaicInBothCodings)
{
    // 8 x 4 cells: sides that are powers of two already, so the tiles hold
    // the cells' greys unresampled.
    Bytes cells(32, 0);
    cells[0] = 1;
    cells[5] = 8;
    cells[6] = 8;
    cells[31] = 12;   // above the top level: not drawn
    for (int coding : {3, 0}) {
        const Bytes block = MakeMosaicBlock(Mosaic(8, 4), TopEight(), cells, coding);
        const CXMProductType50 product(block.data(), block.size());
        ASSERT_TRUE(product.m_valid) << coding;
        EXPECT_EQ(product.m_time, kTestBlockNow);
        EXPECT_EQ(product.m_nTopLevel, 8);
        EXPECT_EQ(product.GetCells(), cells);
        ASSERT_NE(product.GetImage(), nullptr);
        EXPECT_EQ(GreyCounts(*product.GetImage()), (std::map<int, int>{{0, 29}, {144, 1}, {255, 2}}));
    }

    Levels unused;
    unused.fill(128);
    const Bytes block = MakeMosaicBlock(Mosaic(8, 4), unused, cells, 3);
    EXPECT_EQ(CXMProductType50(block.data(), block.size()).m_nTopLevel, 15);
}

TEST_F(XMSatellite, MosaicBoxAroundItsCentre)
{
    const Bytes block = MakeMosaicBlock(Mosaic(100, 50), TopEight(), Bytes(5000, 0), 0);
    const CXMProductType50 product(block.data(), block.size());
    ASSERT_TRUE(product.m_valid);
    CChartPoint northWest;
    CChartPoint southEast;
    product.GetMapping()->PixelToPoint(POINT{0, 0}, northWest);
    product.GetMapping()->PixelToPoint(POINT{100, 50}, southEast);
    // 0.035932 degrees of latitude a cell, 0.046906 of longitude at 40 degrees.
    EXPECT_NEAR(southEast.GetLongitude() - northWest.GetLongitude(), 4.6906, 1e-4);
    EXPECT_NEAR(northWest.GetLatitude() - southEast.GetLatitude(), 50 * 4000 / 111320.64, 1e-9);
    EXPECT_NEAR(northWest.GetLongitude(), -100 - 4.6906 / 2, 1e-4);
    EXPECT_NEAR(southEast.GetLatitude(), 40 - 25 * 4000 / 111320.64, 1e-9);
}

TEST_F(XMSatellite, BrokenMosaicsAreDamaged)
{
    const Bytes cells(32, 1);
    const Bytes good = MakeMosaicBlock(Mosaic(8, 4), TopEight(), cells, 0);
    Bytes longer = good;
    longer.push_back(0);
    Bytes fewRuns = good;
    PutInt32(fewRuns, 65, 31);          // run-length output short of the 32 cells
    Bytes noGrid = MakeMosaicBlock(Mosaic(0, 4), TopEight(), Bytes{}, 0);
    Bytes huge = MakeMosaicBlock(Mosaic(8, 4), TopEight(), cells, 0);
    PutInt16(huge, 23, 30000);
    PutInt16(huge, 25, 30000);
    Bytes garbage = good;
    garbage[72] ^= 0x55;
    Bytes ppm = MakeMosaicBlock(Mosaic(8, 4), TopEight(), Bytes(31, 1), 3);   // a cell short
    Bytes header(61, 50);
    for (const Bytes* block : {&longer, &fewRuns, &noGrid, &huge, &garbage, &ppm, &header}) {
        const CXMProductType50 product(block->data(), block->size());
        EXPECT_FALSE(product.m_valid);
        EXPECT_TRUE(product.m_damaged);
        EXPECT_EQ(product.GetImage(), nullptr);
        EXPECT_TRUE(product.GetCells().empty());
    }
    EXPECT_EQ(LogLines().size(), 7u);
    EXPECT_EQ(CXMProductType50(longer.data(), longer.size()).m_time, 0);
}

TEST_F(XMSatellite, RawProductsKeepTheirPayload)
{
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "raw payload bytes " + std::to_string(i);
    const Bytes payload(text.begin(), text.end());
    for (std::uint8_t type : {38, 39, 40, 72, 74}) {
        const std::size_t header = type < 50 ? 16 : 14;
        for (int compression : {0, 1}) {
            Bytes block = MakeTextBlock(type, header, text, compression, kTestBlockNow);
            if (header == 16)
                block[14] = 0xFE;
            int code = 0;
            const std::unique_ptr<CXMDataBlock> product(CXMDataList::CreateProduct(block.data(), block.size(), code));
            const auto* raw = dynamic_cast<const CXMRawProduct*>(product.get());
            ASSERT_NE(raw, nullptr) << int(type);
            EXPECT_TRUE(raw->m_valid);
            EXPECT_EQ(raw->GetPayload(), payload);
            EXPECT_EQ(raw->m_nByte14, header == 16 ? -2 : 0);
        }
    }
    const Bytes sixteen = MakeCompressedBlock(38, 16, 0, Bytes{}, 0, kTestBlockNow);
    EXPECT_FALSE(CXMProductType38(sixteen.data(), sixteen.size()).m_valid);
    Bytes cut = MakeTextBlock(72, 14, text, 0, kTestBlockNow);
    cut.pop_back();
    const CXMProductType72 broken(cut.data(), cut.size());
    EXPECT_TRUE(broken.m_damaged);
    EXPECT_TRUE(broken.GetPayload().empty());
}

} // namespace

/*
 * Checks how a lightning raster becomes a list of geographic strike points and when it is refused.
 * The product's constructor does the whole work on a block of 4 by 2 pixels, so the tests only
 * read the results.
 */
#include "XMProductType6.h"

#include "ChartPoint.h"
#include "XMBlockWriter.h"
#include "XMTestSupport.h"

namespace {

using XMLightning = CXMTest;

SRasterLayout LightningLayout(std::int32_t time)
{
    SRasterLayout layout;
    layout.type = 6;
    layout.time = time;
    layout.centerLatitude = 40;
    layout.centerLongitude = -100;
    layout.scaleLatitude = 60;  // a degree of longitude is half a degree of latitude
    layout.width = 4;
    layout.height = 2;
    layout.pixelSizeM = 11132;  // about a tenth of a degree of latitude
    return layout;
}

TEST_F(XMLightning, PixelsOfValueOneAreStrikes)
{
    // Rows from the north: strikes at (row 0, column 3) and (row 1, column 0).
    const Bytes block = MakeZlibRaster(LightningLayout(std::int32_t(kTestNow)), {0, 2, 0, 1, 1, 0, 3, 0});
    const CXMProductType6 product(block.data(), block.size());
    ASSERT_TRUE(product.m_valid);
    ASSERT_EQ(product.GetStrikes().GetSize(), 2);
    // A pixel is about 0.1 degrees high and 0.2 wide. The west edge is -100 - 2 * 0.2 = -100.4,
    // which puts column 3 at -99.8, and row 0 gives 40.1: a strike lies at the northwest corner of
    // its pixel, not at the centre.
    const double dLat = 11132 / 111320.64;
    const double dLon = 2 * dLat;
    const auto* first = static_cast<const CChartPoint*>(product.GetStrikes().GetAt(0));
    const auto* second = static_cast<const CChartPoint*>(product.GetStrikes().GetAt(1));
    EXPECT_NEAR(first->GetLatitude(), 40 + dLat, 1e-9);
    EXPECT_NEAR(first->GetLongitude(), -100 - 2 * dLon + 3 * dLon, 1e-9);
    EXPECT_NEAR(second->GetLatitude(), 40, 1e-9);
    EXPECT_NEAR(second->GetLongitude(), -100 - 2 * dLon, 1e-9);
}

TEST_F(XMLightning, NoStrikesOrOldRasterIsInvalid)
{
    const Bytes noStrike = MakeZlibRaster(LightningLayout(std::int32_t(kTestNow)), {0, 2, 0, 0, 0, 0, 0, 0});
    // Full of strikes but 660 seconds old: the list must stay empty as well.
    const Bytes old = MakeZlibRaster(LightningLayout(std::int32_t(kTestNow - 660)), {1, 1, 1, 1, 1, 1, 1, 1});
    for (const Bytes* block : {&noStrike, &old}) {
        const CXMProductType6 product(block->data(), block->size());
        EXPECT_FALSE(product.m_valid);
        EXPECT_EQ(product.GetStrikes().GetSize(), 0);
    }
}

} // namespace

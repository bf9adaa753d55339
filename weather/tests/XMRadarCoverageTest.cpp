#include "XMProductType4.h"
#include "XMProductType56.h"

#include "ChartPoint.h"
#include "XMBlockWriter.h"
#include "XMTestSupport.h"

namespace {

using XMRadarCoverage = CXMTest;

Bytes CoverageBlock(std::uint8_t type, const Bytes& mask)
{
    return MakeCoverageBlock(type, std::int32_t(kTestNow), mask);
}

const CChartPoint& SiteAt(const CXMRadarCoverage& product, int index)
{
    return *static_cast<const CChartPoint*>(product.GetSites().GetAt(index));
}

TEST_F(XMRadarCoverage, SetBitsSelectSites)
{
    Bytes usMask(18, 0);
    usMask[0] = 0x80;
    const Bytes first = CoverageBlock(4, usMask);
    const CXMProductType4 abr(first.data(), first.size());
    ASSERT_TRUE(abr.m_valid);
    EXPECT_EQ(abr.m_time, std::int32_t(kTestNow));
    EXPECT_EQ(abr.m_compression, 4);
    EXPECT_EQ(abr.m_headerByte, 9);
    ASSERT_EQ(abr.GetSites().GetSize(), 1);
    EXPECT_EQ(SiteAt(abr, 0), CChartPoint(45.456, -98.413));

    // Bit 143, past the last U.S. site, stands for none.
    Bytes tail(18, 0);
    tail[17] = 0x03;
    const Bytes last = CoverageBlock(4, tail);
    const CXMProductType4 vwx(last.data(), last.size());
    ASSERT_EQ(vwx.GetSites().GetSize(), 1);
    EXPECT_EQ(SiteAt(vwx, 0), CChartPoint(38.260, -87.724));

    const Bytes all = CoverageBlock(56, Bytes(4, 0xFF));
    const CXMProductType56 canada(all.data(), all.size());
    ASSERT_EQ(canada.GetSites().GetSize(), 30);
    EXPECT_EQ(SiteAt(canada, 0), CChartPoint(45.792, -80.532));
    EXPECT_EQ(SiteAt(canada, 29), CChartPoint(50.153, -97.780));
    EXPECT_EQ(GetXMUSRadarSites().size(), 143u);
}

TEST_F(XMRadarCoverage, EmptyMaskOrShortBlockIsInvalid)
{
    const Bytes empty = CoverageBlock(4, Bytes(18, 0));
    const CXMProductType4 none(empty.data(), empty.size());
    EXPECT_FALSE(none.m_valid);
    EXPECT_EQ(none.m_time, std::int32_t(kTestNow));
    EXPECT_TRUE(LogLines().empty());

    const Bytes cut4 = CoverageBlock(4, Bytes(17, 0xFF));
    const CXMProductType4 short4(cut4.data(), cut4.size());
    const Bytes cut56 = CoverageBlock(56, Bytes(3, 0xFF));
    const CXMProductType56 short56(cut56.data(), cut56.size());
    for (const CXMRadarCoverage* product : {static_cast<const CXMRadarCoverage*>(&short4),
                                            static_cast<const CXMRadarCoverage*>(&short56)}) {
        EXPECT_FALSE(product->m_valid);
        EXPECT_EQ(product->m_time, 0);
        EXPECT_EQ(product->GetSites().GetSize(), 0);
    }
    EXPECT_EQ(LogLines().size(), 2u);
}

} // namespace

// The chart picture builders over the sample Seattle chart: picture sizes,
// the kept margin, the grey band without rebuilding, the equator and prime
// meridian, and the master's chart types.

#include "BuildMasterChartImage.h"
#include "BuildRasterImage.h"
#include "ChartGlobals.h"
#include "RasterChart.h"
#include "RasterList.h"

#include <gtest/gtest.h>

namespace {

const CChartPoint kSeattle(47.6, -122.35);

class ChartImageBuilder : public ::testing::Test {
protected:
    void SetUp() override
    {
        charts.LoadCharts(std::string(QZ_SOURCE_DIR) + "/data/US/");
        theRasterList = &charts;
        builder.SetCenter(kSeattle);
        builder.SetViewRect({0, 0, 640, 480});
    }
    void TearDown() override { theRasterList = nullptr; }

    // The centre moved by a number of chart pixels to the east.
    CChartPoint East(int pixels) const
    {
        const SImagePoint pixel = builder.PointToPixel(kSeattle);
        return builder.PixelToPoint({pixel.x + pixels, pixel.y});
    }

    CRasterList charts;
    CBuildRasterImage builder;
};

TEST_F(ChartImageBuilder, BuildsAPictureWithA200PixelMarginAroundTheView)
{
    ASSERT_NE(builder.GetChart(), nullptr);
    ASSERT_NE(builder.GetBuildImage(), nullptr);
    EXPECT_EQ(builder.GetBuildImage()->GetWidth(), 1040);
    EXPECT_EQ(builder.GetBuildImage()->GetHeight(), 880);
    const CGDImage* output = builder.RenderAt(kSeattle, nullptr, false, true);
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->GetWidth(), 640);
    EXPECT_EQ(output->GetHeight(), 480);
    // The centre's chart pixel is the middle of the output.
    const SImagePoint middle = builder.PointToViewPixel(kSeattle);
    EXPECT_NEAR(middle.x, 320, 1);
    EXPECT_NEAR(middle.y, 240, 1);
}

TEST_F(ChartImageBuilder, SmallMovesCutTheKeptPictureAndLargeOnesRebuildOrLeaveGrey)
{
    builder.RenderAt(kSeattle, nullptr, false, true);
    const RECT built = builder.GetBuiltRect();
    builder.RenderAt(East(150), nullptr, false, true);
    EXPECT_EQ(builder.GetBuiltRect().left, built.left);

    const CGDImage* grey = builder.RenderAt(East(250), nullptr, false, false);
    EXPECT_EQ(builder.GetBuiltRect().left, built.left);
    EXPECT_EQ(grey->GetPixel(639, 240), CBuildBasicImage::kUncoveredGrey);

    builder.RenderAt(East(250), nullptr, false, true);
    EXPECT_NEAR(builder.GetBuiltRect().left, built.left + 250, 1);
}

TEST_F(ChartImageBuilder, CentreOnTheEquatorOrPrimeMeridianHasNoChart)
{
    for (const CChartPoint centre : {CChartPoint(0, -122.35), CChartPoint(47.6, 0)}) {
        builder.SetCenter(centre);
        EXPECT_EQ(builder.GetChart(), nullptr);
        EXPECT_EQ(builder.PointToPixel(kSeattle).x, 0);
        builder.Build();
        EXPECT_EQ(builder.GetBuildImage()->GetPixel(520, 440), 0);
    }
}

TEST_F(ChartImageBuilder, MasterMakesTheBuilderOfItsTypeAndForwards)
{
    CBuildMasterChartImage master;
    EXPECT_EQ(master.RenderAt(kSeattle, nullptr, false, true), nullptr);
    master.SetZoomLevel(1);
    master.SetCenter(kSeattle);
    master.SetOutputRect({0, 0, 300, 200});
    master.SetChartType(CRasterList::kSectional);
    ASSERT_NE(master.GetBuilder(), nullptr);
    EXPECT_EQ(master.GetBuilder()->GetZoomLevel(), 1);
    const SImagePoint pixel = master.PointToPixel(kSeattle);
    EXPECT_EQ(pixel.x, charts.GetAt(0).GetChart()->PointToPixel(kSeattle, 1).x);
    ASSERT_NE(master.RenderAt(kSeattle, nullptr, false, true), nullptr);
    // No chart of another kind is installed: its builder draws black.
    master.SetChartType(CRasterList::kWAC);
    EXPECT_EQ(master.PixelToPoint({10, 10}).GetLatitude(), 0.0);
    master.SetChartType(9);
    EXPECT_EQ(master.GetBuilder(), nullptr);
    EXPECT_EQ(master.RenderAt(kSeattle, nullptr, false, true), nullptr);
}

TEST(ChartPictureOverlays, TrackLinesRunToTheTurnsTheSecondAndTheLastFix)
{
    std::vector<CChartPoint> straight;
    for (int i = 0; i < 100; ++i)
        straight.emplace_back(47.0 + i * 0.01, -122.0);
    EXPECT_EQ(CBuildBasicImage::TrackLineEnds(straight), (std::vector<int>{1, 99}));

    // North to fix 4, then east: courses are taken from the last fix drawn,
    // so the line cuts the corner to fix 5 and turns east at fix 6.
    std::vector<CChartPoint> turning;
    for (int i = 0; i < 5; ++i)
        turning.emplace_back(47.0 + i * 0.01, -122.0);
    for (int i = 1; i <= 5; ++i)
        turning.emplace_back(47.04, -122.0 + i * 0.01);
    EXPECT_EQ(CBuildBasicImage::TrackLineEnds(turning), (std::vector<int>{1, 5, 6, 9}));
}

} // namespace

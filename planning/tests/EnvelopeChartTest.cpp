#include "CGEnvelope.h"
#include "CGPoint.h"
#include "GDImage.h"
#include "RgbColours.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kGrey = 0xC0C0C0;

// Arms 35 to 47, weights 1500 to 2550: on a 300 x 260 chart the bounds
// widen to arms 34..48 and weights 1400..2650 over a 250 x 230 plot.
void FillExample(CCGEnvelope& envelope)
{
    envelope.Add(new CCGPoint(1500, 35));
    envelope.Add(new CCGPoint(1950, 35));
    envelope.Add(new CCGPoint(2550, 39.5));
    envelope.Add(new CCGPoint(2550, 47));
    envelope.Add(new CCGPoint(1500, 47));
}

int XOfArm(double arm)
{
    return 50 + static_cast<int>((arm - 34) / 14 * 250);
}

int YOfWeight(double weight)
{
    return static_cast<int>((2650 - weight) / 1250 * 230);
}

// Columns of the row whose pixel has the colour, between from and to.
std::vector<int> ColumnsOf(const CGDImage& image, int row, int color, int from, int to)
{
    std::vector<int> columns;
    for (int x = from; x < to; ++x) {
        if (image.GetPixel(x, row) == color)
            columns.push_back(x);
    }
    return columns;
}

std::vector<int> RowsOf(const CGDImage& image, int column, int color)
{
    std::vector<int> rows;
    for (int y = 0; y < image.GetHeight(); ++y) {
        if (image.GetPixel(column, y) == color)
            rows.push_back(y);
    }
    return rows;
}

// The centres of the discs of that colour lying wholly inside the plot of a
// chart of the given size: pixels whose neighbours 3 away on both axes share
// the colour (a one-pixel mark line never does).
std::vector<std::pair<int, int>> DiscsInPlot(const CGDImage& image, int color)
{
    std::vector<std::pair<int, int>> centres;
    const int plotBottom = image.GetHeight() - 30;
    for (int y = 3; y <= plotBottom - 3; ++y) {
        for (int x = 50 + 3; x < image.GetWidth() - 3; ++x) {
            if (image.GetPixel(x, y) == color && image.GetPixel(x - 3, y) == color &&
                image.GetPixel(x + 3, y) == color && image.GetPixel(x, y - 3) == color &&
                image.GetPixel(x, y + 3) == color)
                centres.emplace_back(x, y);
        }
    }
    return centres;
}

int CountColor(const CGDImage& image, int color)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x)
            count += image.GetPixel(x, y) == color;
    }
    return count;
}

TEST(EnvelopeChart, TicksFollowTheWidenedBounds)
{
    CCGEnvelope envelope;
    FillExample(envelope);
    const std::unique_ptr<CGDImage> chart(envelope.CreateChartImage(300, 260, 0, 0, 0, 0));
    ASSERT_EQ(chart->GetWidth(), 300);
    ASSERT_EQ(chart->GetHeight(), 260);

    // Arm ticks run from 5 pixels above the axis (row 225) to 5 below it,
    // clear of the envelope and of the labels.
    std::vector<int> armTicks;
    for (int arm = 35; arm <= 47; ++arm)
        armTicks.push_back(XOfArm(arm));
    EXPECT_EQ(ColumnsOf(*chart, 225, kBlack, 51, 300), armTicks);

    // Weight ticks cross the left axis from x 45 to 55; labels end left of 45.
    EXPECT_EQ(RowsOf(*chart, 47, kBlack),
              (std::vector<int>{YOfWeight(2500), YOfWeight(2000), YOfWeight(1500)}));

    // Margins white, plot grey, envelope white inside a red outline.
    EXPECT_EQ(chart->GetPixel(10, 10), kWhite);
    EXPECT_EQ(chart->GetPixel(290, 5), kGrey);
    EXPECT_EQ(chart->GetPixel(XOfArm(41), YOfWeight(2000)), kWhite);
    EXPECT_EQ(chart->GetPixel(XOfArm(47), YOfWeight(2000)), 0xFF0000);
    // The axes.
    EXPECT_EQ(chart->GetPixel(50, 100), kBlack);
    EXPECT_EQ(chart->GetPixel(200, 230), kBlack);
}

TEST(EnvelopeChart, MarksOnlyLoadingsWithWeight)
{
    CCGEnvelope envelope;
    FillExample(envelope);
    const std::unique_ptr<CGDImage> unmarked(envelope.CreateChartImage(300, 260, 0, 40, -5, 41));
    EXPECT_EQ(CountColor(*unmarked, 0xC00000), 0);
    EXPECT_EQ(CountColor(*unmarked, 0x40C040), 0);

    const std::unique_ptr<CGDImage> marked(envelope.CreateChartImage(300, 260, 2000, 40, 2300, 44));
    const int x1 = XOfArm(40);
    const int y1 = YOfWeight(2000);
    EXPECT_EQ(marked->GetPixel(x1, y1), 0xC00000);
    EXPECT_EQ(marked->GetPixel(60, y1), 0xC00000);          // line from the weight axis
    EXPECT_EQ(marked->GetPixel(x1, 220), 0xC00000);         // line from the arm axis
    EXPECT_EQ(marked->GetPixel(x1 + 4, y1), 0xC00000);      // the disc
    EXPECT_EQ(marked->GetPixel(XOfArm(44), YOfWeight(2300)), 0x40C040);
}

// A loading is marked wherever it lies: inside the envelope, on its edges,
// and past every edge, however far; a mark off the chart would read as no
// loading at all.
TEST(EnvelopeChart, EveryLoadingIsMarkedInsideThePlot)
{
    CCGEnvelope envelope;
    FillExample(envelope);
    const struct {
        double weight, arm;
        const char* where;
    } cases[] = {
        {2000, 41, "inside"},
        {2550, 43, "on the gross weight edge"},
        {1500, 41, "on the lower edge"},
        {1700, 35, "on the forward edge"},
        {2000, 47, "on the aft edge"},
        {2600, 41, "just over gross"},
        {3400, 41, "far over gross"},
        {800, 41, "far below the least weight"},
        {2000, 30, "far forward"},
        {2000, 60, "far aft"},
        {4000, 20, "over gross and far forward"},
        {2000, 34.5, "forward, within the margin"},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CGDImage> chart(envelope.CreateChartImage(300, 260, c.weight, c.arm, c.weight, c.arm));
        EXPECT_FALSE(DiscsInPlot(*chart, 0x40C040).empty()) << c.where;
        // The red outline is still drawn for the pilot to judge against.
        EXPECT_GT(CountColor(*chart, 0xFF0000), 100) << c.where;
    }
    // Loadings that lie on the chart as the envelope draws it leave its scale alone.
    const std::unique_ptr<CGDImage> inside(envelope.CreateChartImage(300, 260, 2000, 40, 2300, 44));
    EXPECT_EQ(inside->GetPixel(XOfArm(40), YOfWeight(2000)), 0xC00000);
    EXPECT_EQ(RowsOf(*inside, 47, kBlack), (std::vector<int>{YOfWeight(2500), YOfWeight(2000), YOfWeight(1500)}));
}

TEST(EnvelopeChart, EmptyEnvelopeDrawsAxesAndTicksOnly)
{
    CCGEnvelope envelope;
    const std::unique_ptr<CGDImage> chart(envelope.CreateChartImage(300, 260, 0, 0, 0, 0));
    // Arms -1 to 1 and weights -100 to 100: one tick each, at 0, mid-axis.
    EXPECT_EQ(ColumnsOf(*chart, 225, kBlack, 51, 300), (std::vector<int>{175}));
    EXPECT_EQ(RowsOf(*chart, 47, kBlack), (std::vector<int>{115}));
    EXPECT_EQ(chart->GetPixel(175, 100), kGrey);
    EXPECT_EQ(CountColor(*chart, 0xFF0000), 0);
}

TEST(EnvelopeChart, SmallOrOddChartsDoNotFail)
{
    CCGEnvelope envelope;
    FillExample(envelope);
    // A plot narrower than 20 pixels still gets a whole tick step.
    const std::unique_ptr<CGDImage> narrow(envelope.CreateChartImage(60, 40, 0, 0, 0, 0));
    EXPECT_EQ(narrow->GetWidth(), 60);
    EXPECT_EQ(ColumnsOf(*narrow, 5, kBlack, 51, 60), (std::vector<int>{54}));   // arm 40, step 10

    const std::unique_ptr<CGDImage> none(envelope.CreateChartImage(0, 0, 2000, 40, 0, 0));
    EXPECT_FALSE(none->HasImage());

    CCGEnvelope wild;
    wild.Add(new CCGPoint(1e300, -1e300));
    wild.Add(new CCGPoint(-1e300, 1e300));
    const std::unique_ptr<CGDImage> chart(wild.CreateChartImage(300, 260, 1e300, 1e300, 0, 0));
    EXPECT_EQ(chart->GetPixel(50, 100), kBlack);
}

} // namespace

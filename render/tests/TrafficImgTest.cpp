// The traffic picture: where targets land around own ship, their label
// layouts and texts, the rings and the no-data cross.

#include "ChartCoordObject.h"
#include "Course.h"
#include "RootTime.h"
#include "TerrainFixture.h"
#include "Traffic.h"
#include "TrafficImg.h"
#include "TrafficList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr int kSide = 400;

struct TrafficScope : testing::Test {
    // The box reaching 8 nm around latitude 0, longitude 0 over the whole picture.
    CChartCoordObject coords{CChartRect(-8.0 / 60, 8.0 / 60, 8.0 / 60, -8.0 / 60), RECT{0, 0, kSide, kSide}};
    CTrafficImg traffic{kSide, kSide, &coords};
    CTrafficList targets;

    void Add(double rangeNm, int bearingDeg, int relativeAltitudeFt, int trend = 1)
    {
        targets.Add(std::make_shared<const CTraffic>(CRootTime(), rangeNm, bearingDeg, relativeAltitudeFt, 0, trend));
    }
    CGDImage* Draw(double courseDeg) { return traffic.DrawTraffic(CChartPoint(0, 0), CCourse(courseDeg, 0, 1), &targets); }
};

int CountColor(const CGDImage& image, int color)
{
    return CountPixels(image, [color](int pixel) { return pixel == color; });
}

} // namespace

TEST(TrafficTexts, RelativeAltitudeInHundredsOfFeetOrUnknown)
{
    const struct {
        std::optional<int> feet;
        const char* text;
    } cases[] = {{-50, "-00"}, {0, "+00"}, {1250, "+12"}, {-700, "-07"}, {-1299, "-12"}, {std::nullopt, "UNK"}};
    for (const auto& c : cases)
        EXPECT_EQ(CTrafficImg::AltitudeText(CTraffic(CRootTime(), 1.0, 90, c.feet, 0, CTraffic::Level)), c.text)
            << c.text;
}

TEST_F(TrafficScope, ATargetAtRangeZeroIsDrawn70PixelsOutAlongItsBearing)
{
    Add(0, 90, 1250);
    Draw(0);
    ASSERT_EQ(traffic.GetTargetCount(), 1);
    const POINT own = coords.PointToPixel(CChartPoint(0, 0));
    EXPECT_EQ(traffic.GetTarget(0).GetPosition().x, own.x + 70);
    EXPECT_EQ(traffic.GetTarget(0).GetPosition().y, own.y);
    // Its altitude text sits below the symbol, black on the white label block
    // (the layout whose box keeps clear of own ship).
    EXPECT_EQ(traffic.GetLayout(0), 1);
    const CGDImage& image = traffic.GetTarget(0).GetImage();
    int textPixels = 0;
    for (int y = 105; y < 135; ++y)
        for (int x = 45; x < 105; ++x)
            textPixels += image.GetPixel(x, y) == 0x000000;
    EXPECT_GT(textPixels, 20);
    // Heading-up: a target on the own course is straight above.
    Draw(90);
    EXPECT_EQ(traffic.GetTarget(0).GetPosition().x, own.x);
    EXPECT_EQ(traffic.GetTarget(0).GetPosition().y, own.y - 70);
}

TEST_F(TrafficScope, CrowdedTargetsTakeOtherLayoutsAndTheFirstIsOnTop)
{
    Add(5, 100, 300, 0);
    Add(5, 100, -700, 2);
    CGDImage* picture = Draw(0);
    EXPECT_EQ(traffic.GetLayout(0), 0);
    EXPECT_NE(traffic.GetLayout(1), 0);
    ASSERT_EQ(traffic.GetTargetCount(), 2);
    // Drawn last to first: the first target's symbol colour is in the middle.
    const POINT p = traffic.GetTarget(1).GetPosition();
    EXPECT_EQ(picture->GetPixel(p.x, p.y), static_cast<int>(targets.GetAt(0)->GetColor(0, false)));
}

TEST_F(TrafficScope, NoDataShowsTheRingsAndARedCross)
{
    CGDImage* picture = traffic.DrawTraffic(CChartPoint(0, 0), CCourse(0, 0, 1), nullptr);
    EXPECT_GT(CountColor(*picture, 0xFF0000), 200);
    EXPECT_GT(CountColor(*picture, 0x0F0F0F), 200);
    Add(2, 10, 0);
    picture = Draw(0);
    EXPECT_EQ(CountColor(*picture, 0xFF0000), 0);
}

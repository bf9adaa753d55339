/*
 * Checks the arithmetic behind the map window without opening one: scrolling, the blinking marker,
 * grabbing route points, the ruler and the choice of zoom level. Each test passes plain numbers to
 * free functions and compares the result. Most of the numbers sit on both sides of a limit, so a
 * changed comparison or rounding shows up here.
 */
#include "MapViewRules.h"

#include "ChartRect.h"

#include <gtest/gtest.h>

TEST(MapViewRules, KeepInViewMovesOneAxisByAThirdWhenCloserThanASixteenth)
{
    const RECT client{0, 0, 1600, 800};   // sixteenths 100 and 50, thirds 533 and 266
    struct Case {
        POINT window;
        bool moved;
        POINT delta;
    };
    // The far edges mirror the near ones: 1600 - 1501 leaves 99, less than a sixteenth, while 1500
    // leaves exactly 100 and stays.
    const Case cases[] = {
        {{99, 400}, true, {-533, 0}},      // strictly inside the left band
        {{100, 400}, false, {0, 0}},       // exactly a sixteenth: stays
        {{1501, 400}, true, {533, 0}},
        {{1500, 400}, false, {0, 0}},
        {{800, 49}, true, {0, -266}},
        {{800, 751}, true, {0, 266}},
        {{10, 10}, true, {-533, 0}},       // left wins over top
        {{1590, 790}, true, {533, 0}},     // right wins over bottom
    };
    for (const Case& c : cases) {
        POINT pixel{5000, 3000};
        EXPECT_EQ(KeepInView(c.window, client, pixel), c.moved) << c.window.x << "," << c.window.y;
        EXPECT_EQ(pixel.x, 5000 + c.delta.x);
        EXPECT_EQ(pixel.y, 3000 + c.delta.y);
    }
}

TEST(MapViewRules, MarkerPulsesAndGoesOutAfterThirtySeconds)
{
    int phase = kBlinkFirstPhase;
    std::vector<int> pulses;
    for (int i = 0; i < 5; ++i)
        pulses.push_back(phase = NextBlinkPhase(phase));
    // The phase falls by 20 and 0 is followed by 60, so a pulse has four steps.
    EXPECT_EQ(pulses, (std::vector<int>{40, 20, 0, 60, 40}));
    // Exactly thirty seconds still shows the marker; the thirty-first puts it out.
    EXPECT_FALSE(BlinkExpired(1000, 1030));
    EXPECT_TRUE(BlinkExpired(1000, 1031));
}

TEST(MapViewRules, ScrollRequestsStepAndEndDrags)
{
    // A line is 25 and a page 500. The result is not clamped: 100 - 500 gives -400.
    EXPECT_EQ(ScrolledPosition(kScrollLineUp, 100, 0), 75);
    EXPECT_EQ(ScrolledPosition(kScrollLineDown, 100, 0), 125);
    EXPECT_EQ(ScrolledPosition(kScrollPageUp, 100, 0), -400);
    EXPECT_EQ(ScrolledPosition(kScrollPageDown, 100, 0), 600);
    EXPECT_EQ(ScrolledPosition(kScrollThumbTrack, 100, 7), 7);
    EXPECT_EQ(ScrolledPosition(kScrollThumbPosition, 100, 9), 9);
    EXPECT_EQ(ScrolledPosition(kScrollEnd, 100, 9), 100);
    EXPECT_EQ(ScrolledPosition(kScrollTop, 100, 0), 0);
    EXPECT_EQ(ScrolledPosition(kScrollBottom, 100, 900), 900);
    EXPECT_TRUE(ScrollCodeEndsDrag(kScrollThumbPosition));
    EXPECT_TRUE(ScrollCodeEndsDrag(kScrollEnd));
    EXPECT_FALSE(ScrollCodeEndsDrag(kScrollThumbTrack));
}

TEST(MapViewRules, QuartersOfAnOddSizeStartAtTheHalves)
{
    // Halves round down, 101 to 50 and 81 to 40, in the order top left, top right, bottom left,
    // bottom right.
    const auto offsets = QuarterOffsets({101, 81});
    EXPECT_EQ(offsets[0].x, 0);
    EXPECT_EQ(offsets[1].x, 50);
    EXPECT_EQ(offsets[1].y, 0);
    EXPECT_EQ(offsets[2].x, 0);
    EXPECT_EQ(offsets[2].y, 40);
    EXPECT_EQ(offsets[3].x, 50);
    EXPECT_EQ(offsets[3].y, 40);
}

TEST(MapViewRules, RoutePointsGrabWithinSevenPixels)
{
    // The limit holds for each axis alone: 7, -7 is almost 10 pixels away and still grabs.
    EXPECT_TRUE(IsWithinGrab({7, -7}));
    EXPECT_TRUE(IsWithinGrab({0, 0}));
    EXPECT_FALSE(IsWithinGrab({8, 0}));
    EXPECT_FALSE(IsWithinGrab({0, -8}));
}

TEST(MapViewRules, SquareTouchesTheBandThreePixelsAroundASegment)
{
    // The band covers 97 to 103 and the square reaches 5 pixels from its centre, so at 109 its
    // edge is at 104 and misses.
    const auto horizontal = SegmentBand({0, 100}, {200, 100});
    EXPECT_TRUE(SquareTouchesBand({100, 100}, horizontal));
    EXPECT_TRUE(SquareTouchesBand({100, 107}, horizontal));    // square edge 102, band edge 103
    EXPECT_FALSE(SquareTouchesBand({100, 109}, horizontal));
    EXPECT_FALSE(SquareTouchesBand({260, 100}, horizontal));   // past the end

    const auto vertical = SegmentBand({50, 0}, {50, 200});
    EXPECT_TRUE(SquareTouchesBand({57, 100}, vertical));
    EXPECT_FALSE(SquareTouchesBand({60, 100}, vertical));

    const auto diagonal = SegmentBand({0, 0}, {100, 100});
    EXPECT_TRUE(SquareTouchesBand({50, 50}, diagonal));
    // The square's nearest corner, 55, 65, is still about 7 pixels from the line.
    EXPECT_FALSE(SquareTouchesBand({50, 70}, diagonal));
}

TEST(MapViewRules, RulerShowsTrueOrMagneticBearings)
{
    // Variation is subtracted and the result wrapped into the circle: 10 - 15 gives 355, and 350 +
    // 15 gives 5. Zero variation is marked T.
    EXPECT_EQ(RulerText(10, 15, 12.34), "355.0\xB0M 12.3");
    EXPECT_EQ(RulerText(350, -15, 1), "5.0\xB0M 1.0");
    EXPECT_EQ(RulerText(90, 0, 100), "90.0\xB0T 100.0");
}

TEST(MapViewRules, BoxesFitTheHighestLevelThatHoldsThem)
{
    const SIZE client{800, 600};
    // A few miles fit the closest level; the whole country fits only the widest.
    EXPECT_EQ(FitLevelForBox(CChartRect(-97.1, -97.0, 40.1, 40.0), client, 8), 8);
    EXPECT_EQ(FitLevelForBox(CChartRect(-125, -65, 50, 25), client, 8), 1);
    EXPECT_EQ(ZoomBoxLevel(0.05, 0.05, client, 3, 8), 8);
    EXPECT_EQ(ZoomBoxLevel(60, 90, client, 3, 8), 3);
}

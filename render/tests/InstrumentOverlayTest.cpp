// The map's screen-fixed instrument overlay: its texts, and the boxes, tapes,
// compass arc and scale bar of frames composed with a receiver active.

#include "ActiveReceiverFixture.h"
#include "BuildImageBase.h"
#include "CoreTime.h"
#include "DisplayMapPrefs.h"
#include "EntireRouteList.h"
#include "FinalDraw.h"
#include "InstrumentOverlayTexts.h"
#include "MapWindowFixture.h"
#include "RotatedCoordSystem.h"
#include "RouteList.h"
#include "Speed.h"
#include "Waypoint.h"

#include <array>
#include <cmath>
#include <tuple>

namespace {

TEST(InstrumentOverlayTexts, ScaleLabelsTimesAndArcLabels)
{
    EXPECT_EQ(ScaleLabel(1.5), "1.5nm");
    EXPECT_EQ(ScaleLabel(1.94), "1.9nm");
    EXPECT_EQ(ScaleLabel(2.0), "2nm");
    EXPECT_EQ(ScaleLabel(12.3), "12nm");
    EXPECT_EQ(DurationText(CCoreTime(3909)), "01:05:09");
    EXPECT_EQ(DurationText(CCoreTime(0)), "00:00:00");

    // Straight up on the screen is 270 degrees: a map turned 90 degrees
    // (track east) with 10 degrees of east variation shows 80 there.
    const struct {
        int screenDeg, referenceDeg, value;
    } arc[] = {{270, 0, 0}, {270, -90, 90}, {270, -80, 80}, {300, 0, 30}, {210, 0, 300}, {240, 20, 310}};
    for (const auto& c : arc)
        EXPECT_EQ(ArcLabelValue(c.screenDeg, c.referenceDeg), c.value) << c.screenDeg << " " << c.referenceDeg;
    EXPECT_EQ(ArcLabelText(0), "N");
    EXPECT_EQ(ArcLabelText(90), "E");
    EXPECT_EQ(ArcLabelText(180), "S");
    EXPECT_EQ(ArcLabelText(270), "W");
    EXPECT_EQ(ArcLabelText(30), "3");
    EXPECT_EQ(ArcLabelText(330), "33");
}

constexpr int kInstrumentOverlayWidth = 400;
constexpr int kInstrumentOverlayHeight = 300;
const CChartPoint kWashingtonCentre(38.9, -77.0);
constexpr std::uint32_t kBoxBlue = 0x202080;
constexpr std::uint32_t kTagRed = 0x802020;

// A window of 400 x 300 over an empty map of the zoom level around kWashingtonCentre.
struct SOverlayWindow {
    CFinalDraw renderer;
    CDisplayMapPrefs settings{nullptr};
    CBuildImageBase builder;

    explicit SOverlayWindow(int zoomLevel) : builder(zoomLevel, &settings, nullptr, "", nullptr, false)
    {
        BuildWindowOver(renderer, builder, kInstrumentOverlayWidth, kInstrumentOverlayHeight, kWashingtonCentre);
    }
    std::unique_ptr<CGDImage> Frame(CEntireRouteList* trip = nullptr)
    {
        renderer.DrawView(builder, settings, {kInstrumentOverlayWidth, kInstrumentOverlayHeight}, kWashingtonCentre, trip, true);
        if (!settings.GetMapSnapshot())
            return nullptr;
        auto copy = std::make_unique<CGDImage>();
        copy->CopyFrom(*settings.GetMapSnapshot());
        return copy;
    }
};

// The pixels of the frame's rectangle that are near the colour.
int CountNear(const CGDImage& frame, const RECT& area, std::uint32_t color, int tolerance = 0x18)
{
    int count = 0;
    for (int y = std::max(0, int(area.top)); y < std::min(kInstrumentOverlayHeight, int(area.bottom)); ++y)
        for (int x = std::max(0, int(area.left)); x < std::min(kInstrumentOverlayWidth, int(area.right)); ++x)
            count += NearRgb(Pixel(frame, x, y), color, tolerance) ? 1 : 0;
    return count;
}

// The receiver's overlay fully opaque.
class InstrumentOverlay : public ActiveReceiverTest {
protected:
    void SetUp() override
    {
        ActiveReceiverTest::SetUp();
        MovingMapPrefs().SetInstrumentTrans(100);
    }
};

const RECT kTopLeft{45, 9, 100, 40};
const RECT kBottomLeft{6, kInstrumentOverlayHeight - 76, 60, kInstrumentOverlayHeight - 4};
const RECT kBottomRight{kInstrumentOverlayWidth - 60, kInstrumentOverlayHeight - 76, kInstrumentOverlayWidth - 6,
                        kInstrumentOverlayHeight - 4};

TEST_F(InstrumentOverlay, CornerBoxesShowTheirDataCrossedOutWithoutAFixAndTheHoldTag)
{
    SOverlayWindow window(5);
    MovingMapPrefs().SetInstrumentType(1);
    auto frame = window.Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(CountNear(*frame, kTopLeft, kBoxBlue), 0) << "no receiver, no boxes";

    PlaceAircraft(window.builder.PixelToPoint({200, 150}));
    CEntireRouteList trip(m_tripProfile, nullptr);
    frame = window.Frame(&trip);
    EXPECT_GT(CountNear(*frame, kTopLeft, kBoxBlue), 300);
    EXPECT_GT(CountNear(*frame, {kInstrumentOverlayWidth - 90, 9, kInstrumentOverlayWidth - 10, 71}, kBoxBlue), 1000);
    // Without altitude the boxes are crossed out in red.
    EXPECT_GT(CountNear(*frame, kTopLeft, 0xFF0000, 0x30), 20);
    EXPECT_EQ(CountNear(*frame, kBottomLeft, kBoxBlue), 0) << "an empty trip has no leg boxes";

    trip.InsertWaypoint(0, new CWaypoint("AAA", "", window.builder.PixelToPoint({300, 100}), 1, 0, 0, 0));
    trip.InsertWaypoint(1, new CWaypoint("BBB", "", window.builder.PixelToPoint({350, 50}), 1, 0, 0, 0));
    trip.SetActiveIndex(0);
    frame = window.Frame(&trip);
    EXPECT_GT(CountNear(*frame, kBottomLeft, kBoxBlue), 500);
    EXPECT_GT(CountNear(*frame, kBottomRight, kBoxBlue), 500);
    EXPECT_EQ(CountNear(*frame,
                        {0, kInstrumentOverlayHeight - 80, kInstrumentOverlayWidth / 2, kInstrumentOverlayHeight},
                        kTagRed),
              0);

    trip.SetActiveIndexManual(0);   // sequencing off
    const RECT tagArea{0, kInstrumentOverlayHeight - 80, kInstrumentOverlayWidth / 2, kInstrumentOverlayHeight};
    frame = window.Frame(&trip);
    EXPECT_GT(CountNear(*frame, tagArea, kTagRed), 300);
    // The tag is as translucent as the boxes: at 40 percent over the black
    // map, not gone.
    MovingMapPrefs().SetInstrumentTrans(40);
    frame = window.Frame(&trip);
    EXPECT_GT(CountNear(*frame, tagArea, 0x330D0D, 0x0C), 300);
}

// KSEA to KBLI by KPAE, the aircraft at KSEA: 27.6 nm to KPAE, 16 min 34 s
// at 100 kt, and 53.8 nm on to KBLI. Standing on the ramp no time can be told, and with a route not
// yet begun (no point active) there is no point to measure to: the boxes say
// so instead of "00:00:00" and "0.0".
TEST_F(InstrumentOverlay, LegBoxesTellNoTimeStandingAndNothingBeforeAPointIsActive)
{
    CEntireRouteList trip(m_tripProfile, nullptr);
    for (const auto& [ident, lat, lon] : {std::tuple{"KSEA", 47.45, -122.31}, std::tuple{"KPAE", 47.91, -122.28},
                                          std::tuple{"KBLI", 48.79, -122.54}})
        trip.GetLegAt(0)->Add(new CWaypoint(ident, ident, CChartPoint(lat, lon), 1, 0, 0, 0));
    // Flying south of the route, past none of its points.
    trip.SetCurrentPosition(CChartPoint(47.0, -122.31));
    using Rows = std::array<std::string, 3>;
    EXPECT_EQ(LegBoxRows(trip, CSpeed(100, CSpeed::Knots), false), (Rows{"", "__:__:__", "-"})) << "not begun";
    EXPECT_EQ(LegBoxRows(trip, CSpeed(100, CSpeed::Knots), true), (Rows{"", "__:__:__", "-"})) << "not begun";

    // At KSEA the route begins: KPAE is the point flown to.
    trip.SetCurrentPosition(CChartPoint(47.45, -122.31));
    ASSERT_EQ(trip.GetActiveIdent(), "KPAE");
    const struct {
        double knots;
        bool nextStop;
        Rows rows;
    } cases[] = {
        {100, false, {"KPAE", "00:16:34", "27.6"}},
        {0, false, {"KPAE", "__:__:__", "27.6"}},
        {0, true, {"KBLI", "__:__:__", "81.4"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LegBoxRows(trip, CSpeed(c.knots, CSpeed::Knots), c.nextStop), c.rows)
            << c.knots << " kt" << (c.nextStop ? ", next stop" : "");
}

TEST_F(InstrumentOverlay, TapesAloneUnlessTheLegBoxesAreAskedForAndTheArcOnlyTrackUp)
{
    SOverlayWindow window(5);
    PlaceAircraft(window.builder.PixelToPoint({200, 260}));
    CEntireRouteList trip(m_tripProfile, nullptr);
    trip.InsertWaypoint(0, new CWaypoint("AAA", "", window.builder.PixelToPoint({300, 100}), 1, 0, 0, 0));
    trip.SetActiveIndex(0);
    const RECT arcTop{190, 55, 210, 66};

    auto frame = window.Frame(&trip);   // the defaults: tapes, arc on, north up
    ASSERT_NE(frame, nullptr);
    // The tapes' white scales and figures.
    EXPECT_GT(CountNear(*frame, {8, 100, 108, 200}, 0xFFFFFF), 300) << "the speed tape on the left";
    EXPECT_GT(CountNear(*frame, {kInstrumentOverlayWidth - 108, 50, kInstrumentOverlayWidth - 8, 150}, 0xFFFFFF), 300)
        << "the altitude tape";
    EXPECT_GT(CountNear(*frame, {150, 8, 250, 48}, 0xFFFFFF), 300) << "the compass tape on top";
    EXPECT_EQ(CountNear(*frame, kBottomLeft, kBoxBlue), 0);
    EXPECT_EQ(CountNear(*frame, arcTop, 0xFFFFFF), 0);

    MovingMapPrefs().SetInstrumentShowNextDest(1);
    Prefs().SetOrientation(1);
    frame = window.Frame(&trip);
    EXPECT_GT(CountNear(*frame, kBottomLeft, kBoxBlue), 500);
    EXPECT_GT(CountNear(*frame, arcTop, 0xFFFFFF), 20) << "the white arc 200 pixels above the aircraft";

    MovingMapPrefs().SetShowCompassArc(0);
    frame = window.Frame(&trip);
    EXPECT_EQ(CountNear(*frame, arcTop, 0xFFFFFF), 0);
}

// The arc's ticks and heading letters are white on a black rim: over the
// default black map they show, where black marks would not.
TEST_F(InstrumentOverlay, TheCompassArcsMarksReadOverTheBlackMap)
{
    SOverlayWindow window(5);
    const POINT aircraft{200, 260};
    PlaceAircraft(window.builder.PixelToPoint(aircraft));
    Prefs().SetOrientation(1);
    CEntireRouteList trip(m_tripProfile, nullptr);
    auto frame = window.Frame(&trip);
    ASSERT_NE(frame, nullptr);
    // White inside the arc's ring, from the labels' radius out to the ticks,
    // between the speed and the altitude tapes.
    int white = 0;
    int black = 0;
    for (int y = 0; y < aircraft.y; ++y)
        for (int x = 112; x < kInstrumentOverlayWidth - 112; ++x) {
            const double radius = std::hypot(x - aircraft.x, y - aircraft.y);
            if (radius < 155 || radius > 194)
                continue;
            white += NearRgb(Pixel(*frame, x, y), 0xFFFFFF, 0x30) ? 1 : 0;
            black += NearRgb(Pixel(*frame, x, y), 0, 0x18) ? 1 : 0;
        }
    EXPECT_GT(white, 150) << "ticks and letters";
    EXPECT_GT(black, 1000) << "the map between them";
}

// The ruler and the route rectangle the pilot drags lie over everything,
// the instruments included: a line across the speed tape hides its white
// scale where it passes.
TEST_F(InstrumentOverlay, RubberBandsAreDrawnOverTheTapes)
{
    SOverlayWindow window(5);
    PlaceAircraft(window.builder.PixelToPoint({200, 260}));
    const RECT tape{8, 100, 108, 200};
    auto frame = window.Frame();
    ASSERT_NE(frame, nullptr);
    ASSERT_GT(CountNear(*frame, tape, 0xFFFFFF), 300) << "the speed tape's white scale and figures";

    // A band of 4-pixel lines over the tape, 6 pixels apart, so the scale
    // cannot slip between them.
    const auto whiteUnderLines = [&](const CGDImage& shot) {
        int white = 0;
        for (int y = 102; y < 200; y += 6)
            white += CountNear(shot, {10, y - 1, 100, y + 1}, 0xFFFFFF, 0x30);
        return white;
    };
    ASSERT_GT(whiteUnderLines(*frame), 0);
    for (const bool ruler : {true, false}) {
        int white = 0;
        for (int y = 102; y < 200; y += 6) {
            if (ruler)
                window.settings.SetRulerDrag(1, {0, y}, {150, y});
            else
                window.settings.SetRouteDrag(1, {0, y}, {150, y + 200});
            frame = window.Frame();
            white += CountNear(*frame, {10, y - 1, 100, y + 1}, 0xFFFFFF, 0x30);
        }
        window.settings.SetRulerDrag(0, {0, 0}, {0, 0});
        window.settings.SetRouteDrag(0, {0, 0}, {0, 0});
        EXPECT_EQ(white, 0) << (ruler ? "ruler" : "route rectangle");
    }
}

TEST_F(InstrumentOverlay, ScaleBarFromZoomLevelFourAlsoWithoutAReceiver)
{
    MovingMapPrefs().SetShowMapScale(1);
    const RECT bar{kInstrumentOverlayWidth / 2 - 125, kInstrumentOverlayHeight - 80, kInstrumentOverlayWidth / 2 + 125,
                   kInstrumentOverlayHeight - 40};
    for (const int level : {3, 5}) {
        SOverlayWindow window(level);
        auto frame = window.Frame();
        ASSERT_NE(frame, nullptr);
        if (level < 4)
            EXPECT_EQ(CountNear(*frame, bar, kTagRed, 0x20) + CountNear(*frame, bar, 0xFFFFFF), 0);
        else
            EXPECT_GT(CountNear(*frame, bar, 0xFFFFFF), 200) << "the white bar, its ticks and labels";
    }
}

}  // namespace

/*
 * Taps rows of the vector map menu by number and checks what each one changes and which effect it
 * reports. A tap goes to ApplyVectorLayerRow, which alters the fixture's display settings or its
 * level's layers in place and answers with rebuild, repaint, zoom or nothing. The state lasts
 * through a test, so later taps build on earlier ones and their order matters.
 */
#include "DisplayMapPrefs.h"
#include "MapPrefs.h"
#include "VectorLayerRows.h"
#include "XMMapPrefs.h"

#include <gtest/gtest.h>

namespace {

constexpr int kLowAirways = 21;
constexpr int kHighAirways = 22;

class VectorLayerRowsTest : public ::testing::Test {
protected:
    SLayerRowEffect Tap(int value) { return ApplyVectorLayerRow(value, display, level); }

    CDisplayMapPrefs display{nullptr};
    SMapLevelLayers level;
};

}  // namespace

TEST_F(VectorLayerRowsTest, EachAirwayRowSwitchesItsOwnKind)
{
    // The type matters only while airways are on: 0 shows both kinds, 1 high only and 2 low only.
    level.airways = 1;
    level.airwaysType = 0;   // both shown
    const int highOnly = 1;
    // Each tap flips the low airways and leaves the high ones alone, so the type goes from 0 to 1,
    // back to 0 and to 1 again.
    for (int expected : {highOnly, 0, highOnly}) {
        EXPECT_EQ(Tap(kLowAirways), SLayerRowEffect{SLayerRowEffect::kRebuild});
        EXPECT_EQ(level.airways, 1);
        EXPECT_EQ(level.airwaysType, expected);
    }
    // Low airways switched off while only they show: none are left.
    level.airwaysType = 2;
    Tap(kLowAirways);
    EXPECT_EQ(level.airways, 0);

    // Switching one kind on from none must show that kind alone, so the type is 1 and not 0.
    Tap(kHighAirways);
    EXPECT_EQ(level.airways, 1);
    EXPECT_EQ(level.airwaysType, highOnly);
}

TEST_F(VectorLayerRowsTest, AirspaceRowsSwitchEveryKindOnOrOff)
{
    level.airspace = 0;
    Tap(24);
    EXPECT_EQ(level.airspace, 127);
    // 5 is a partial choice (4 + 1). A tap on any value but 0 clears it instead of filling in the
    // missing kinds; only from 0 does it set all seven bits, 127.
    level.airspace = 5;
    Tap(24);
    EXPECT_EQ(level.airspace, 0);
    level.terminalSpace = 0;
    Tap(25);
    EXPECT_EQ(level.terminalSpace, 15);
    Tap(25);
    EXPECT_EQ(level.terminalSpace, 0);
}

TEST_F(VectorLayerRowsTest, BackgroundLayersAndScaleRows)
{
    // The background numbers do not follow the row order (61 gives 2 but 63 gives 1), so each pair
    // is listed.
    const std::pair<int, int> backgrounds[] = {{60, 0}, {61, 2}, {63, 1}, {64, 8}, {66, 10}, {69, 13}, {70, 5}};
    for (const auto& [row, background] : backgrounds) {
        EXPECT_EQ(Tap(row).kind, SLayerRowEffect::kRebuild);
        EXPECT_EQ(display.GetBackground(), background) << row;
    }
    level.vorLabel = 0;
    Tap(14);
    EXPECT_EQ(level.vorLabel, 1);
    Tap(14);
    EXPECT_EQ(level.vorLabel, 0);
    // The starting value is read first because only the change matters, not which way the default
    // is set.
    const int vectorOnBackground = display.GetVectorOnBackground();
    Tap(180);
    EXPECT_NE(display.GetVectorOnBackground(), vectorOnBackground);

    // The zoom level is the row less 29: row 30 gives 1 and row 41 gives 12. Row 42 would be level
    // 13 and does nothing.
    EXPECT_EQ(Tap(30), (SLayerRowEffect{SLayerRowEffect::kZoom, 1}));
    EXPECT_EQ(Tap(41), (SLayerRowEffect{SLayerRowEffect::kZoom, 12}));
    EXPECT_EQ(Tap(42).kind, SLayerRowEffect::kNothing);
    EXPECT_EQ(Tap(170).kind, SLayerRowEffect::kNothing) << "the details list is the page's";
}

// The weather rows switch what is drawn over the built picture: a repaint.
TEST_F(VectorLayerRowsTest, WeatherRowsSwitchTheirLayerAndTheAnalysisPeriod)
{
    // This refers to the display's own weather settings, so it sees each tap at once.
    CXMMapPrefs& weather = *display.GetXMMapPrefs();
    const std::pair<int, int> layers[] = {{102, CXMMapPrefs::kRadar}, {105, CXMMapPrefs::kMetar},
                                          {110, CXMMapPrefs::kTfr}, {112, CXMMapPrefs::kAirep}};
    for (const auto& [row, product] : layers) {
        EXPECT_EQ(Tap(row).kind, SLayerRowEffect::kRepaint);
        EXPECT_EQ(weather.GetValue(product), 1) << row;
        Tap(row);
        EXPECT_EQ(weather.GetValue(product), 0) << row;
    }
    EXPECT_EQ(Tap(143).kind, SLayerRowEffect::kRepaint);
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kSurfaceAnalysis), 1);
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kSurfaceAnalysisHour), 2) << "24 Hour";
    // The off row clears the switch alone, so the period chosen by row 143 is still there when the
    // analysis is switched on again.
    Tap(140);
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kSurfaceAnalysis), 0);
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kSurfaceAnalysisHour), 2) << "the period is kept";
}

TEST_F(VectorLayerRowsTest, WindAndSatelliteRowsSetTheirSwitchAndLevel)
{
    CXMMapPrefs& weather = *display.GetXMMapPrefs();
    struct SCase {
        int row;
        int winds;
        int windFt;
        int satellite;
        int satelliteFt;
    };
    // Applied in order: an off row keeps the level chosen before it.
    for (const SCase& c : {SCase{121, 1, 0, 0, 0}, {126, 1, 15000, 0, 0}, {135, 1, 42000, 0, 0},
                           {120, 0, 42000, 0, 0}, {152, 0, 42000, 1, 10000}, {158, 0, 42000, 1, 40000},
                           {151, 0, 42000, 1, 0}, {155, 0, 42000, 1, 25000}, {150, 0, 42000, 0, 25000}}) {
        EXPECT_EQ(Tap(c.row).kind, SLayerRowEffect::kRepaint) << c.row;
        EXPECT_EQ(weather.GetValue(CXMMapPrefs::kWinds), c.winds) << c.row;
        EXPECT_EQ(weather.GetWindLevelFt(), c.windFt) << c.row;
        EXPECT_EQ(weather.GetValue(CXMMapPrefs::kCloudTops), c.satellite) << c.row;
        EXPECT_EQ(weather.GetCloudTopsFt(), c.satelliteFt) << c.row;
    }
    EXPECT_EQ(Tap(136).kind, SLayerRowEffect::kNothing) << "past the last wind row";
    EXPECT_EQ(Tap(159).kind, SLayerRowEffect::kNothing) << "past the last satellite row";
}

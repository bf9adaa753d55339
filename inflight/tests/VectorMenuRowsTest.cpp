/*
 * Checks the rows of the vector map menu: which are listed, which are checked and which are
 * enabled. Rows builds the flat list, where an option points to its heading by index, while
 * IsChecked and IsEnabled take only a row's number and a state made of pointers to the layers,
 * weather settings and product store. Because the state points to these objects, a test can change
 * one and ask again without building a new state.
 */
#include "MapPrefs.h"
#include "VectorMenuRows.h"
#include "XMCurrent.h"
#include "XMMapPrefs.h"
#include "XMProductType1.h"
#include "XMProductType27.h"
#include "XMProductType37.h"
#include "XMProductType5.h"
#include "XMProductType9.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool HasRow(const std::vector<SVectorMenuRow>& rows, const std::string& text)
{
    return std::any_of(rows.begin(), rows.end(), [&](const SVectorMenuRow& row) { return row.text == text; });
}

}  // namespace

TEST(VectorMenuRows, HeadingsHoldTheirOptionsAndThePortableLayoutDropsSomeCharts)
{
    const std::vector<SVectorMenuRow> rows = vectormenu::Rows(12, false);
    // Stops the test if the first row is no heading, since the parent index 0 checked below refers
    // to it.
    ASSERT_TRUE(rows.front().heading);
    EXPECT_EQ(rows.front().text, "Background");
    EXPECT_EQ(rows[1].text, "None");
    EXPECT_EQ(rows[1].parent, 0);
    // The 12 passed in is the number of map scales: the last row is "Level 12", with number 41.
    EXPECT_EQ(rows.back().text, "Level 12");
    EXPECT_EQ(rows.back().data, 41);
    for (const char* chart : {"WAC", "TAC", "High Enroute", "Landsat"}) {
        EXPECT_TRUE(HasRow(rows, chart)) << chart;
        EXPECT_FALSE(HasRow(vectormenu::Rows(12, true), chart)) << chart;
    }
}

TEST(VectorMenuRows, ChecksFollowTheLayersAndTheWeatherSwitches)
{
    SMapLevelLayers layers;
    layers.airports = 1;
    layers.airspace = 4;
    layers.airways = 1;
    // Type 0 means both kinds, so rows 21 and 22 are both checked.
    layers.airwaysType = 0;
    CXMMapPrefs weather;
    weather.SetValue(CXMMapPrefs::kTaf, 1);
    weather.SetValue(CXMMapPrefs::kSurfaceAnalysis, 1);
    weather.SetValue(CXMMapPrefs::kSurfaceAnalysisHour, 2);
    SVectorMenuState state;
    state.layers = &layers;
    state.weather = &weather;
    state.zoomLevel = 3;

    struct SCase {
        int data;
        bool checked;
    };
    // Any airspace bit checks row 24, here 4. Analysis period 2 checks row 143 and leaves 140, the
    // off row, unchecked. Zoom level 3 checks row 32, which is 29 + 3.
    for (const SCase& c : {SCase{11, true}, {12, false}, {24, true}, {25, false}, {21, true}, {22, true},
                           {106, true}, {102, false}, {140, false}, {143, true}, {141, false}, {32, true},
                           {31, false}, {60, true}, {170, false}}) {
        EXPECT_EQ(vectormenu::IsChecked(c.data, state), c.checked) << c.data;
    }
    // The type still says both kinds, so the airways switch has to be looked at before it.
    layers.airways = 0;
    EXPECT_FALSE(vectormenu::IsChecked(21, state)) << "airways off: neither kind";
    EXPECT_FALSE(vectormenu::IsChecked(22, state));
}

TEST(VectorMenuRows, WindAndSatelliteHeadingsListTheirLevels)
{
    const std::vector<SVectorMenuRow> rows = vectormenu::Rows(12, true);
    // Searches by number, because headings and the layout shift the positions. A number that is
    // not listed gives the end of the list.
    const auto find = [&](int data) {
        return std::find_if(rows.begin(), rows.end(), [&](const SVectorMenuRow& row) { return row.data == data; });
    };
    struct SCase {
        int data;
        const char* text;
        const char* heading;
    };
    for (const SCase& c : {SCase{120, "Winds Off", "Wind"}, {121, "Surface", "Wind"}, {122, "3000", "Wind"},
                           {135, "42000", "Wind"}, {150, "Sat Off", "Satellite Visible"},
                           {151, "All", "Satellite Visible"}, {152, "10000", "Satellite Visible"},
                           {158, "40000", "Satellite Visible"}}) {
        const auto row = find(c.data);
        // Must stop the test here, since the end of the list may not be dereferenced below.
        ASSERT_NE(row, rows.end()) << c.data;
        EXPECT_EQ(row->text, c.text);
        EXPECT_EQ(rows[static_cast<std::size_t>(row->parent)].text, c.heading) << c.data;
    }
    EXPECT_EQ(find(136), rows.end());
    EXPECT_EQ(find(159), rows.end());
    // Both positions are in the same list, so comparing them compares the order on the menu.
    EXPECT_LT(find(135), find(140)) << "Wind comes before Surface Analysis";
    EXPECT_LT(find(158), find(30)) << "and Satellite Visible before Map Scale";
}

TEST(VectorMenuRows, WindAndSatelliteChecksFollowTheSwitchAndLevel)
{
    CXMMapPrefs weather;
    SVectorMenuState state;
    state.weather = &weather;
    // The levels are set while both switches are still off, to show that the off rows win over a
    // stored level.
    weather.SetWindLevelFt(15000);
    weather.SetCloudTopsFt(0);
    EXPECT_TRUE(vectormenu::IsChecked(120, state)) << "winds off";
    EXPECT_FALSE(vectormenu::IsChecked(126, state)) << "a level is not checked while off";
    EXPECT_TRUE(vectormenu::IsChecked(150, state)) << "satellite off";
    EXPECT_FALSE(vectormenu::IsChecked(151, state));

    // The same levels now count: 15000 feet checks row 126, and 0 checks row 151, the satellite
    // row for all levels.
    weather.SetValue(CXMMapPrefs::kWinds, 1);
    weather.SetValue(CXMMapPrefs::kCloudTops, 1);
    struct SCase {
        int data;
        bool checked;
    };
    for (const SCase& c : {SCase{120, false}, {121, false}, {126, true}, {127, false}, {150, false}, {151, true},
                           {152, false}}) {
        EXPECT_EQ(vectormenu::IsChecked(c.data, state), c.checked) << c.data;
    }
    weather.SetCloudTopsFt(25000);
    EXPECT_TRUE(vectormenu::IsChecked(155, state));
    EXPECT_FALSE(vectormenu::IsChecked(151, state));
}

TEST(VectorMenuRows, WeatherRowsAreEnabledOnlyWhileTheStoreHoldsTheirProduct)
{
    CXMCurrent store;
    // The products carry no data, because having the product in the store is enough to enable a
    // row.
    store.StoreProduct(1510, new CXMProductType1(nullptr, 0));   // radar mosaic
    store.StoreProduct(1513, new CXMProductType5(nullptr, 0));   // METARs
    store.StoreProduct(1523, new CXMProductType27(nullptr, 0));  // AIRMETs
    store.StoreProduct(1530, new CXMProductType37(nullptr, 0));  // surface analysis
    store.StoreProduct(1517, new CXMProductType9(nullptr, 0));   // surface winds only
    SVectorMenuState state;
    state.background = 3;
    state.store = &store;

    struct SCase {
        int data;
        bool enabled;
    };
    // Only surface winds are held, so 121 is enabled and the higher levels are not. The satellite
    // off row 150 stays enabled although no satellite product is stored, and rows outside the
    // weather do not depend on the store.
    for (const SCase& c : {SCase{102, true}, {103, false}, {104, false}, {105, true}, {106, false}, {107, false},
                           {108, true}, {109, false}, {110, false}, {111, false}, {112, false},
                           {120, true}, {121, true}, {122, false}, {135, false},
                           {140, true}, {141, true}, {145, true},
                           {150, true}, {151, false}, {158, false},
                           {11, true}, {60, true}, {170, true}, {32, true}, {180, false}}) {
        // Comparing with an optional keeps "disabled" apart from "no answer", which would both
        // look false as a plain bool.
        EXPECT_EQ(vectormenu::IsEnabled(c.data, state), std::optional<bool>(c.enabled)) << c.data;
    }

    // Without a store a weather row gets no answer at all, while the off row 150 and the airport
    // row 11 are still enabled.
    state.store = nullptr;
    EXPECT_EQ(vectormenu::IsEnabled(103, state), std::nullopt) << "reception off: the row keeps its state";
    EXPECT_EQ(vectormenu::IsEnabled(150, state), std::optional<bool>(true));
    EXPECT_EQ(vectormenu::IsEnabled(11, state), std::optional<bool>(true));
}

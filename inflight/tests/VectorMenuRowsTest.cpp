#include "MapPrefs.h"
#include "VectorMenuRows.h"
#include "XMMapPrefs.h"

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
    ASSERT_TRUE(rows.front().heading);
    EXPECT_EQ(rows.front().text, "Background");
    EXPECT_EQ(rows[1].text, "None");
    EXPECT_EQ(rows[1].parent, 0);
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
    for (const SCase& c : {SCase{11, true}, {12, false}, {24, true}, {25, false}, {21, true}, {22, true},
                           {106, true}, {102, false}, {140, false}, {143, true}, {141, false}, {32, true},
                           {31, false}, {60, true}, {170, false}}) {
        EXPECT_EQ(vectormenu::IsChecked(c.data, state), c.checked) << c.data;
    }
    layers.airways = 0;
    EXPECT_FALSE(vectormenu::IsChecked(21, state)) << "airways off: neither kind";
    EXPECT_FALSE(vectormenu::IsChecked(22, state));
}

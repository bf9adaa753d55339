/*
 * Turns the command value of a chosen menu row into a change of the map's settings and tells the
 * caller what to do about it. ApplyVectorLayerRow tries the value against one group of rows after
 * another and returns at the first that fits. Background and weather choices go into the display
 * settings, navigation layers into the level passed in. A scale row changes no setting here: its
 * zoom level travels back in the effect for the caller to carry out.
 */
#include "VectorLayerRows.h"

#include "DisplayMapPrefs.h"
#include "MapPrefs.h"
#include "VectorMenuRows.h"
#include "XMMapPrefs.h"

#include <iterator>

namespace {

// The table below is indexed by the row less this number, so its order must follow the menu's
// rows: row 63, "Terrain", takes entry 3 and sets background 1.
constexpr int kFirstBackgroundRow = 60;
// "None", "Light", "Brown", "Terrain", "Sectional", "WAC", "TAC",
// "Low Enroute", "High Enroute", "Landsat", "TAWS".
constexpr int kLayerBackgrounds[] = {0, 2, 3, 1, 8, 9, 10, 11, 12, 13, 5};
// The row numbers from here on repeat those of the menu in VectorMenuRows (180 is kVectorOnRaster
// there), so a change has to be made in both places.
constexpr int kVectorOnBackgroundRow = 180;
constexpr int kLowAirwaysRow = 21;
constexpr int kHighAirwaysRow = 22;
constexpr int kAirspaceRow = 24;
constexpr int kTerminalSpaceRow = 25;
constexpr int kAllAirspace = 127;
constexpr int kAllTerminalSpace = 15;
constexpr int kFirstScaleRow = 30;
constexpr int kLastScaleRow = 41;

// The on/off layer of a navigation row, null for other rows.
int* NavLayer(int value, SMapLevelLayers& level)
{
    switch (value) {
    case 11: return &level.airports;
    case 12: return &level.aptLabel;
    case 13: return &level.vors;
    case 14: return &level.vorLabel;
    case 15: return &level.ndbs;
    case 16: return &level.ndbLabel;
    case 17: return &level.wpts;
    case 18: return &level.wptLabel;
    case 19: return &level.obstructions;
    case 20: return &level.obsLabel;
    case 23: return &level.airwaysLabel;
    default: return nullptr;
    }
}

// Each airway row switches its own kind on or off: type 0 shows both
// kinds, 1 the high airways only, 2 the low ones only.
void ToggleAirways(int typeWithoutOwn, int typeOnlyOwn, SMapLevelLayers& level)
{
    // Traced for the low row, called with (1, 2): off becomes low only, both becomes high only,
    // high only becomes both, and low only becomes off. The type is left as it was when the layer
    // goes off.
    if (level.airways != 1) {
        level.airways = 1;
        level.airwaysType = typeOnlyOwn;
    } else if (level.airwaysType == 0) {
        level.airwaysType = typeWithoutOwn;
    } else if (level.airwaysType == typeWithoutOwn) {
        level.airwaysType = 0;
    } else {
        level.airways = 0;
    }
}

// A weather switch with a level beside it: the heading's first row switches
// it off and keeps the level, the others switch it on at their level.
struct SLevelRows {
    int offRow;
    int lastRow;
    int position;
    void (*setLevel)(CXMMapPrefs& weather, int row);
};

const SLevelRows kLevelRows[] = {
    {vectormenu::kWindsOff, vectormenu::kLastWindLevel, CXMMapPrefs::kWinds,
     [](CXMMapPrefs& weather, int row) { weather.SetWindLevelFt(vectormenu::WindLevelFt(row)); }},
    {vectormenu::kAnalysisOff, vectormenu::kLastAnalysis, CXMMapPrefs::kSurfaceAnalysis,
     [](CXMMapPrefs& weather, int row) {
         weather.SetValue(CXMMapPrefs::kSurfaceAnalysisHour, row - vectormenu::kFirstAnalysis);
     }},
    {vectormenu::kSatelliteOff, vectormenu::kLastSatelliteLevel, CXMMapPrefs::kCloudTops,
     [](CXMMapPrefs& weather, int row) { weather.SetCloudTopsFt(vectormenu::SatelliteLevelFt(row)); }},
};

}  // namespace

SLayerRowEffect ApplyVectorLayerRow(int value, CDisplayMapPrefs& display, SMapLevelLayers& level)
{
    constexpr SLayerRowEffect kRebuild{SLayerRowEffect::kRebuild};
    const int background = value - kFirstBackgroundRow;
    if (background >= 0 && background < static_cast<int>(std::size(kLayerBackgrounds))) {
        display.SetBackground(kLayerBackgrounds[background]);
        return kRebuild;
    }
    // Row 30 asks for level 1 and row 41 for level 12.
    if (value >= kFirstScaleRow && value <= kLastScaleRow)
        return {SLayerRowEffect::kZoom, value - kFirstScaleRow + 1};
    CXMMapPrefs& weather = *display.GetXMMapPrefs();
    if (const int product = vectormenu::WeatherSwitch(value)) {
        weather.SetValue(product, weather.GetValue(product) == 1 ? 0 : 1);
        return {SLayerRowEffect::kRepaint};
    }
    // Row 124 sets the winds switch to 1 and the level to (124 - 121) * 3000 = 9000 ft; row 120
    // just sets the switch to 0.
    for (const SLevelRows& rows : kLevelRows) {
        if (value >= rows.offRow && value <= rows.lastRow) {
            const bool on = value != rows.offRow;
            weather.SetValue(rows.position, on ? 1 : 0);
            if (on)
                rows.setLevel(weather, value);
            return {SLayerRowEffect::kRepaint};
        }
    }
    if (int* layer = NavLayer(value, level)) {
        *layer = *layer ? 0 : 1;
        return kRebuild;
    }
    switch (value) {
    case kVectorOnBackgroundRow:
        display.SetVectorOnBackground(display.GetVectorOnBackground() ? 0 : 1);
        return kRebuild;
    case kLowAirwaysRow:
        ToggleAirways(1, 2, level);
        return kRebuild;
    case kHighAirwaysRow:
        ToggleAirways(2, 1, level);
        return kRebuild;
    case kAirspaceRow:
        // A value above 0 counts as on. Switching on again writes the full 127, so a partial value
        // held before is not restored.
        level.airspace = level.airspace > 0 ? 0 : kAllAirspace;
        return kRebuild;
    case kTerminalSpaceRow:
        level.terminalSpace = level.terminalSpace > 0 ? 0 : kAllTerminalSpace;
        return kRebuild;
    default:
        return {};
    }
}

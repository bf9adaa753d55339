/*
 * Builds the option menu of the vector map page and answers, for one row's command value, whether
 * it is checked and whether it can be chosen. Rows lays the menu out as a flat list in which
 * options point to their heading by index. IsChecked compares a value with the caller's snapshot
 * of the settings, and IsEnabled asks the weather store for the product behind the row. The value
 * is the one link between the three, so the numbers in the tables, the ranges and the row lists
 * must agree.
 */
#include "VectorMenuRows.h"

#include "MapPrefs.h"
#include "XMCurrent.h"
#include "XMMapPrefs.h"
#include "XMProductKinds.h"

#include <string>
#include <utility>

namespace vectormenu {

namespace {

struct SOption {
    const char* text;
    int data;
    bool portable;   // shown in the portable layout too
};

struct SBackground {
    int data;
    int code;
};

// data -> background code
constexpr SBackground kMenuBackgrounds[] = {{60, 0}, {61, 2}, {62, 3}, {63, 1}, {64, 8}, {65, 9},
                                        {66, 10}, {67, 11}, {68, 12}, {69, 13}, {70, 5}};

// data -> satellite-weather switch
constexpr std::pair<int, int> kWeatherLayers[] = {
    {102, CXMMapPrefs::kRadar},   {103, CXMMapPrefs::kRadarCoverage}, {104, CXMMapPrefs::kStormCell},
    {105, CXMMapPrefs::kMetar},   {106, CXMMapPrefs::kTaf},           {107, CXMMapPrefs::kLightning},
    {108, CXMMapPrefs::kAirmet},  {109, CXMMapPrefs::kSigmet},        {110, CXMMapPrefs::kTfr},
    {111, CXMMapPrefs::kPirep},   {112, CXMMapPrefs::kAirep},
};

constexpr int kWindStepFt = 3000;
constexpr int kLowestSatelliteFt = 10000;
constexpr int kSatelliteStepFt = 5000;

constexpr int kLowAirways = 21;
constexpr int kHighAirways = 22;

void AddHeading(std::vector<SVectorMenuRow>& rows, const char* text, std::initializer_list<SOption> options,
                bool portable)
{
    // Taken before the push, so it is the index the heading is about to get, and the options store
    // it as their parent. Inserting rows further up afterwards would break these links.
    const int heading = static_cast<int>(rows.size());
    rows.push_back({text, 0, true, -1});
    for (const SOption& option : options) {
        // The full layout takes all options; the portable one keeps those flagged for it, so WAC,
        // TAC, High Enroute and Landsat drop out.
        if (option.portable || !portable)
            rows.push_back({option.text, option.data, false, heading});
    }
}

// A heading whose first option is written out and whose others are the
// altitudes in feet their rows stand for.
void AddAltitudeHeading(std::vector<SVectorMenuRow>& rows, const char* text, int offData, const char* offText,
                        int firstData, const char* firstText, int lastData, int (*feet)(int))
{
    const int heading = static_cast<int>(rows.size());
    rows.push_back({text, 0, true, -1});
    rows.push_back({offText, offData, false, heading});
    rows.push_back({firstText, firstData, false, heading});
    // The first two options have fixed words, so the numbers begin one past firstData: for the
    // wind, 122 reads "3000" and 135 reads "42000".
    for (int data = firstData + 1; data <= lastData; ++data)
        rows.push_back({std::to_string(feet(data)), data, false, heading});
}

// A switch with a level beside it, for a row of its heading: the off row
// while the switch is off, a level row while it is on at that level.
bool LevelChecked(int data, int offData, bool switchOn, int level, int (*levelOf)(int))
{
    // With the winds on at 9000 ft, row 124 is checked and row 120 is not. With them off, row 120
    // is checked and no level row is, although the level is still stored.
    return data == offData ? !switchOn : switchOn && level == levelOf(data);
}

int LayerSwitch(int data, const SMapLevelLayers& layers)
{
    switch (data) {
    case 11: return layers.airports;
    case 12: return layers.aptLabel;
    case 13: return layers.vors;
    case 14: return layers.vorLabel;
    case 15: return layers.ndbs;
    case 16: return layers.ndbLabel;
    case 17: return layers.wpts;
    case 18: return layers.wptLabel;
    case 19: return layers.obstructions;
    case 20: return layers.obsLabel;
    case 23: return layers.airwaysLabel;
    // Airspace and terminal space hold a number rather than 0 or 1, so anything above 0 counts as
    // shown, the same test ApplyVectorLayerRow uses to toggle them.
    case 24: return layers.airspace > 0;
    case 25: return layers.terminalSpace > 0;
    default: return 0;
    }
}

// data -> the type of the satellite-weather product the row draws
constexpr std::pair<int, int> kDrawnProducts[] = {
    {102, 1},  {103, 4},  {104, 2},  {105, 5},  {106, 42}, {107, 6},
    {108, 27}, {109, 28}, {110, 35}, {111, 70}, {112, 71},
};
constexpr int kWindsProduct = 9;
constexpr int kSurfaceAnalysisProduct = 37;
constexpr int kSatelliteMosaicProduct = 50;

// 0 for the rows that draw no product.
int DrawnProduct(int data)
{
    for (const auto& [row, product] : kDrawnProducts) {
        if (row == data)
            return product;
    }
    // The ranges start at the first level, not at the off row, so "Winds Off" yields 0 here and
    // does not depend on the store.
    if (data >= kFirstWindLevel && data <= kLastWindLevel)
        return kWindsProduct;
    if (data >= kFirstAnalysis && data <= kLastAnalysis)
        return kSurfaceAnalysisProduct;
    if (data >= kFirstSatelliteLevel && data <= kLastSatelliteLevel)
        return kSatelliteMosaicProduct;
    return 0;
}

// The winds are held one product a level.
bool ProductHeld(int data, int product, const CXMCurrent& store)
{
    // Since the lookup goes by altitude, one wind row can be available while its neighbour is not.
    if (product == kWindsProduct)
        return store.GetWindsAtAltitude(WindLevelFt(data)) != nullptr;
    // The store is asked by code while the table gives a type, so the type is translated first. A
    // type without a known kind counts as not held.
    const SXMProductKind* kind = FindXMKindByType(product);
    return kind && store.GetProduct(kind->code) != nullptr;
}

bool AirwaysChecked(int data, const SMapLevelLayers& layers)
{
    if (!layers.airways)
        return false;
    // Type 0 checks both airway rows, 2 the low row alone and 1 the high row alone, the coding
    // that ToggleAirways writes.
    const int wanted = data == kLowAirways ? 2 : 1;
    return layers.airwaysType == 0 || layers.airwaysType == wanted;
}

}  // namespace

int WeatherSwitch(int data)
{
    // Callers use the result directly as a condition, so a switch whose position were 0 could not
    // be listed in the table.
    for (const auto& [row, product] : kWeatherLayers) {
        if (row == data)
            return product;
    }
    return 0;
}

int WindLevelFt(int data)
{
    // Row 121 gives 0 and row 124 gives 3 * 3000 = 9000.
    return (data - kFirstWindLevel) * kWindStepFt;
}

int SatelliteLevelFt(int data)
{
    // The steps begin one row after "All", hence the extra minus one: 152 gives 10000 and 158
    // gives 10000 + 6 * 5000 = 40000.
    return data == kFirstSatelliteLevel ? 0 : kLowestSatelliteFt + (data - kFirstSatelliteLevel - 1) * kSatelliteStepFt;
}

std::vector<SVectorMenuRow> Rows(int zoomLevels, bool portable)
{
    std::vector<SVectorMenuRow> rows;
    AddHeading(rows, "Background",
               {{"None", 60, true}, {"Light", 61, true}, {"Brown", 62, true}, {"Terrain", 63, true},
                {"Sectional", 64, true}, {"WAC", 65, false}, {"TAC", 66, false}, {"Low Enroute", 67, true},
                {"High Enroute", 68, false}, {"Landsat", 69, false}, {"TAWS", 70, true}},
               portable);
    AddHeading(rows, "Nav Layers",
               {{"Vector on Raster", kVectorOnRaster, true}, {"Airports", 11, true}, {"Apt Labels", 12, true},
                {"VOR", 13, true}, {"VOR Labels", 14, true}, {"NDBs", 15, true}, {"NDB Labels", 16, true},
                {"Intersections", 17, true}, {"Int Labels", 18, true}, {"Obstructions", 19, true},
                {"Obs Labels", 20, true}, {"Low Airways", kLowAirways, true}, {"High Airways", kHighAirways, true},
                {"Awy labels", 23, true}, {"Airspace", 24, true}, {"Terminal Space", 25, true}},
               portable);
    // A top-level row that is an option and not a heading, so a parent of -1 alone does not mark a
    // heading.
    rows.push_back({"Details", kDetails, false, -1});
    AddHeading(rows, "Weather Layers",
               {{"Radar", 102, true}, {"Radar Coverage", 103, true}, {"SCIT", 104, true}, {"METAR", 105, true},
                {"TAF", 106, true}, {"Lightning", 107, true}, {"AIRMETS", 108, true}, {"SIGMETS", 109, true},
                {"TFR", 110, true}, {"PIREPS", 111, true}, {"AIREPS", 112, true}},
               portable);
    AddAltitudeHeading(rows, "Wind", kWindsOff, "Winds Off", kFirstWindLevel, "Surface", kLastWindLevel, WindLevelFt);
    AddHeading(rows, "Surface Analysis",
               {{"Analysis Off", kAnalysisOff, true}, {"Current", 141, true}, {"12 Hour", 142, true},
                {"24 Hour", 143, true}, {"36 Hour", 144, true}, {"48 Hour", 145, true}},
               portable);
    AddAltitudeHeading(rows, "Satellite Visible", kSatelliteOff, "Sat Off", kFirstSatelliteLevel, "All",
                       kLastSatelliteLevel, SatelliteLevelFt);
    const int scale = static_cast<int>(rows.size());
    rows.push_back({"Map Scale", 0, true, -1});
    // Level 1 carries 30 and level 12 carries 41. With no zoom levels the heading stands alone.
    for (int level = 1; level <= zoomLevels; ++level)
        rows.push_back({"Level " + std::to_string(level), kFirstZoomLevel + level - 1, false, scale});
    return rows;
}

bool IsChecked(int data, const SVectorMenuState& state)
{
    for (const SBackground& background : kMenuBackgrounds) {
        if (background.data == data)
            return state.background == background.code;
    }
    if (data == kVectorOnRaster)
        return state.vectorOnBackground == 1;
    if (data == kDetails)
        return state.details == 1;
    // Covers twelve levels, rows 30 to 41, the same span that ApplyVectorLayerRow accepts.
    if (data >= kFirstZoomLevel && data < kFirstZoomLevel + 12)
        return state.zoomLevel == data - kFirstZoomLevel + 1;
    // Without weather settings, these rows fall through to the layer tests below, which know none
    // of their numbers, and come out unchecked.
    if (state.weather) {
        if (const int product = WeatherSwitch(data))
            return state.weather->GetValue(product) == 1;
        const CXMMapPrefs& weather = *state.weather;
        if (data >= kWindsOff && data <= kLastWindLevel)
            return LevelChecked(data, kWindsOff, weather.GetValue(CXMMapPrefs::kWinds) != 0, weather.GetWindLevelFt(), WindLevelFt);
        if (data >= kSatelliteOff && data <= kLastSatelliteLevel)
            return LevelChecked(data, kSatelliteOff, weather.GetValue(CXMMapPrefs::kCloudTops) != 0, weather.GetCloudTopsFt(),
                                SatelliteLevelFt);
        if (data >= kAnalysisOff && data <= kLastAnalysis)
            return LevelChecked(data, kAnalysisOff, weather.GetValue(CXMMapPrefs::kSurfaceAnalysis) != 0,
                                weather.GetValue(CXMMapPrefs::kSurfaceAnalysisHour),
                                [](int row) { return row - kFirstAnalysis; });
    }
    if (!state.layers)
        return false;
    if (data == kLowAirways || data == kHighAirways)
        return AirwaysChecked(data, *state.layers);
    return LayerSwitch(data, *state.layers) != 0;
}

std::optional<bool> IsEnabled(int data, const SVectorMenuState& state)
{
    // Codes 8 to 12 are Sectional, WAC, TAC and the two enroute charts in kMenuBackgrounds.
    // Landsat (13) and TAWS (5) lie outside the range and leave the row disabled.
    if (data == kVectorOnRaster)
        return state.background >= 8 && state.background <= 12;
    const int product = DrawnProduct(data);
    if (!product)
        return true;
    // Comes after the product test, so rows that draw no product stay enabled even when there is
    // no store.
    if (!state.store)
        return std::nullopt;
    return ProductHeld(data, product, *state.store);
}

}  // namespace vectormenu

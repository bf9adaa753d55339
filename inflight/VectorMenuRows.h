#pragma once
// The option menu of a vector map page: its rows (headings with their
// options, each option carrying the command the page acts on) and which
// options the map's current settings check. Reading the settings never
// changes them.

#include <optional>
#include <string>
#include <vector>

class CXMCurrent;
class CXMMapPrefs;
struct SMapLevelLayers;

struct SVectorMenuRow {
    std::string text;
    int data = 0;          // the page's command; 0 for a heading
    bool heading = false;
    int parent = -1;       // the row index of the heading above; -1 top level
};

// What the checks are read from; layers and weather may be null.
struct SVectorMenuState {
    int background = 0;
    int vectorOnBackground = 0;
    const SMapLevelLayers* layers = nullptr;
    const CXMMapPrefs* weather = nullptr;
    int zoomLevel = 1;
    int details = 0;
    // The satellite-weather store, locked by the caller; null while
    // reception is off.
    const CXMCurrent* store = nullptr;
};

namespace vectormenu {

constexpr int kVectorOnRaster = 180;
constexpr int kDetails = 170;
constexpr int kFirstZoomLevel = 30;
constexpr int kAnalysisOff = 140;
constexpr int kFirstAnalysis = 141;
constexpr int kLastAnalysis = 145;
constexpr int kWindsOff = 120;
constexpr int kFirstWindLevel = 121;   // "Surface"
constexpr int kLastWindLevel = 135;    // "42000"
constexpr int kSatelliteOff = 150;
constexpr int kFirstSatelliteLevel = 151;   // "All"
constexpr int kLastSatelliteLevel = 158;    // "40000"

// The satellite-weather switch (a CXMMapPrefs position) a weather layer row
// turns on and off; 0 for any other row.
int WeatherSwitch(int data);

// The winds-aloft level of a wind row in feet (0 the surface), the lowest
// cloud top of a satellite row (0 every cloud); the rows are not checked.
int WindLevelFt(int data);
int SatelliteLevelFt(int data);

// The rows in display order, one "Level n" per zoom level; the portable
// layout leaves out the charts it does not carry.
std::vector<SVectorMenuRow> Rows(int zoomLevels, bool portable);
bool IsChecked(int data, const SVectorMenuState& state);
// "Vector on Raster" only over a chart background; a weather row only while
// the store holds the product it draws (its "Off" row always). Without a
// store a weather row keeps the state it has: nullopt.
std::optional<bool> IsEnabled(int data, const SVectorMenuState& state);

}  // namespace vectormenu

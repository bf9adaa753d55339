/*
 * Translates between tile type numbers, the names in the page layout file and the texts on screen,
 * all from one constant table indexed by type. FromName searches the table by stored name, while
 * the other functions look a row up by number through Texts, which filters out numbers outside the
 * table. Nothing here changes at run time, so there is no order of calls to keep.
 */
#include "TileTypes.h"

namespace tiletype {
namespace {

// One table row. No pointer may be null, because the lookups build strings from them and Caption
// reads the first character. The table is sized by kCount, so raising kCount without adding a row
// would leave null pointers at its end.
struct STypeTexts {
    const char* stored;
    const char* tab;
    const char* menu;
    const char* caption;
};

constexpr const char* kCautionInstruments =
    "Instruments - CAUTION - GPS Derived data, No Pitch or Bank Information - CAUTION - Instruments";
constexpr const char* kCautionHits = "HITS - CAUTION - GPS Derived data, No Pitch or Bank Information - CAUTION - HITS";
constexpr const char* kCautionProfile =
    "Profile - CAUTION - GPS Derived data, No Pitch or Bank Information - CAUTION - Profile";

// Indexed by type; "" stands for a missing text.
constexpr STypeTexts kTypes[kCount] = {
    {"Instruments", "Instr", "Instruments", kCautionInstruments},
    {"Vector", "Vector", "Vector Chart", "Vector Chart"},
    {"", "", "", ""},
    {"Baron Weather", "WX", "Baron Weather", "Baron Weather"},
    {"", "", "", ""},
    {"TAWS", "TAWS", "TAWS", "Terrain Awareness"},
    {"Landsat", "Landsat", "Landsat", "Landsat"},
    {"HITS", "HITS", "HITS", kCautionHits},
    {"Sectional", "Sect", "Sectional", "Sectional"},
    {"WAC", "WAC", "WAC", "WAC"},
    {"LowEnroute", "L Enr", "Low Enroute", "Low Enroute"},
    {"HighEnroute", "H Enr", "High Enroute", "High Enroute"},
    {"Profile", "Prof", "Profile", kCautionProfile},
    {"RouteList", "Route", "Route List", "Route List"},
    {"PlatesMap", "IPs", "IP", "Approach Plate Selector"},
    {"", "Approach Plate List", "Approach Plate List", "Approach Plate List"},
    {"PlatesView", "Approach Plate", "Approach Plate", "Approach Plate"},
    {"", "Nearest", "Nearest", "Nearest"},
    {"Info", "Information", "Information", "Information"},
    {"TAC", "TAC", "Terminal Area", "Terminal Area"},
    {"", "", "", ""},
    {"", "", "", ""},
    {"DirectTo", "Direct To", "Direct To", "Direct To"},
    {"Nearest", "", "Nearest", "Nearest"},
    {"List", "", "Page Select", "Page Select"},
    {"SatView", "Satellite View", "Satellite View", "GPS Satellite View"},
    {"Weather Status", "WX Status", "Weather Status", "Weather Status"},
    {"CheckList", "Chk Lst", "Check List", "Check List"},
    {"LandHITSStat", "", "", ""},
    {"SelectPlate", "IPs", "IP", "Select Plate"},
    {"SelectChart", "", "Charts", "Charts"},
    {"ZuriraZaruv", "Vidavu Verev", "Vidavu Verev", "Vidavu Verev Info"},
    {"FlightDeck", "", "", ""},
    {"TrafficView", "Traffic Status", "Traffic View", "Traffic View"},
    {"", "", "", ""},
};

// Gives null for kNone and for kCount or above, which callers turn into an empty text or a dash.
const STypeTexts* Texts(int type)
{
    return type >= 0 && type < kCount ? &kTypes[type] : nullptr;
}

}  // namespace

int FromName(const std::string& name)
{
    // Needed because rows without a stored name hold an empty text: an empty name would otherwise
    // match type 2, the first such row.
    if (name.empty())
        return kNone;
    // Older names are only read. "XMStatus" gives 26, which StoredName writes back as "Weather
    // Status".
    if (name == "XM")
        return kSatelliteWeather;
    if (name == "XMStatus")
        return kWeatherStatus;
    for (int type = 0; type < kCount; ++type) {
        if (name == kTypes[type].stored)
            return type;
    }
    return kNone;
}

std::string StoredName(int type)
{
    const STypeTexts* texts = Texts(type);
    return texts ? texts->stored : "";
}

std::string TabLabel(int type)
{
    const STypeTexts* texts = Texts(type);
    return texts ? texts->tab : "";
}

std::string MenuLabel(int type)
{
    const STypeTexts* texts = Texts(type);
    return texts ? texts->menu : "";
}

// The dash covers both a number outside the table and a row with an empty caption, such as 28.
std::string Caption(int type)
{
    const STypeTexts* texts = Texts(type);
    return texts && *texts->caption ? texts->caption : "-";
}

}  // namespace tiletype

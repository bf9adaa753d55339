#pragma once
// What an in-flight tile shows: the tile types 0 to 34 with the name the page
// layout file stores and the texts of the page tabs, the page menu and the
// tile's frame. -1 is "no tile".

#include <string>

namespace tiletype {

constexpr int kNone = -1;
constexpr int kInstruments = 0;
constexpr int kVector = 1;
constexpr int kSatelliteWeather = 3;
constexpr int kTaws = 5;
constexpr int kLandsat = 6;
constexpr int kHits = 7;
constexpr int kSectional = 8;
constexpr int kWac = 9;
constexpr int kLowEnroute = 10;
constexpr int kHighEnroute = 11;
constexpr int kProfile = 12;
constexpr int kRouteList = 13;
constexpr int kInformation = 18;
constexpr int kNearest = 17;
constexpr int kTerminalArea = 19;
constexpr int kDirectTo = 22;
constexpr int kSatelliteView = 25;
constexpr int kWeatherStatus = 26;
constexpr int kCheckList = 27;
constexpr int kSelectPlate = 29;
constexpr int kSelectChart = 30;
constexpr int kTrafficView = 33;
constexpr int kSidStar = 34;
constexpr int kCount = 35;

// The type of a stored name (exact, case-sensitive; "XM" and "XMStatus" are
// accepted as older names of 3 and 26); -1 for any other name.
int FromName(const std::string& name);
// The stored name, empty for a type without one (nothing is written then).
std::string StoredName(int type);
// The page tab's label, the page menu's label and the frame's caption; the
// labels are empty and the caption "-" for a type without them.
std::string TabLabel(int type);
std::string MenuLabel(int type);
std::string Caption(int type);

}  // namespace tiletype

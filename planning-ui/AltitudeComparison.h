#pragma once
// The altitude comparison: time en route and fuel of the trip's legs at each
// candidate cruise altitude, with the winds aloft and without. Computed on
// copies of the legs, so looking never changes the trip nor the altitude the
// pilot keeps for the next leg.

#include <string>
#include <vector>

class CEntireRouteList;
class IWindsAloftSource;

// A half of a row (with winds, without) that cannot be flown, or whose
// profile cannot reach the altitude, has no time or fuel text, only the
// reason, the same the leg's own log gives at that altitude.
struct SAltitudeRow {
    int altitudeFt = 0;
    std::string windTime;   // "hhmm"
    std::string windFuel;   // "%.1f"
    std::string calmTime;
    std::string calmFuel;
    std::string windNotFlyable;
    std::string calmNotFlyable;
    bool current = false;   // the leg flies at this altitude now
};

// The candidates a trip starts with: 2000 to 22000 ft in steps of 2000.
void FillDefaultAltitudes(std::vector<int>& altitudes);
// Adds a typed altitude in order (after its equals); below 1000 it counts in
// hundreds of feet. False, with nothing added, for 0 or less.
bool InsertAltitude(std::vector<int>& altitudes, int typed);
// Removes the first entry equal to the altitude.
void RemoveAltitude(std::vector<int>& altitudes, int altitudeFt);
// legChoice 0 sums every leg; k is leg k - 1.
std::vector<SAltitudeRow> CompareAltitudes(const CEntireRouteList& trip, int legChoice,
                                           const IWindsAloftSource* winds, const std::vector<int>& altitudes);

#pragma once
// The nearest airport, VOR or NDB to the aircraft: the first candidate of
// the list whose great-circle distance is below every earlier one, airports
// passing the pilot's nearest filter first.

#include "Course.h"

#include <functional>
#include <memory>
#include <string>

class CAptFilterPrefs;
class CChartPoint;
class CCoreList;
class CWaypoint;

struct SNearestFacility {
    std::unique_ptr<CWaypoint> facility;   // a copy; null when none was found
    double distanceNm = 0;
    CCourse heading;                        // true, with the facility's variation
};

SNearestFacility FindNearest(const CCoreList& candidates, const CChartPoint& from,
                             const std::function<bool(const CWaypoint&)>& accept = {});
// Runway length, control, services and private use as the filter asks.
bool PassesAirportFilter(const CWaypoint& airport, const CAptFilterPrefs& filter);
// Whole miles from 10 nm up, tenths below.
std::string FormatNearestDistance(double distanceNm);

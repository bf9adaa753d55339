#pragma once
// One runway as the runway file gives it: the airport's location identifier
// and the positions of the two runway ends, in degrees. An end that was never
// surveyed is stored as 0.

#include "ChartPoint.h"

#include <string>

struct SRunwayRecord {
    std::string airportIdent;
    CChartPoint firstEnd;
    CChartPoint secondEnd;
};

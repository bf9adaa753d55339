#pragma once
// Writes a route file in the older binary form: KSEA to KPAE (at the position
// given, KSEA's own by default) at 4,500 feet, departing 14:30 in a KALT. The
// route tests read it; the fuzz seeds start from it.

#include "ChartPoint.h"

#include <string>

void WriteBinaryRoute(const std::string& path, const CChartPoint& second = CChartPoint(47.5, -122.3));

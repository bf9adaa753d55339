#pragma once
// Where the receivers get the magnetic variation of the aircraft's place: the
// navigation database's airport nearest a point. The application installs the
// lookup once the airport list has loaded and removes it before the list goes
// away; until then every variation reads 0.

#include "ChartPoint.h"

#include <functional>

// Whole degrees, east positive (magnetic = true - variation).
using NearestMagVarLookup = std::function<int(const CChartPoint& point)>;

// Any thread. An empty lookup removes the current one.
void SetNearestMagVarLookup(NearestMagVarLookup lookup);

// Any thread: the variation at the airport nearest the point, 0 without a
// lookup.
int GetNearestMagVar(const CChartPoint& point);

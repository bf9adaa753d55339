#pragma once
// Where the receivers get the magnetic variation of the aircraft's place: the
// installed airport list's variation for the airport nearest a point, 0 while
// no airport list is installed. A lookup set here takes the list's place (a
// test's fixed variation, for one).

#include "ChartPoint.h"

#include <functional>

// Whole degrees, east positive (magnetic = true - variation).
using NearestMagVarLookup = std::function<int(const CChartPoint& point)>;

// Any thread. An empty lookup gives the airport list back its place.
void SetNearestMagVarLookup(NearestMagVarLookup lookup);

// Any thread.
int GetNearestMagVar(const CChartPoint& point);

// Any thread: whether GetNearestMagVar answers from an airport list or a set
// lookup rather than with its stand-in 0.
bool HasNearestMagVar();

#pragma once
// Whether a position read from outside can be handed on to the map and the
// routes: finite, with the latitude within +-90 and the longitude within
// +-180.

class CChartPoint;

bool IsOnEarth(const CChartPoint& point);

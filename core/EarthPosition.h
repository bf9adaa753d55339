#pragma once
// Whether a position read from a file or a device can be a place on the
// earth at all.

class CChartPoint;

// Latitude within -90 .. 90 and longitude within -180 .. 180 (so neither is
// NaN or infinite).
bool IsOnEarth(const CChartPoint& point);

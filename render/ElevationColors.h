#pragma once
// The elevation tints of terrain pictures: a ramp from lowland green through
// browns to the default light grey at 4000 m and above, and a shared table of
// the ramp's colours for 0 to 7999 m, filled as elevations are first met. The
// ramp never changes, so the table is never cleared.

class CColorList;

// A new ramp of the elevation tints; the caller deletes it with its breakpoints.
CColorList* MakeElevationRamp();
// The tint of an elevation in metres: below 0 the lowland green, 0 to 7999
// through the table, higher straight from the ramp.
int ElevationColor(int metres, const CColorList& ramp);

// The number of entries of the shared table (0 marks one not computed yet).
constexpr int kElevationCacheSize = 8000;
// The table's entry for an elevation of 0 to 7999 m, 0 when not computed yet.
int CachedElevationColor(int metres);

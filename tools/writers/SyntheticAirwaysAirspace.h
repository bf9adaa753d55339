#pragma once
// The airways, obstacles and airspace of the made-up nation-sized set, laid
// over its VORs, fixes and airports (SyntheticNavSet.h): low airways join
// neighbouring VORs through the fixes nearest their lines, high airways join
// the high VORs over longer legs, both chained into named airways; obstacles
// gather around the airports; terminal areas are circles around airports and
// special-use areas irregular polygons. The same tables, counts and seed give
// the same files, byte for byte. Not for navigation.

#include "LittleEndian.h"

#include <cstdint>

struct SSyntheticNavTables;

struct SSyntheticLayoutCounts {
    int airwayEnds = 65000;   // about; two per segment
    int obstacles = 400000;
    int specialUse = 1200;
    int terminal = 3000;
};

struct SSyntheticLayoutFiles {
    Bytes airways;      // "airway.dat"
    Bytes obstacles;    // "dof.dat"
    Bytes specialUse;   // "suas.dat"
    Bytes terminal;     // "term.dat"
};

// The contents of the four files; cycle as the other files of the set.
SSyntheticLayoutFiles MakeSyntheticLayoutFiles(const SSyntheticNavTables& tables,
                                               const SSyntheticLayoutCounts& counts, std::int32_t cycle,
                                               std::uint64_t seed);

#include "HitsCodes.h"

namespace inflight {

int HitsMenuValue(int row)
{
    // "Background", "Vector", "TAWS", "LandSat", "Thumbnail", "Boxes",
    // "Instruments", "Airspace", "Obstructions", "Manual", "Scale",
    // "Very Distant", "Distant", "Medium", "Near".
    constexpr int kValues[] = {-1, 0, 1, 2, 3, 12, 9, 10, 11, kHitsManualValue, -1, 5, 6, 7, 8};
    constexpr int kRows = sizeof(kValues) / sizeof(kValues[0]);
    return row >= 0 && row < kRows ? kValues[row] : -1;
}

}  // namespace inflight

#pragma once
// The map's background kinds, by the codes the settings store.

namespace BackgroundKind {
constexpr int kNone = 0;
// Relief under the vector map; the printed map's background.
constexpr int kTerrain = 1;
constexpr int kLight = 2;
constexpr int kBrown = 3;
constexpr int kTaws = 5;
// The scanned charts: Sectional, WAC, TAC, Low Enroute, High Enroute.
constexpr int kFirstChart = 8;
constexpr int kSectional = 8;
constexpr int kLastChart = 12;
constexpr int kSatellite = 13;
} // namespace BackgroundKind

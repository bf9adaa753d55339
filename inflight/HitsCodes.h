#pragma once
// The notifications of the 3-D view's pages and the values they carry.

namespace inflight {

// A setting of the 3-D view changed (data: the setting's value below).
constexpr int kHitsSetting = 613;
// One viewpoint step of every 3-D view shown (data: the step, 0 to 7).
constexpr int kHitsViewpointStep = 615;

// The setting that shows or hides the viewpoint buttons.
constexpr int kHitsManualValue = 4;

// The value a row of the 3-D view's settings menu stands for, by the row's
// index; -1 for the group rows, which change nothing.
int HitsMenuValue(int row);

}  // namespace inflight

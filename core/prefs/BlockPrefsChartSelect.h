#pragma once
// The map display settings of the chart chooser.

#include "BlockPrefsDisplayMap.h"

class CBlockPrefsChartSelect : public CBlockPrefsDisplayMap {
public:
    explicit CBlockPrefsChartSelect(int type) : CBlockPrefsDisplayMap(type) {}
};

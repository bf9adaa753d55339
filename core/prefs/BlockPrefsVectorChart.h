#pragma once
// The map display settings of the vector map and the chart kinds drawn over it.

#include "BlockPrefsDisplayMap.h"

class CBlockPrefsVectorChart : public CBlockPrefsDisplayMap {
public:
    explicit CBlockPrefsVectorChart(int type) : CBlockPrefsDisplayMap(type) {}
};

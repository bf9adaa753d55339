#pragma once
// The map display settings of the plate chooser.

#include "BlockPrefsDisplayMap.h"

class CBlockPrefsPlateSelect : public CBlockPrefsDisplayMap {
public:
    explicit CBlockPrefsPlateSelect(int type) : CBlockPrefsDisplayMap(type) {}
};

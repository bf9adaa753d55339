#pragma once
// The fuel price reports of a region, from its fuel file.

#include "MasterPooledTable.h"

class CCoreList;

class CMasterFuelData : public CMasterPooledTable<SFGFuelRecord> {
public:
    void AddItemsTo(CCoreList& list, std::int32_t key) const;
};

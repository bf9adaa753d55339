#pragma once
// A master table whose rows carry a kind and a text: flight operations,
// frequencies and the traffic pattern.

#include "MasterPooledTable.h"

class CCoreList;

class CMasterTypedData : public CMasterPooledTable<SFGMasterRow> {
public:
    // Adds a new item for each row of the airport to the list, which owns it.
    void AddItemsTo(CCoreList& list, std::int32_t key) const;
};

using CMasterFOIData = CMasterTypedData;
using CMasterFreqData = CMasterTypedData;
using CMasterTPAData = CMasterTypedData;

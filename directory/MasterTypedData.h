#pragma once
// A master table whose rows carry a kind and a text: flight operations,
// frequencies and the traffic pattern.

#include "FGStringManager.h"
#include "MasterRecordTable.h"

class CCoreList;

class CMasterTypedData : public CMasterRecordTable<SFGMasterRow> {
public:
    bool Read(CDataBlockReader& in, const std::string& what);
    // Adds a new item for each row of the airport to the list, which owns it.
    void AddItemsTo(CCoreList& list, std::int32_t key) const;

private:
    CFGStringManager m_pool;
};

using CMasterFOIData = CMasterTypedData;
using CMasterFreqData = CMasterTypedData;
using CMasterTPAData = CMasterTypedData;

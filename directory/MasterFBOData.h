#pragma once
// The businesses of a region and, after them in the file, their details.

#include "MasterPooledTable.h"
#include "MasterRecordTable.h"
#include "ZuriraZaruvKeyedItem.h"

class CMasterFBOData : public CMasterRecordTable<SFGFBORecord> {
public:
    bool Read(CDataBlockReader& in, const std::string& what);
    // Adds each business of the airport, carrying its own details.
    void AddItemsTo(CCoreList& list, std::int32_t key) const;

private:
    CMasterPooledTable<SFGMasterRow, CZuriraZaruvFBODetail> m_details;
};

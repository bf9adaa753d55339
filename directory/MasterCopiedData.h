#pragma once
// A master table whose items are copies of its rows: the airport finder and
// the remarks.

#include "CoreList.h"
#include "MasterRecordTable.h"
#include "ZuriraZaruvRecordItem.h"

template <class Record>
class CMasterCopiedData : public CMasterRecordTable<Record> {
public:
    bool Read(CDataBlockReader& in, const std::string& what) { return this->ReadRows(in, what); }
    void AddItemsTo(CCoreList& list, std::int32_t key) const
    {
        this->ForOwner(key, [&](const Record& row) { list.Add(new CZuriraZaruvRecordItem<Record>(row)); });
    }
};

using CMasterFinderData = CMasterCopiedData<SFGFinderRecord>;
using CMasterRemarkData = CMasterCopiedData<SFGRemarkRecord>;

#pragma once
// A master table whose rows carry a key word and a text: customs, flight
// service stations and the details of the businesses.

#include "FGStringManager.h"
#include "MasterRecordTable.h"

class CCoreList;

class CMasterKeyedData : public CMasterRecordTable<SFGMasterRow> {
public:
    bool Read(CDataBlockReader& in, const std::string& what);
    // Adds a new item for each row of the owner to the list, which owns it.
    void AddItemsTo(CCoreList& list, std::int32_t key) const;

private:
    CFGStringManager m_pool;
};

using CMasterCustomsData = CMasterKeyedData;
using CMasterFSSData = CMasterKeyedData;
using CMasterFBODetailData = CMasterKeyedData;

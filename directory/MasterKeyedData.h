#pragma once
// A master table whose rows carry a key word and a text: customs, flight
// service stations and the details of the businesses.

#include "MasterPooledTable.h"

class CCoreList;

class CMasterKeyedData : public CMasterPooledTable<SFGMasterRow> {
public:
    // Adds a new item for each row of the owner to the list, which owns it.
    void AddItemsTo(CCoreList& list, std::int32_t key) const;
};

using CMasterCustomsData = CMasterKeyedData;
using CMasterFSSData = CMasterKeyedData;
using CMasterFBODetailData = CMasterKeyedData;

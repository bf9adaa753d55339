#pragma once
// The fuel price reports of a region, from its fuel file.

#include "FGStringManager.h"
#include "MasterRecordTable.h"

class CCoreList;

class CMasterFuelData : public CMasterRecordTable<SFGFuelRecord> {
public:
    bool Read(CDataBlockReader& in, const std::string& what);
    void AddItemsTo(CCoreList& list, std::int32_t key) const;

private:
    CFGStringManager m_pool;
};

#pragma once
// A master table whose rows name their texts by offsets into the string pool
// that follows the rows in the file. Item makes the detail of a row with
// Item::FromRow(row, pool).

#include "CoreList.h"
#include "FGStringManager.h"
#include "MasterRecordTable.h"

template <class Record, class Item>
class CMasterPooledTable : public CMasterRecordTable<Record> {
public:
    bool Read(CDataBlockReader& in, const std::string& what)
    {
        return this->ReadRows(in, what) && m_pool.Read(in, "the texts of " + what);
    }
    // Adds a new item for each row of the owner to the list, which owns it.
    void AddItemsTo(CCoreList& list, std::int32_t key) const
    {
        this->ForOwner(key, [&](const Record& row) { list.Add(Item::FromRow(row, m_pool)); });
    }

private:
    CFGStringManager m_pool;
};

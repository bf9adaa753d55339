#include "MasterKeyedData.h"

#include "ZuriraZaruvKeyedItem.h"

bool CMasterKeyedData::Read(CDataBlockReader& in, const std::string& what)
{
    return ReadRows(in, what) && m_pool.Read(in, "the texts of " + what);
}

void CMasterKeyedData::AddItemsTo(CCoreList& list, std::int32_t key) const
{
    ForOwner(key, [&](const SFGMasterRow& row) {
        list.Add(new CZuriraZaruvKeyedItem(row, m_pool.GetString(row.value), m_pool.GetString(row.text)));
    });
}

#include "MasterTypedData.h"

#include "ZuriraZaruvTypedItem.h"

bool CMasterTypedData::Read(CDataBlockReader& in, const std::string& what)
{
    return ReadRows(in, what) && m_pool.Read(in, "the texts of " + what);
}

void CMasterTypedData::AddItemsTo(CCoreList& list, std::int32_t key) const
{
    ForOwner(key, [&](const SFGMasterRow& row) {
        list.Add(new CZuriraZaruvTypedItem(row.value, m_pool.GetString(row.text)));
    });
}

/*
 * Makes a keyed item from each matching row, with value and text both looked up in the pool.
 */
#include "MasterKeyedData.h"

#include "ZuriraZaruvKeyedItem.h"

void CMasterKeyedData::AddItemsTo(CCoreList& list, std::int32_t key) const
{
    ForOwner(key, [&](const SFGMasterRow& row) {
        list.Add(new CZuriraZaruvKeyedItem(row, Pool().GetString(row.value), Pool().GetString(row.text)));
    });
}

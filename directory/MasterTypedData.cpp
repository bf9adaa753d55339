/*
 * Makes a typed item from each matching row: value passes as a number, text comes from the pool.
 */
#include "MasterTypedData.h"

#include "ZuriraZaruvTypedItem.h"

void CMasterTypedData::AddItemsTo(CCoreList& list, std::int32_t key) const
{
    ForOwner(key, [&](const SFGMasterRow& row) {
        list.Add(new CZuriraZaruvTypedItem(row.value, Pool().GetString(row.text)));
    });
}

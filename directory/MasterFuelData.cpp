/*
 * Makes a fuel item from each matching row, with its business and date offsets resolved to texts.
 */
#include "MasterFuelData.h"

#include "ZuriraZaruvFuel.h"

void CMasterFuelData::AddItemsTo(CCoreList& list, std::int32_t key) const
{
    ForOwner(key, [&](const SFGFuelRecord& row) {
        list.Add(new CZuriraZaruvFuel(row, Pool().GetString(row.business), Pool().GetString(row.date)));
    });
}

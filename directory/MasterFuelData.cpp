#include "MasterFuelData.h"

#include "ZuriraZaruvFuel.h"

bool CMasterFuelData::Read(CDataBlockReader& in, const std::string& what)
{
    return ReadRows(in, what) && m_pool.Read(in, "the texts of " + what);
}

void CMasterFuelData::AddItemsTo(CCoreList& list, std::int32_t key) const
{
    ForOwner(key, [&](const SFGFuelRecord& row) {
        list.Add(new CZuriraZaruvFuel(row, m_pool.GetString(row.business), m_pool.GetString(row.date)));
    });
}

/*
 * Reads the businesses and then their details, and joins the two when items are made.
 */
#include "MasterFBOData.h"

#include "ZuriraZaruvFBO.h"

bool CMasterFBOData::Read(CDataBlockReader& in, const std::string& what)
{
    return ReadRows(in, what) && m_details.Read(in, "the details of " + what);
}

void CMasterFBOData::AddItemsTo(CCoreList& list, std::int32_t key) const
{
    ForOwner(key, [&](const SFGFBORecord& row) {
        auto* business = new CZuriraZaruvFBO(row);
        // Details are keyed by the business number, not by the airport key.
        m_details.AddItemsTo(business->GetDetails(), row.number);
        list.Add(business);
    });
}

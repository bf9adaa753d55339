#include "ExtractErrorWatch.h"

#include "AllowedItemsList.h"
#include "ItemStatus.h"
#include "SubscriptionItem.h"

bool CExtractErrorWatch::HasNewError(const CAllowedItemsList& items)
{
    std::set<int> failed;
    bool fresh = false;
    for (int i = 0; i < items.GetSize(); ++i) {
        const CSubscriptionItem& item = *items.GetItem(i);
        if (item.GetStatus() != ItemStatus::kExtractError)
            continue;
        failed.insert(item.m_nID);
        fresh = fresh || m_failed.count(item.m_nID) == 0;
    }
    m_failed = std::move(failed);
    return fresh;
}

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
        // A package kept for want of room is told with the round's failures,
        // which say the disk is full rather than blame the download.
        if (item.GetStatus() != ItemStatus::kExtractError || item.IsKeptUntilThereIsRoom())
            continue;
        failed.insert(item.m_nID);
        fresh = fresh || m_failed.count(item.m_nID) == 0;
    }
    m_failed = std::move(failed);
    return fresh;
}

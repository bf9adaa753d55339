#include "AllowedItemsList.h"

#include "SubscriptionItem.h"

CSubscriptionItem* CAllowedItemsList::GetItem(int index) const
{
    return static_cast<CSubscriptionItem*>(GetAt(index));
}

int CAllowedItemsList::Compare(CObject* newItem, CObject* element)
{
    const int newPriority = static_cast<CSubscriptionItem*>(newItem)->m_nPriority;
    const int heldPriority = static_cast<CSubscriptionItem*>(element)->m_nPriority;
    if (newPriority < heldPriority)
        return kLess;
    return newPriority > heldPriority ? kGreater : kEqual;
}

CSubscriptionItem* CAllowedItemsList::FindById(int id) const
{
    for (int i = 0; i < GetSize(); ++i) {
        if (GetItem(i)->m_nID == id)
            return GetItem(i);
    }
    return nullptr;
}

void CAllowedItemsList::AddOrMerge(CSubscriptionItem* item)
{
    CSingleLock* lock = Lock();
    if (CSubscriptionItem* held = FindById(item->m_nID)) {
        held->MergeIfNewer(*item);
        delete item;
    } else {
        Add(item);
    }
    Unlock(lock);
}

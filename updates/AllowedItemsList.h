#pragma once
// The manager's working list of items, in ascending Priority (an item goes
// after those of equal Priority already held). The list owns its items.

#include "SortedThreadList.h"

class CSubscriptionItem;

class CAllowedItemsList : public CSortedThreadList {
public:
    CSubscriptionItem* GetItem(int index) const;
    int Compare(CObject* newItem, CObject* element) override;
    // First item of the id; takes no lock (callers hold it).
    CSubscriptionItem* FindById(int id) const;
    // An item of the same id takes the new one's fields and state when the
    // new revision is higher, and the new one is freed; otherwise the new
    // item is added in Priority order and the list keeps it.
    void AddOrMerge(CSubscriptionItem* item);
};

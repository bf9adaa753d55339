#include "SortedList.h"

int CSortedList::Add(CObject* item)
{
    const int count = GetSize();
    if (count == 0) {
        InsertAt(0, item);
        return 0;
    }
    int lo = 0;
    int hi = count - 1;
    int mid = (lo + hi) / 2;
    do {
        if (Compare(item, GetAt(mid)) == kLess)
            hi = mid;
        else
            lo = mid;   // equal goes right, after the items already there
        mid = (lo + hi) / 2;
    } while (hi - lo > 1);

    if (Compare(item, GetAt(lo)) == kLess) {
        InsertAt(lo, item);
        return 0;
    }
    if (Compare(item, GetAt(hi)) != kLess) {
        InsertAt(hi + 1, item);
        return hi;
    }
    InsertAt(mid + 1, item);
    return mid;
}

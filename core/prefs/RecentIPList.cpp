#include "RecentIPList.h"

#include "RecentIP.h"

void CRecentIPList::AddRecent(const CPlate* plate)
{
    for (int i = GetSize() - 1; i >= 0; --i) {
        if (GetEntry(i)->GetPlate() == plate) {
            delete GetAt(i);
            RemoveAt(i);
        }
    }
    InsertAt(0, new CRecentIP(plate));
    while (GetSize() > kMaxRecent) {
        delete GetAt(kMaxRecent);
        RemoveAt(kMaxRecent);
    }
}

CRecentIP* CRecentIPList::GetEntry(int index) const
{
    return static_cast<CRecentIP*>(GetAt(index));
}

#include "CoreList.h"

#include <algorithm>

IMPLEMENT_SERIAL(CCoreList, CObArray, 1)

int CCoreList::Add(CObject* item)
{
    return CObArray::Add(item);
}

void CCoreList::DeleteAll()
{
    for (int i = 0; i < GetSize(); ++i)
        delete GetAt(i);
    RemoveAll();
}

void CCoreList::MoveItem(int from, int to)
{
    CObject* item = GetAt(from);
    RemoveAt(from);
    InsertAt(std::clamp(to, 0, GetSize()), item);
}

void SafeDelete(CObject* object)
{
    delete object;
}

void SafeDeleteList(CCoreList* list)
{
    if (!list)
        return;
    list->DeleteAll();
    delete list;
}

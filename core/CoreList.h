#pragma once
// A list of model objects. It does not delete its items when destroyed: every
// owner empties it with DeleteAll first (or uses SafeDeleteList).

#include "ObArray.h"

class CCoreList : public CObArray {
    DECLARE_SERIAL(CCoreList)
public:
    CCoreList() = default;

    // Appends the item and returns its index.
    virtual int Add(CObject* item);
    // Deletes every item (nulls allowed) in index order and empties the list.
    void DeleteAll();
    // Moves the item at from so that it stands at to afterwards. A to index
    // past either end is clamped to that end, so the item is never lost.
    void MoveItem(int from, int to);
};

// Deletes the object when the pointer is not null.
void SafeDelete(CObject* object);
// Deletes the list's items, then the list, when the pointer is not null.
void SafeDeleteList(CCoreList* list);

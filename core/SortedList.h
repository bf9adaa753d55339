#pragma once
// A list kept in ascending order by binary insertion. Items that compare equal
// keep the order in which they were added.

#include "CoreList.h"

class CSortedList : public CCoreList {
public:
    // Compare answers for the new item against a list element.
    static constexpr int kLess = 1;
    static constexpr int kEqual = 2;
    static constexpr int kGreater = 3;

    // Inserts in order; returns 0 when the item went to index 0 or 1, else
    // the index of the element now directly before it.
    int Add(CObject* item) override;
    // kLess, kEqual or kGreater for newItem against element.
    virtual int Compare(CObject* newItem, CObject* element) = 0;
};

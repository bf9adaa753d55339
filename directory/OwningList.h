#pragma once
// Item lists of the directory own their items: deleting the list deletes
// them. COwningSortedList keeps them in the order of a key; equal keys stay
// in the order they were added.

#include "SortedList.h"

template <class Item>
class COwningList : public CCoreList {
public:
    COwningList() = default;
    COwningList(const COwningList&) = delete;
    COwningList& operator=(const COwningList&) = delete;
    ~COwningList() override { DeleteAll(); }
    Item* At(int index) const { return static_cast<Item*>(GetAt(index)); }
};

// Less(a, b) says that a goes before b.
template <class Item, class Less>
class COwningSortedList : public CSortedList {
public:
    COwningSortedList() = default;
    COwningSortedList(const COwningSortedList&) = delete;
    COwningSortedList& operator=(const COwningSortedList&) = delete;
    ~COwningSortedList() override { DeleteAll(); }
    Item* At(int index) const { return static_cast<Item*>(GetAt(index)); }

    int Compare(CObject* newItem, CObject* element) override
    {
        const auto& a = *static_cast<Item*>(newItem);
        const auto& b = *static_cast<Item*>(element);
        if (Less()(a, b))
            return kLess;
        return Less()(b, a) ? kGreater : kEqual;
    }
};

#pragma once
// Colours with their pixel counts in ascending order of value (compared as
// unsigned numbers). Like every list, it leaves its items to the owner.

#include "ImageColor.h"
#include "SortedList.h"

#include <string>

class CFile;

class CImageColorList : public CSortedList {
public:
    // Counts one more pixel of the colour, adding the colour when it is new.
    void AddColor(int color);
    // The item of that colour, or null.
    CImageColor* Find(int color) const;
    // The position of the colour; 0xFFFF in the low 16 bits when it is absent.
    int IndexOf(int color) const;

    // Reorders the items by descending count. The list is no longer in value
    // order afterwards, so Find, IndexOf and AddColor no longer apply.
    void SortByCount();
    // Gives every item its position as index.
    void NumberItems();
    // The int32 item count, then each item's colour as int32.
    void Write(CFile& file) const;
    // 1 when a has the larger count, 3 when b has, else 2.
    static int CompareByCount(const CImageColor& a, const CImageColor& b);
    // Each item's position and its Trace line.
    std::string Trace() const;

    CImageColor* ItemAt(int index) const { return static_cast<CImageColor*>(GetAt(index)); }
    int Compare(CObject* newItem, CObject* element) override;

private:
    // The position where the colour is or would be; -1 for an empty list.
    int Search(int color) const;
};

#pragma once
// Colours with their pixel counts in ascending order of value (compared as
// unsigned numbers). Like every list, it leaves its items to the owner.

#include "ImageColor.h"
#include "SortedList.h"

class CImageColorList : public CSortedList {
public:
    // Counts one more pixel of the colour, adding the colour when it is new.
    void AddColor(int color);
    // The item of that colour, or null.
    CImageColor* Find(int color) const;
    // The position of the colour; 0xFFFF in the low 16 bits when it is absent.
    int IndexOf(int color) const;

    CImageColor* ItemAt(int index) const { return static_cast<CImageColor*>(GetAt(index)); }
    int Compare(CObject* newItem, CObject* element) override;

private:
    // The position where the colour is or would be; -1 for an empty list.
    int Search(int color) const;
};

#pragma once
// A selection of METARs, borrowed, ordered by their station fields.

#include "SortedList.h"

class CMetar;

class CXMSortedMetarList : public CSortedList {
public:
    int Compare(CObject* newItem, CObject* element) override;
    CMetar* GetMetar(int index) const;
};

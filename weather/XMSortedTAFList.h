#pragma once
// A selection of forecasts, borrowed, ordered by their airports' names;
// forecasts of equal names keep the order they were added in.

#include "SortedList.h"

class CFullTAF;

class CXMSortedTAFList : public CSortedList {
public:
    int Compare(CObject* newItem, CObject* element) override;
    CFullTAF* GetForecast(int index) const;
};

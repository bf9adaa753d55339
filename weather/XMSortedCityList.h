#pragma once
// A selection of city forecasts, borrowed. Cities are not reordered: they
// keep the order of the product, in which they were added.

#include "SortedList.h"

class CXMCityForecast;

class CXMSortedCityList : public CSortedList {
public:
    int Compare(CObject* newItem, CObject* element) override;
    CXMCityForecast* GetCity(int index) const;
};

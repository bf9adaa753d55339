#pragma once
// The airports a directory search found, new objects owned by the list, in
// the order of their associated city; equal cities in the order found.

#include "OwningList.h"
#include "ZuriraZaruvAirport.h"

struct SCityAscending {
    bool operator()(const CZuriraZaruvAirport& a, const CZuriraZaruvAirport& b) const
    {
        return a.GetCity() < b.GetCity();
    }
};

class CSearchResultsList : public COwningSortedList<CZuriraZaruvAirport, SCityAscending> {};

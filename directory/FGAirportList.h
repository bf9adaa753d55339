#pragma once
// The airports of a region in name order; airports of equal name keep their
// record order.

#include "OwningList.h"
#include "ZuriraZaruvAirport.h"

struct SNameAscending {
    bool operator()(const CZuriraZaruvAirport& a, const CZuriraZaruvAirport& b) const
    {
        return a.GetName() < b.GetName();
    }
};

using CFGAirportList = COwningSortedList<CZuriraZaruvAirport, SNameAscending>;

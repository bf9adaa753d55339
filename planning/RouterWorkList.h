#pragma once
// The open nodes of the airway path search, least estimate first (the length
// flown so far plus the great-circle distance still to go); nodes of equal
// estimate leave in the order they came. It borrows its nodes.

#include "SortedList.h"

class CAirwayRouteSegment;

class CRouterWorkList : public CSortedList {
public:
    int Compare(CObject* newItem, CObject* element) override;

    // Takes the first node off the list and marks it closed; null when empty.
    CAirwayRouteSegment* TakeFirst();
    // Puts a node whose cost has fallen back in order: out of its old place
    // when it is still listed, then in where it now belongs.
    void Reorder(CAirwayRouteSegment* node);
    void Insert(CAirwayRouteSegment* node);
};

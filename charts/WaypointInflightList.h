#pragma once
// The waypoints a map hands the in-flight windows, ordered by name (byte
// order, case counting).

#include "SortedList.h"

class CWaypoint;

class CWaypointInflightList : public CSortedList {
public:
    int Compare(CObject* newItem, CObject* element) override;
    CWaypoint* GetWaypoint(int index) const;
    // A new list of copies of every point, which the caller deletes.
    CWaypointInflightList* Clone() const;
};

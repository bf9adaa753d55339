/*
 * Orders waypoints by name for the sorted list and makes deep copies of it.
 */
#include "WaypointInflightList.h"

#include "Waypoint.h"

int CWaypointInflightList::Compare(CObject* newItem, CObject* element)
{
    const int order = static_cast<CWaypoint*>(newItem)->GetName().compare(static_cast<CWaypoint*>(element)->GetName());
    return order < 0 ? kLess : order > 0 ? kGreater : kEqual;
}

CWaypoint* CWaypointInflightList::GetWaypoint(int index) const
{
    return static_cast<CWaypoint*>(GetAt(index));
}

CWaypointInflightList* CWaypointInflightList::Clone() const
{
    auto* copy = new CWaypointInflightList;
    for (int i = 0; i < GetSize(); ++i) {
        auto* point = new CWaypoint;
        point->CopyFrom(*GetWaypoint(i));
        // Naming the base Add goes round the sorted insertion and its Compare calls; the source is
        // already in order.
        copy->CCoreList::Add(point);
    }
    return copy;
}

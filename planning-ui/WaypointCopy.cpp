/*
 * Duplicates a waypoint into a fresh object that the caller owns.
 */
#include "WaypointCopy.h"

#include "Waypoint.h"

std::unique_ptr<CWaypoint> CopyWaypoint(const CWaypoint* point)
{
    if (!point)
        return nullptr;
    auto copy = std::make_unique<CWaypoint>();
    copy->CopyFrom(*point);
    return copy;
}

#pragma once
// A planning dialog's own copy of a waypoint it was shown.

#include <memory>

class CWaypoint;

// A new copy of the point; null for none.
std::unique_ptr<CWaypoint> CopyWaypoint(const CWaypoint* point);

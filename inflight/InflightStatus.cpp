/*
 * Holds its own copy of the waypoint handed from one page to the next, replacing the previous one.
 */
#include "InflightStatus.h"

#include "Waypoint.h"

// Defined here because unique_ptr needs the complete CWaypoint to delete it.
CInflightStatus::CInflightStatus() = default;
CInflightStatus::~CInflightStatus() = default;

void CInflightStatus::SetWaypoint(const CWaypoint* point)
{
    m_pWaypoint.reset();
    if (!point)
        return;
    m_pWaypoint = std::make_unique<CWaypoint>();
    m_pWaypoint->CopyFrom(*point);
}

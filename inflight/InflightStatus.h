#pragma once
// The waypoint one in-flight page hands to the next: the windows of the page
// being left store their selected point here (671) and the windows of the
// page shown next read it (670).

#include "CoreObject.h"

#include <memory>

class CWaypoint;

class CInflightStatus : public CCoreObject {
public:
    CInflightStatus();
    ~CInflightStatus() override;

    // Keeps a copy of point, or nothing when point is null.
    void SetWaypoint(const CWaypoint* point);
    // The held copy; null when there is none.
    CWaypoint* GetWaypoint() const { return m_pWaypoint.get(); }

    // Set around a switch that shows the same page again: the page's windows
    // still hand over (671, 670), but its maps stay shown and keep drawing.
    void SetPageKept(bool kept) { m_pageKept = kept; }
    bool IsPageKept() const { return m_pageKept; }

private:
    std::unique_ptr<CWaypoint> m_pWaypoint;
    bool m_pageKept = false;
};

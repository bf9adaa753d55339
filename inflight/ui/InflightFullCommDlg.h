#pragma once
// The Comm page of the full-screen waypoint information: an airport's
// frequencies, or the data of the VOR or NDB at the point, one line each.

#include "InflightFullPage.h"

#include <vector>

struct SWaypointFact;

class CInflightFullCommDlg : public CInflightFullPage {
public:
    explicit CInflightFullCommDlg(QWidget* parent);

    // The lines the page shows for the point, from the installed lists.
    static std::vector<SWaypointFact> Lines(const CWaypoint& point);

protected:
    void PaintWaypoint(QPainter& painter, const CWaypoint& point) override;
};

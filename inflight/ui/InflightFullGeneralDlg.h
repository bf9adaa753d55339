#pragma once
// The General page of the full-screen waypoint information: the point's
// city and its position.

#include "InflightFullPage.h"

class CInflightFullGeneralDlg : public CInflightFullPage {
public:
    explicit CInflightFullGeneralDlg(QWidget* parent);

protected:
    void PaintWaypoint(QPainter& painter, const CWaypoint& point) override;
};

/*
 * Draws two left-aligned lines from the waypoint at each paint: its third name, then latitude and
 * longitude in smaller type below.
 */
#include "InflightFullGeneralDlg.h"

#include "Waypoint.h"

CInflightFullGeneralDlg::CInflightFullGeneralDlg(QWidget* parent) : CInflightFullPage(parent)
{
    setObjectName("InfoGeneral");
}

void CInflightFullGeneralDlg::PaintWaypoint(QPainter& painter, const CWaypoint& point)
{
    DrawText(painter, 5, 5, 22, point.GetThirdName());
    const CChartPoint& position = point.GetPosition();
    DrawText(painter, 5, 25, 18, position.FormatLatitude(2) + " " + position.FormatLongitude(2));
}

/*
 * Points a report list at the area around the waypoint; the list fills the page and does the
 * drawing.
 */
#include "InflightFullMETARDlg.h"

#include "Waypoint.h"
#include "XMInfoListWnd.h"

CInflightFullMETARDlg::CInflightFullMETARDlg(QWidget* parent)
    : CInflightFullPage(parent), m_pList(new CXMInfoListWnd(this))
{
    setObjectName("InfoMETAR");
}

CChartRect CInflightFullMETARDlg::AreaAround(const CWaypoint& point)
{
    const CChartPoint& position = point.GetPosition();
    // The order is west, east, north, south: longitude 10 and latitude 50 give 9, 11, 51 and 49.
    return CChartRect(position.GetLongitude() - 1, position.GetLongitude() + 1, position.GetLatitude() + 1,
                      position.GetLatitude() - 1);
}

void CInflightFullMETARDlg::SetWaypoint(const CWaypoint* point)
{
    if (point)
        m_pList->SetArea(AreaAround(*point));
    CInflightFullPage::SetWaypoint(point);
}

void CInflightFullMETARDlg::resizeEvent(QResizeEvent*)
{
    m_pList->setGeometry(rect());
}

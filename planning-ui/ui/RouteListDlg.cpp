/*
 * Hosts the route list as a child pane and relays application notifications to it.
 */
#include "RouteListDlg.h"

#include "NotifyCodes.h"
#include "RouteListBox.h"

#include <QVBoxLayout>

CRouteListDlg::CRouteListDlg(QWidget* parent) : CDialog(kTemplateId, "", parent), m_pList(new CRouteListBox(this))
{
    setWindowFlags(Qt::Widget);
    SetControlId(m_pList, kListId);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pList);
}

void CRouteListDlg::SetTrip(CEntireRouteList* trip, const CIconList* icons)
{
    // The icons are set first so that they are in place when SetTrip refills the list.
    m_pList->SetIcons(icons);
    m_pList->SetTrip(trip);
}

int CRouteListDlg::OnAppNotify(int code, void* data)
{
    switch (code) {
    case NOTIFY_ROUTE_CHANGED:
    case NOTIFY_ROUTE_REDRAW:
        m_pList->Refill();
        break;
    case NOTIFY_MAP_ROUTE_LIST:
    case NOTIFY_GPS_POSITION:
        // These codes leave the row count alone, so a repaint is enough, for instance to move the
        // active point's arrow.
        m_pList->viewport()->update();
        break;
    default:
        break;
    }
    m_pList->OnAppNotify(code, data);
    return 0;
}

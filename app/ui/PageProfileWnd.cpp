#include "PageProfileWnd.h"

#include "ProfileWnd.h"

CPageProfileWnd::CPageProfileWnd(CEntireRouteList* trip, QWidget* parent)
    : CTileDialog(parent), m_pProfile(new CProfileWnd(this))
{
    m_pProfile->SetRoute(trip);
    m_pProfile->show();
}

void CPageProfileWnd::OnAppNotify(int code, void* data)
{
    m_pProfile->OnAppNotify(code, data);
}

void CPageProfileWnd::resizeEvent(QResizeEvent*)
{
    m_pProfile->setGeometry(rect());
}

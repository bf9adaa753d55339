#include "TabChartBottonPane.h"

#include "ProfileWnd.h"

#include <QResizeEvent>

CTabChartBottonPane::CTabChartBottonPane(UINT templateId, QWidget* parent)
    : CSplitDialog(templateId, parent), m_pProfileWnd(new CProfileWnd(this))
{
    m_pProfileWnd->setGeometry(rect());
    m_pProfileWnd->show();
}

void CTabChartBottonPane::SetRouteData(CEntireRouteList* route, CPendingList* pending)
{
    CSplitDialog::SetRouteData(route, pending);
    m_pProfileWnd->SetRoute(route);
    m_pProfileWnd->update();
}

int CTabChartBottonPane::OnAppNotify(int code, void* data)
{
    return m_pProfileWnd->OnAppNotify(code, data);
}

void CTabChartBottonPane::resizeEvent(QResizeEvent* event)
{
    CSplitDialog::resizeEvent(event);
    m_pProfileWnd->setGeometry(0, 0, event->size().width(), event->size().height());
}

/*
 * Gives the whole page to one status list, resizing it with the page and passing it every
 * notification.
 */
#include "PageXMStatusWnd.h"

#include "InflightXMStatus.h"

CPageXMStatusWnd::CPageXMStatusWnd(QWidget* parent) : CTileDialog(parent), m_pStatus(new CInflightXMStatus(this))
{
    m_pStatus->show();
}

void CPageXMStatusWnd::OnAppNotify(int code, void* data)
{
    m_pStatus->OnAppNotify(code, data);
}

void CPageXMStatusWnd::resizeEvent(QResizeEvent*)
{
    m_pStatus->setGeometry(rect());
}

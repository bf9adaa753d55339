/*
 * Wraps the status strip as a page, passing each notification on unchanged and keeping the strip
 * at full size.
 */
#include "PageHITSStatusWnd.h"

#include "HITSStatusWnd.h"

CPageHITSStatusWnd::CPageHITSStatusWnd(QWidget* parent) : CTileDialog(parent), m_pStrip(new CHITSStatusWnd(this))
{
    m_pStrip->show();
}

void CPageHITSStatusWnd::OnAppNotify(int code, void* data)
{
    m_pStrip->OnAppNotify(code, data);
}

void CPageHITSStatusWnd::resizeEvent(QResizeEvent*)
{
    m_pStrip->setGeometry(rect());
}

/*
 * Stacks two views in a split window and forwards notifications to both, the top one first.
 */
#include "TabUpdaterPane.h"

#include "SplitWnd.h"
#include "SubscriptionStatusView.h"
#include "TopSubscriptionView.h"

CTabUpdaterPane::CTabUpdaterPane() : m_pSplit(new CSplitWnd), m_pTop(new CTopSubscriptionView)
{
    m_pSplit->SetOrientation(1);
    m_pSplit->Create(this, "UpdatePanel", kSplitId);
    m_pStatus = new CSubscriptionStatusView(m_pSplit);
    m_pSplit->SetTopPane(m_pTop, kTopId, PANE_WINDOW);
    m_pSplit->SetBottomPane(m_pStatus, kStatusId, PANE_READY);
}

int CTabUpdaterPane::OnAppNotify(int code, void* data)
{
    m_pTop->OnAppNotify(code, data);
    m_pStatus->OnAppNotify(code, data);
    return 0;
}

void CTabUpdaterPane::resizeEvent(QResizeEvent*)
{
    m_pSplit->setGeometry(rect());
    // The position counts from the top: a pane 600 pixels high splits at 600 - 125 = 475, so
    // resizing changes the top view's height and not the band's.
    m_pSplit->SetSplitPosition(height() - kBottomBandPx);
}

#include "PageZuriraZaruvSelectWnd.h"

#include "BaseZuriraZaruvWnd.h"
#include "CockpitMessages.h"
#include "InflightCodes.h"
#include "SplitWnd.h"
#include "ZuriraZaruvLeftWnd.h"

CPageZuriraZaruvSelectWnd::CPageZuriraZaruvSelectWnd(QWidget* parent)
    : CTileDialog(parent), m_pPanel(new CSplitWnd)
{
    m_pPanel->Create(this, "Panel", kPanelId);
    m_pPanel->SetLeftPane(new CZuriraZaruvLeftWnd, kTreeId, PANE_WINDOW);
    m_pPanel->SetRightPane(new CBaseZuriraZaruvWnd, kPagesId, PANE_WINDOW);
    RecalcLayout();
    m_pPanel->show();
    NotifyApp(inflight::kSoftKeysRefresh);
}

void CPageZuriraZaruvSelectWnd::OnAppNotify(int code, void* data)
{
    m_pPanel->NotifyPanes(code, data);
}

void CPageZuriraZaruvSelectWnd::RecalcLayout()
{
    m_pPanel->setGeometry(rect());
}

void CPageZuriraZaruvSelectWnd::resizeEvent(QResizeEvent*)
{
    RecalcLayout();
}

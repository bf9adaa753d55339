#include "PageListWnd.h"

#include "InflightCodes.h"
#include "PageStatusWnd.h"

CPageListWnd::CPageListWnd(QWidget* parent, CTileList* pages)
    : CTileDialog(parent), m_pMenu(new CPageStatusWnd(this, pages))
{
    m_pMenu->setObjectName("PageListWnd");
    // Shown for good: a page choice or Close hides only the cockpit's own menu.
    m_pMenu->show();
}

// The menu hears nothing itself: the cockpit marks and relabels its own
// menu directly, and this copy follows the same events.
void CPageListWnd::OnAppNotify(int code, void*)
{
    if (code == inflight::kPageShown)
        m_pMenu->MarkCurrentPage();
    else if (code == inflight::kPagesRelabelled)
        m_pMenu->RebuildPageButtons();
}

void CPageListWnd::resizeEvent(QResizeEvent*)
{
    m_pMenu->setGeometry(rect());
}

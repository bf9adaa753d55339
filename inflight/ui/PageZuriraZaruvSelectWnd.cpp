/*
 * Builds a split window with a tree pane on the left and a page pane on the right, and hands each
 * notification to both. Once constructed, the page asks the application to refresh the soft keys.
 */
#include "PageZuriraZaruvSelectWnd.h"

#include "BaseZuriraZaruvWnd.h"
#include "CockpitMessages.h"
#include "InflightCodes.h"
#include "ZuriraZaruvLeftWnd.h"

CPageZuriraZaruvSelectWnd::CPageZuriraZaruvSelectWnd(QWidget* parent)
    : CSingleWindowPage(parent, [](QWidget* page) {
          auto* panel = new CSplitWnd;
          panel->Create(page, "Panel", kPanelId);
          panel->SetLeftPane(new CZuriraZaruvLeftWnd, kTreeId, PANE_WINDOW);
          panel->SetRightPane(new CBaseZuriraZaruvWnd, kPagesId, PANE_WINDOW);
          return panel;
      })
{
    NotifyApp(inflight::kSoftKeysRefresh);
}

void CPageZuriraZaruvSelectWnd::OnAppNotify(int code, void* data)
{
    GetPanel()->NotifyPanes(code, data);
}

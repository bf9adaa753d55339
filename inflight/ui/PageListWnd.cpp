#include "PageListWnd.h"

#include "InflightCodes.h"

// Shown for good: a page choice or Close hides only the cockpit's own menu.
CPageListWnd::CPageListWnd(QWidget* parent, CTileList* pages)
    : CSingleWindowPage(parent, [pages](QWidget* page) {
          auto* menu = new CPageStatusWnd(page, pages);
          menu->setObjectName("PageListWnd");
          return menu;
      })
{
}

// The menu hears nothing itself: the cockpit marks and relabels its own
// menu directly, and this copy follows the same events.
void CPageListWnd::OnAppNotify(int code, void*)
{
    if (code == inflight::kPageShown)
        GetMenu()->MarkCurrentPage();
    else if (code == inflight::kPagesRelabelled)
        GetMenu()->RebuildPageButtons();
}

#pragma once
// Opens a page tab of the main window as the pilot does, by clicking its
// caption in the tab strip.

#include "MainFrame.h"
#include "QzEngineView.h"
#include "SplitWnd.h"
#include "TabBarWnd.h"
#include "TabConfigBaseObject.h"
#include "TabConfigList.h"

#include <QTest>

#include <string>

// The tab's panel once it shows; null when no tab has that caption or its
// panel does not show.
inline CSplitWnd* OpenPageTab(CMainFrame& frame, const std::string& caption)
{
    CQzEngineView* view = frame.GetView();
    for (int i = 0; i < view->GetTabList()->GetSize(); ++i) {
        if (view->GetTabList()->GetTab(i)->GetCaption() != caption)
            continue;
        CTabBarWnd* strip = view->GetTabBar();
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(i).center());
        CSplitWnd* panel = view->GetTabList()->GetTab(i)->GetSplitWnd();
        return panel && QTest::qWaitFor([&] { return panel->isVisible(); }, 5000) ? panel : nullptr;
    }
    return nullptr;
}

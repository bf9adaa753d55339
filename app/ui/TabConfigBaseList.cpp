/*
 * Keeps the list of tabs, the tab strip and the panels behind the tabs in step, a tab's position
 * in the list serving as its index in the strip. Init has to come before the first ShowPanel,
 * since a panel takes its parent, trip and pending list from there when it is made. Selecting by
 * kind finds the index, moves the strip and shows the panel, while events go to the whole list or
 * to the selected tab alone.
 */
#include "TabConfigBaseList.h"

#include "SplitWnd.h"
#include "TabBarWnd.h"
#include "TabConfigBaseObject.h"

#include <QSignalBlocker>

#include <cstdio>

int CTabConfigBaseList::OnAppNotify(int code, void* data)
{
    // A pane may rebuild the tabs while it handles the event: the count is
    // read afresh each time round.
    for (int i = 0; i < GetSize(); ++i)
        if (CTabConfigBaseObject* tab = GetTab(i))
            tab->OnAppNotify(code, data);
    return 0;
}

CTabConfigBaseObject* CTabConfigBaseList::GetTab(int index) const
{
    if (index < 0 || index >= GetSize())
        return nullptr;
    return static_cast<CTabConfigBaseObject*>(GetAt(index));
}

CTabConfigBaseObject* CTabConfigBaseList::AddPanel(int id)
{
    CTabConfigBaseObject* tab = CreateObject();
    tab->SetPanelId(id);
    Add(tab);
    return tab;
}

void CTabConfigBaseList::Init(QWidget* parent, CEntireRouteList* route, CPendingList* pending)
{
    m_pParent = parent;
    m_pRoute = route;
    m_pPendingList = pending;
}

void CTabConfigBaseList::SetTabCtrl(QTabBar* tabCtrl)
{
    m_pTabCtrl = tabCtrl;
    if (!tabCtrl)
        return;
    if (auto* bar = dynamic_cast<CTabBarWnd*>(tabCtrl))
        bar->SetTabConfigList(this);
    const QSignalBlocker quiet(tabCtrl);   // filling the strip is no choice of the user's
    for (int i = 0; i < GetSize(); ++i) {
        char text[300];
        std::snprintf(text, sizeof text, "     %s   ", GetTab(i)->GetCaption().c_str());
        tabCtrl->addTab(QString::fromLatin1(text));
    }
}

bool CTabConfigBaseList::SelectPanel(int id)
{
    int index = -1;
    // The search runs to the end, so with tabs of this kind at 1 and 4 the answer is 4.
    for (int i = 0; i < GetSize(); ++i)
        if (GetTab(i)->GetPanelId() == id)
            index = i;
    // A kind missing from the tabs (the updater of the portable layout, say)
    // would otherwise leave the view with no panel at all.
    if (index < 0)
        return false;
    if (m_pTabCtrl) {
        // The blocked strip reports no change of tab, which is why ShowPanel is called directly
        // below.
        const QSignalBlocker quiet(m_pTabCtrl.data());
        m_pTabCtrl->setCurrentIndex(index);
    }
    ShowPanel(index);
    return true;
}

void CTabConfigBaseList::ShowPanel(int index)
{
    // For -1 GetTab answers null: nothing is made, and the loop below hides every panel.
    if (CTabConfigBaseObject* tab = GetTab(index); tab && !tab->IsCreated()) {
        tab->CreatePanel(m_pParent, m_pRoute, m_pPendingList);
        if (CSplitWnd* panel = tab->GetSplitWnd())
            panel->setGeometry(m_panelRect);
    }
    for (int i = 0; i < GetSize(); ++i)
        if (CSplitWnd* panel = GetTab(i)->GetSplitWnd())
            panel->setVisible(i == index);
}

void CTabConfigBaseList::SetPanelRect(int x, int y, int width, int height)
{
    // Kept for the panels not made yet; ShowPanel gives them this rectangle when it makes them.
    m_panelRect = QRect(x, y, width, height);
    for (int i = 0; i < GetSize(); ++i)
        if (CSplitWnd* panel = GetTab(i)->GetSplitWnd())
            panel->setGeometry(m_panelRect);
}

void CTabConfigBaseList::DeleteAll()
{
    // The strip is emptied first and silently, so no change of tab is reported while the panels
    // are taken down.
    if (m_pTabCtrl) {
        const QSignalBlocker quiet(m_pTabCtrl.data());
        while (m_pTabCtrl->count() > 0)
            m_pTabCtrl->removeTab(m_pTabCtrl->count() - 1);
    }
    for (int i = 0; i < GetSize(); ++i)
        if (CTabConfigBaseObject* tab = GetTab(i))
            tab->DestroyPanel();
    CCoreList::DeleteAll();
}

void CTabConfigBaseList::NotifySelected(int code, void* data)
{
    if (!m_pTabCtrl)
        return;
    if (CTabConfigBaseObject* tab = GetTab(m_pTabCtrl->currentIndex()))
        tab->OnAppNotify(code, data);
}

bool CTabConfigBaseList::IsPanelAt(int index, int id) const
{
    // GetPanelIdAt answers -1 for a bad index, so an id of -1 would match there without the second
    // test.
    return GetPanelIdAt(index) == id && GetTab(index) != nullptr;
}

int CTabConfigBaseList::GetPanelIdAt(int index) const
{
    const CTabConfigBaseObject* tab = GetTab(index);
    return tab ? tab->GetPanelId() : -1;
}

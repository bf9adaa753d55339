#pragma once
// The page tabs of the main view in tab order, the tab strip that shows them
// and the panels behind them. A panel is made the first time its tab is
// shown and then lives, shown or hidden, until the tabs are rebuilt; every
// panel made so far receives the application-wide events.

#include "CoreList.h"

#include <QPointer>
#include <QRect>
#include <QTabBar>

class CEntireRouteList;
class CPendingList;
class CTabConfigBaseObject;
class QWidget;

class CTabConfigBaseList : public CCoreList {
public:
    CTabConfigBaseList() = default;

    // A new tab object of the list's kind.
    virtual CTabConfigBaseObject* CreateObject() = 0;
    // Passes the event to the panels of every tab, in tab order; answers 0.
    virtual int OnAppNotify(int code, void* data);
    virtual void Save() = 0;
    // Appends the default tabs (the list is not emptied first).
    virtual void SetDefaults() = 0;

    CTabConfigBaseObject* GetTab(int index) const;
    // Appends a tab of that panel kind and answers it.
    CTabConfigBaseObject* AddPanel(int id);
    // What every panel made from now on gets: its parent, the trip, the pending list.
    void Init(QWidget* parent, CEntireRouteList* route, CPendingList* pending);
    // Fills the tab strip with one item per tab, captioned "     %s   ".
    void SetTabCtrl(QTabBar* tabCtrl);
    QTabBar* GetTabCtrl() const { return m_pTabCtrl; }

    // Selects the last tab of that panel kind in the strip and shows its
    // panel. When no tab has the kind nothing changes: the tab and panel
    // shown stay shown. Answers whether a tab was found.
    bool SelectPanel(int id);
    // Shows the panel of the tab at index, making it on first use, and hides
    // every other; -1 hides them all.
    void ShowPanel(int index);
    // Where every panel goes; panels already made move there.
    void SetPanelRect(int x, int y, int width, int height);
    QRect GetPanelRect() const { return m_panelRect; }
    // Empties the strip, destroys every panel and deletes every tab.
    void DeleteAll();
    // Passes the event to the selected tab's panel only; nothing when no tab is selected.
    void NotifySelected(int code, void* data);

    bool IsPanelAt(int index, int id) const;
    // The panel kind of the tab at index, -1 out of range.
    int GetPanelIdAt(int index) const;

    bool IsBarShown() const { return m_nBarShown != 0; }
    void SetBarShown(bool shown) { m_nBarShown = shown ? 1 : 0; }

private:
    int m_nBarShown = 1;
    QPointer<QTabBar> m_pTabCtrl;
    QWidget* m_pParent = nullptr;
    CEntireRouteList* m_pRoute = nullptr;
    CPendingList* m_pPendingList = nullptr;
    QRect m_panelRect;
};

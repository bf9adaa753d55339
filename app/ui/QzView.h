#pragma once
// The base of the program's views: the page tabs with the strip that shows
// them, and the passing of application-wide events to the tabs' panels.
// It draws nothing itself.

#include "AppNotifyReceiver.h"
#include "CommandTarget.h"

#include <QWidget>

class CTabBarWnd;
class CTabConfigList;

class CQzView : public QWidget, public CAppNotifyReceiver, public CCommandTarget {
public:
    explicit CQzView(QWidget* parent = nullptr);

    // Passes the event to the tab list when there is one; answers its result.
    int OnAppNotify(int code, void* data) override;

    CTabConfigList* GetTabList() const { return m_pTabList; }
    CTabBarWnd* GetTabBar() const { return m_pTabBar; }

protected:
    // Made and deleted by the derived view.
    CTabConfigList* m_pTabList = nullptr;
    CTabBarWnd* m_pTabBar = nullptr;
};

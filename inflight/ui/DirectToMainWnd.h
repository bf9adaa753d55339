#pragma once
// The direct-to window: the identifier search and the recent targets under
// the tabs "Search" and "Recent", with "Goto/Enter", "Go IPs" and "Info".
// Goto puts the point first in the recent list and flies direct to it; Info
// shows the point in the information panel of the window's tile.

#include "TabbedPointWnd.h"

class CDirectToPrefs;
class CDirectToRecentWnd;
class CDirectToWnd;

class CDirectToMainWnd : public CTabbedPointWnd {
public:
    static constexpr int kGotoId = 5201;
    static constexpr int kInfoId = 5203;

    // The recent list may be null (nothing recent, nothing kept).
    CDirectToMainWnd(QWidget* parent, CDirectToPrefs* recent);
    ~CDirectToMainWnd() override;

    // Every code goes to the search, then to the recent list; the page-left
    // query only to the current tab's window.
    void OnAppNotify(int code, void* data) override;
    std::unique_ptr<CWaypoint> GetSelection() const override;

    CDirectToWnd* GetSearch() const { return m_pSearch; }
    CDirectToRecentWnd* GetRecent() const { return m_pRecent; }

protected:
    void OnPointCommand(int button, CWaypoint& point) override;
    // Closed, the window gives back what its search, keyboard and paint
    // freed: no map build follows it to do so.
    void hideEvent(QHideEvent* event) override;

private:
    static constexpr int kInfoButton = 2;

    CDirectToWnd* m_pSearch;
    CDirectToRecentWnd* m_pRecent;
    CDirectToPrefs* m_pRecentList;
};

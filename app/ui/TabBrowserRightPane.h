#pragma once
// The Web Info tab's browser: the page last chosen in the site tree or asked
// for from the map, with Back, Forward, Refresh and Home buttons. Home is the
// page last chosen; before any choice, the maker's server.

#include "SplitDialog.h"

#include <string>

class CToolBarWnd;
class QWebEngineView;

class CTabBrowserRightPane : public CSplitDialog {
public:
    static constexpr int kBrowserId = 2001;
    static constexpr int kToolBarId = 2002;
    static constexpr int kBackId = 34;
    static constexpr int kForwardId = 35;
    static constexpr int kRefreshId = 36;
    static constexpr int kHomeId = 37;

    CTabBrowserRightPane(UINT templateId, QWidget* parent);

    int OnAppNotify(int code, void* data) override;
    void OnToolBarButton(int id);

    QWebEngineView* GetBrowser() const { return m_pBrowser; }
    CToolBarWnd* GetToolBar() const { return m_pToolBar; }
    const std::string& GetHomeAddress() const { return m_strHome; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Navigate(const std::string& address);

    CToolBarWnd* m_pToolBar;
    std::string m_strHome;
    bool m_bShown = false;
    QWebEngineView* m_pBrowser;
};

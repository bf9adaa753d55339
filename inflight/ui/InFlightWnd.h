#pragma once
// The window of in-flight mode: the current page of the page list over the
// page area, the page tabs, the soft-key bar, the page menu and the main
// menu. It hears every application notification while it exists, acts on
// the cockpit's own codes and hands every code on to the pages.

#include "InflightMainMenuDlg.h"
#include "NotifySuspension.h"
#include "TileList.h"
#include "TileWindow.h"

#include <QWidget>

class CInFlightButtonWnd;
class CPageStatusWnd;
class CTabCtrlEx;

class CInFlightWnd : public QWidget, public CTileHost {
public:
    static constexpr int kTabsId = 4001;
    static constexpr int kFirstPageCommand = 5101;

    // The page layout file and what the main menu asks of the program.
    CInFlightWnd(const std::string& layoutPath, CInflightMainMenuDlg::SActions actions, QWidget* parent = nullptr);
    ~CInFlightWnd() override;

    int OnAppNotify(int code, void* data);
    void RecalcLayout();
    void SelectPage(int index);
    void SyncTabs();
    void RelabelTabs();
    void HideMenus();
    void SendSoftKey(int code);
    void TogglePageMenu();
    void ToggleMainMenu();
    // Page commands 5101 to 5110 and the tabs' values.
    void OnCommand(int id);

    CTileList& GetPages() { return m_pages; }
    CTabCtrlEx* GetTabs() const { return m_pTabs; }
    CInFlightButtonWnd* GetSoftKeys() const { return m_pSoftKeys; }
    CPageStatusWnd* GetPageMenu() const { return m_pPageMenu; }
    CInflightMainMenuDlg* GetMainMenu() const { return m_pMainMenu; }
    bool IsMaximised() const { return m_maximised; }

    CTileWindow* CreateTileWindow() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Reports a layout file that could not be read, once the window is up.
    void ReportUnreadableLayout();

    CTileList m_pages;
    CInFlightButtonWnd* m_pSoftKeys;
    CInflightMainMenuDlg* m_pMainMenu;
    CPageStatusWnd* m_pPageMenu;
    CTabCtrlEx* m_pTabs;
    bool m_maximised = false;
    CNotifySuspension m_suspension;
};

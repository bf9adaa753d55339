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
class CInFlightGPSWarn;
class CInflightModalInfoWnd;
class CInflightModalWnd;
class CPageStatusWnd;
class CTabCtrlEx;
class CWaypoint;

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
    void ShowMainMenu();
    // Page commands 5101 to 5110 and the tabs' values.
    void OnCommand(int id);

    CTileList& GetPages() { return m_pages; }
    // Writes the page layout now, for the owner to tell the pilot when it
    // fails; false then. The window's end saves only when this was not done.
    bool SavePages();
    CTabCtrlEx* GetTabs() const { return m_pTabs; }
    CInFlightButtonWnd* GetSoftKeys() const { return m_pSoftKeys; }
    CPageStatusWnd* GetPageMenu() const { return m_pPageMenu; }
    CInflightMainMenuDlg* GetMainMenu() const { return m_pMainMenu; }
    CInFlightGPSWarn* GetBanner() const { return m_pBanner; }
    CInflightModalWnd* GetNearestWnd() const { return m_pNearest; }
    CInflightModalWnd* GetDirectToWnd() const { return m_pDirectTo; }
    CInflightModalInfoWnd* GetInfoWnd() const { return m_pInfo; }
    // The windows over the pages: the nearest and direct-to windows are
    // hidden, the information window goes.
    void CloseModals();
    void CloseInfo();
    bool IsMaximised() const { return m_maximised; }

    CTileWindow* CreateTileWindow() override;
    bool ChoosePageTiles(int& topType, int& bottomType) override;
    // The portable layout carries no satellite imagery to offer as a tile.
    void SetSatelliteImageryOffered(bool offered) { m_satelliteImageryOffered = offered; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Reports a layout file that could not be read, once the window is up.
    void ReportUnreadableLayout();
    // The nearest or direct-to window, made on first use, shown over the pages.
    void OpenModal(CInflightModalWnd*& window, int tileType);
    // The direct-to search starts at the chosen route point or the trip's
    // active one.
    void GiveDirectToStart();
    void OpenInfo(int tileType);
    // The page under a window that covers the pages is hidden until the
    // last such window closes.
    void HideCoveredPage();
    // Shows the page again once no window covers it.
    void ShowUncoveredPage();
    void ShowBannerAsWanted();
    void DirectTo(const CWaypoint* target);

    CTileList m_pages;
    CInFlightButtonWnd* m_pSoftKeys;
    CInflightMainMenuDlg* m_pMainMenu;
    CPageStatusWnd* m_pPageMenu;
    CTabCtrlEx* m_pTabs;
    CInFlightGPSWarn* m_pBanner;
    CInflightModalWnd* m_pDirectTo = nullptr;
    CInflightModalWnd* m_pNearest = nullptr;
    CInflightModalInfoWnd* m_pInfo = nullptr;
    bool m_maximised = false;
    bool m_satelliteImageryOffered = true;
    bool m_pagesSaved = false;
    CNotifySuspension m_suspension;
};

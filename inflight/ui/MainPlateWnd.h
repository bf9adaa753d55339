#pragma once
// The cockpit's plate page: "Find" (a map and tree of the airports with
// plates), "Recent" (the plates shown so far) and the plate itself, switched
// by a tab strip that also offers "Info" for the airport in front. A plate
// chosen in Find or Recent goes to the top of the recent plates and is shown.

#include "TileDialog.h"

#include <QWidget>

class CDisplayMapPrefs;
class CInflightPlateMapSlctWnd;
class CInflightPlateRecentWnd;
class CInflightPlateShowWnd;
class CPlate;
class CRecentIPList;
class CTabCtrlEx;
class CWaypoint;

class CMainPlateWnd : public CTileDialog {
public:
    enum View { kFind = 0, kRecent = 1, kPlate = 2 };
    static constexpr int kFindTab = 6101;
    static constexpr int kRecentTab = 6103;
    static constexpr int kInfoTab = 6104;
    static constexpr int kBand = 80;

    // The settings (the page's map settings) and the recent plates (the
    // preferences') stay the caller's and must outlive the window.
    CMainPlateWnd(QWidget* parent, CDisplayMapPrefs* display, CRecentIPList* recent);
    ~CMainPlateWnd() override;

    void OnAppNotify(int code, void* data) override;
    void ShowPlate(const CPlate* plate);
    void OnTab(int command);

    int GetCurrentView() const { return m_current; }
    // The airport of the view in front; null when there is none.
    const CWaypoint* GetFrontAirport() const;
    CInflightPlateMapSlctWnd* GetFind() const { return m_pFind; }
    CInflightPlateRecentWnd* GetRecent() const { return m_pRecent; }
    CInflightPlateShowWnd* GetPlateView() const { return m_pPlate; }
    CTabCtrlEx* GetTabs() const { return m_pTabs; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();
    void ShowCurrentView();

    CRecentIPList* m_pRecentList;
    CInflightPlateMapSlctWnd* m_pFind;
    CInflightPlateRecentWnd* m_pRecent;
    CInflightPlateShowWnd* m_pPlate;
    CTabCtrlEx* m_pTabs;
    int m_current = kFind;
};

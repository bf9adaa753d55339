#pragma once
// The main view: it fills the main frame with the strip of page tabs and the
// panel of the selected tab, and it is the first window to receive every
// application-wide event, which it acts on where the event is its own and
// then passes to the panels of the tabs.

#include "QzView.h"
#include "TabConfigRemList.h"

#include <memory>
#include <vector>

class CDuatsCommands;
class CDuatsThread;
class CEntireRouteList;
class CGpsSession;
class CHelpCommands;
class CInflightCommands;
class CSoftwareUpdateOffer;
class CAccountCommands;
class CSatelliteWeather;
class CGpsWindows;
class CWeatherCommands;
class CLaunchDlg;
class CTrafficSession;
class CRouteListCommands;
class CTripCommands;
class CViewScriptPlayer;
class CPendingList;
class CPlanningCommands;
class CRouteBuildCommands;
class CPrintCommands;
class CPrefsCommands;
class CQzEngineDoc;
class CRasterChartDlg;
class CReplaceWaypoint;
class CWaypoint;
class CWaypointCommands;

class CQzEngineView : public CQzView {
public:
    // The strip's control id.
    static constexpr int kTabStripId = 4001;
    // Height of the strip; the panels start 2 pixels higher, under its edge.
    static constexpr int kTabStripHeight = 27;
    static constexpr int kPanelTop = 25;
    static constexpr UINT kShowRouteCommand = 32783;
    static constexpr UINT kRasterChartsCommand = 32899;
    static constexpr UINT kLaunchCommand = 32873;

    explicit CQzEngineView(QWidget* parent = nullptr);
    ~CQzEngineView() override;

    // The document the view shows and hands the File commands to; set
    // before the first update, null for none.
    void SetDocument(CQzEngineDoc* document) { m_pDocument = document; }
    CQzEngineDoc* GetDocument() const { return m_pDocument; }
    // The trip the view works on; null before the first update.
    CEntireRouteList* GetRoute() const { return m_pRoute; }

    // Once the document is open: registers the view for the application's
    // events, builds the default tabs over the document's trip (the shell
    // globals' trip without a document) and pending list, shows the first
    // tab's panel and announces the view (event 44).
    void OnInitialUpdate();
    // The document's update: a newly loaded trip (hint 21) goes to the panels
    // (98), is recomputed and announced (21); only once the tab strip exists.
    void OnUpdate(int hint);
    // Recomputes the trip with the current winds aloft, shows its distance
    // (30), has the maps redraw it (124) and writes the last-route copy.
    void OnRouteChanged();

    // Shows the panel of the tab the strip has selected.
    void ShowSelectedPanel();
    // Places the strip (when shown) and the panels in the client area.
    void RecalcLayout();
    // Selects the tab of that panel kind, when the tabs have one.
    void SelectPanel(int id);

    // A route point the maps add (74): the trip takes it over at its insert
    // index (at the end when that is -1) and the next point goes after it;
    // the route change (73) is announced.
    void AddWaypoint(CWaypoint* point);
    // A route point the maps replace (93): the point takes the new one's
    // values but keeps its planned altitude, and a stop stays a stop when
    // it is still an airport or a user point. The record and its point are
    // deleted; the route change (73) is announced.
    void ReplaceWaypoint(CReplaceWaypoint* replacement);

    int OnAppNotify(int code, void* data) override;
    // The tab bar, Chart/Show Route (enabled on the first tab) and the GPS
    // menu are the view's; the File commands and Reverse Route the document's.
    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

    CTabConfigRemList& GetRememberedTab() { return m_remTab; }
    CViewScriptPlayer* GetScriptPlayer() const { return m_pScriptPlayer.get(); }
    CLaunchDlg* GetLaunchDialog() const { return m_pLaunch.get(); }
    CTrafficSession* GetTraffic() const { return m_pTraffic.get(); }
    // The background DUATS thread: null until the navigation lists have
    // come (224), then running until the view goes.
    const CDuatsThread* GetDuatsThread() const { return m_pDuatsThread.get(); }
    CPrefsCommands* GetPrefsCommands() const { return m_pPrefsCommands.get(); }
    CHelpCommands* GetHelpCommands() const { return m_pHelpCommands.get(); }
    CInflightCommands* GetInflight() const { return m_pInflight.get(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Runs the command once the current event is done, as a posted menu
    // command would.
    void PostCommand(UINT id);
    // The view's own share of an event; the caller passes it on afterwards.
    void HandleOwnNotify(int code, void* data);
    // After an edit from the maps: the route change (73) goes to every window.
    void AnnounceRouteChange();
    // The panel kind of the selected tab, -1 for none.
    int SelectedPanel() const;
    // The command targets of the view's parts, asked in turn.
    std::vector<CCommandTarget*> Parts() const;
    void StartDuatsThread();
    void EndDuatsThread();

    CQzEngineDoc* m_pDocument = nullptr;
    CEntireRouteList* m_pRoute = nullptr;
    CPendingList* m_pPendingList = nullptr;
    // The raster chart dialog while it runs.
    CRasterChartDlg* m_pRasterChartDlg = nullptr;
    CTabConfigRemList m_remTab;
    std::unique_ptr<CGpsSession> m_pGps;
    std::unique_ptr<CTripCommands> m_pTripCommands;
    std::unique_ptr<CRouteListCommands> m_pRouteListCommands;
    std::unique_ptr<CViewScriptPlayer> m_pScriptPlayer;
    std::unique_ptr<CLaunchDlg> m_pLaunch;
    std::unique_ptr<CTrafficSession> m_pTraffic;
    std::unique_ptr<CHelpCommands> m_pHelpCommands;
    std::unique_ptr<CWeatherCommands> m_pWeatherCommands;
    std::unique_ptr<CGpsWindows> m_pGpsWindows;
    std::unique_ptr<CSatelliteWeather> m_pSatelliteWeather;
    std::unique_ptr<CPlanningCommands> m_pPlanning;
    std::unique_ptr<CWaypointCommands> m_pWaypointCommands;
    std::unique_ptr<CRouteBuildCommands> m_pRouteBuild;
    std::unique_ptr<CPrintCommands> m_pPrintCommands;
    std::unique_ptr<CPrefsCommands> m_pPrefsCommands;
    std::unique_ptr<CDuatsThread> m_pDuatsThread;
    std::unique_ptr<CDuatsCommands> m_pDuatsCommands;
    std::unique_ptr<CInflightCommands> m_pInflight;
    CSoftwareUpdateOffer* m_pSoftwareOffer = nullptr;
    std::unique_ptr<CAccountCommands> m_pAccountCommands;
};

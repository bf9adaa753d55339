/*
 * Builds the program's main view once, in OnInitialUpdate, and from then on routes commands and
 * notifications between the command handlers, the tab panels and the trip. A command is tried
 * against the view's own few ids, then offered to the parts in order until one takes it. A
 * notification is handled by the view first and then passed on to the waypoint commands, the
 * cockpit, an open raster chart dialog, the GPS windows and the base class. Edits of the trip end
 * in a route-changed notification, whose handling refreshes winds and status text and writes the
 * automatic copy.
 */
#include "QzEngineView.h"

#include "AccountCommands.h"
#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "AppMessages.h"
#include "BaseZuriraZaruvWnd.h"
#include "CockpitPreferences.h"
#include "DUATSBase.h"
#include "DuatsShellContext.h"
#include "DuatsThread.h"
#include "Edition.h"
#include "EntireRouteList.h"
#include "GpsSession.h"
#include "GpsWindows.h"
#include "HelpCommands.h"
#include "InfoAFDWnd.h"
#include "InfoDlg.h"
#include "InflightCommands.h"
#include "LaunchDlg.h"
#include "MainMenu.h"
#include "MasterWindList.h"
#include "MovingMapCtrl.h"
#include "NavListGlobals.h"
#include "NotifyCodes.h"
#include "PlanningCommands.h"
#include "PrefsCommands.h"
#include "PrintCommands.h"
#include "QzEngineDoc.h"
#include "RasterChartDlg.h"
#include "ReplaceWaypoint.h"
#include "RouteBuildCommands.h"
#include "RouteListCommands.h"
#include "SatelliteWeather.h"
#include "ShellGlobals.h"
#include "SoftwareUpdateOffer.h"
#include "TabBarWnd.h"
#include "TabConfigList.h"
#include "TabConfigObject.h"
#include "TabRasterChartRightPane.h"
#include "TrafficSession.h"
#include "TripCommands.h"
#include "TripEdits.h"
#include "UpdatesGlobals.h"
#include "UserInfo.h"
#include "ViewScriptPlayer.h"
#include "WaypointCommands.h"
#include "WeatherCommands.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <QTimer>

#include <cstdio>
#include <ctime>
#include <memory>

// Handlers, tab strip and launch window are not made until OnInitialUpdate, which is why so many
// methods test their members before using them.
CQzEngineView::CQzEngineView(QWidget* parent) : CQzView(parent)
{
    setObjectName(QStringLiteral("QzEngineView"));
}

CQzEngineView::~CQzEngineView()
{
    // The worker thread is ended and waited for before anything else is taken down.
    EndDuatsThread();
    // From here the application no longer has this view as its receiver, so no notification
    // reaches it while its parts disappear one by one.
    if (CWinApp* app = CWinApp::GetApp())
        app->SetNotifyReceiver(nullptr);
    m_pInflight.reset();
    // The openers set in OnInitialUpdate capture this view and use its preferences commands, so
    // they must be withdrawn while both still exist.
    SetCockpitPreferencesOpener(nullptr);
    m_pLaunch.reset();
    // The satellite weather's poll ends before anything it reports to goes.
    m_pSatelliteWeather.reset();
    m_pScriptPlayer.reset();
    // The receiver's thread ends with the window; what was flown is kept.
    if (m_pGps && ShellGlobals().gps && ShellGlobals().gps->IsDeviceActive())
        m_pGps->OnGpsStopped();
    m_pGps.reset();
    m_pTraffic.reset();
    m_pTripCommands.reset();
    m_pHelpCommands.reset();
    m_pWeatherCommands.reset();
    m_pGpsWindows.reset();
    m_pDuatsCommands.reset();
    // The list goes before the strip it was given through SetTabCtrl. Once m_pTabList is null, a
    // late change of tab finds no list in ShowSelectedPanel and does nothing.
    if (m_pTabList) {
        m_pTabList->DeleteAll();
        delete m_pTabList;
        m_pTabList = nullptr;
    }
    delete m_pTabBar;
    m_pTabBar = nullptr;
}

void CQzEngineView::OnInitialUpdate()
{
    // Registered before the parts exist, so notifications raised during the set-up below can
    // already arrive; the handlers' null tests let them pass.
    if (CWinApp* app = CWinApp::GetApp())
        app->SetNotifyReceiver(this);
    // The document's trip has precedence and the shell's serves a view without a document. The
    // pointer may be null, and the methods that edit the trip test for it.
    m_pRoute = m_pDocument ? m_pDocument->GetRoute() : ShellGlobals().route;
    m_pPendingList = ShellGlobals().pending;
    m_pGps = std::make_unique<CGpsSession>(ShellGlobals().gps, ShellGlobals().trackLog, m_pRoute,
                                           ShellGlobals().documentsFolder);
    m_pTraffic = std::make_unique<CTrafficSession>(theAllPrefs ? theAllPrefs->GetTrafficPrefs() : nullptr,
                                                   ShellGlobals().gps);
    // The two selection functions are called when needed, not now: the tab strip is made further
    // down, and until then they answer -1.
    m_pTripCommands = std::make_unique<CTripCommands>(
        m_pRoute, ShellGlobals().weatherRoot,
        CTripCommands::STabSelection{[this] { return m_pTabBar ? m_pTabBar->currentIndex() : -1; },
                                     [this] { return SelectedPanel(); }},
        this);
    m_pRouteListCommands = std::make_unique<CRouteListCommands>();
    m_pHelpCommands = std::make_unique<CHelpCommands>(this);
    m_pWeatherCommands = std::make_unique<CWeatherCommands>(this);
    m_pGpsWindows = std::make_unique<CGpsWindows>(ShellGlobals().gps,
                                                  CWinApp::GetApp() ? CWinApp::GetApp()->GetProfile() : nullptr);
    m_pInflight = std::make_unique<CInflightCommands>(this, m_pRoute);
    m_pSoftwareOffer = new CSoftwareUpdateOffer(g_pSoftwareCheck, g_nEdition, window());
    m_pAccountCommands = std::make_unique<CAccountCommands>(this, ShellGlobals().settingsFolder + CUserInfo::kFileName);
    m_pSatelliteWeather = std::make_unique<CSatelliteWeather>(theAllPrefs ? theAllPrefs->GetXMPrefs() : nullptr);
    m_pScriptPlayer = std::make_unique<CViewScriptPlayer>(
        CViewScriptPlayer::SViewAccess{[this] { return SelectedPanel(); }, [this](int panel) { SelectPanel(panel); },
                                       [this](int code, void* data) { OnAppNotify(code, data); }, this},
        ShellGlobals().gps);
    m_pPlanning = std::make_unique<CPlanningCommands>(m_pRoute, theAllPrefs, this);
    // A function rather than the pointer itself, so that each use reads the wind list that is
    // current then. The route building commands below get theirs in the same way.
    m_pPlanning->SetWindsSource([] { return g_pWinds; });
    m_pWaypointCommands = std::make_unique<CWaypointCommands>(
        m_pRoute, theAllPrefs, GetUserFilesFolder(ShellGlobals().dataRoot),
        [] { return ShellGlobals().gps ? ShellGlobals().gps->GetPosition() : CChartPoint(); }, this);
    // A diversion needs both a trip and the user waypoint list; without either it does nothing.
    // The position is the one handed in by the caller, and the airport goes along as the
    // destination to use.
    m_pWaypointCommands->SetDiversion([this](const CChartPoint& position, const CWaypoint& airport) {
        if (m_pRoute && g_pUserWaypoints)
            CTripEdits(*m_pRoute).MakeEmergencyTrip(position, &airport, *g_pUserWaypoints,
                                                   GetUserFilesFolder(ShellGlobals().dataRoot),
                                                   std::time(nullptr));
    });
    m_pWaypointCommands->SetDeviceActive([] { return ShellGlobals().gps && ShellGlobals().gps->IsDeviceActive(); });
    // The page makers are set on the dialog class and capture nothing of this view, so they hold
    // no pointer to it that could outlive it.
    CInfoDlg::SetAirportPageMaker(CInfoDlg::AfdTab, [](QWidget* parent, const CWaypoint& airport) -> QWidget* {
        return new CInfoAFDWnd(parent, &airport);
    });
    CInfoDlg::SetAirportPageMaker(CInfoDlg::DirectoryTab, [](QWidget* parent, const CWaypoint& airport) -> QWidget* {
        auto* pane = new CBaseZuriraZaruvWnd;
        pane->Create(parent, CInfoDlg::kPaneId);
        pane->ShowAirport(airport.GetIdent());
        return pane;
    });
    m_pRouteBuild = std::make_unique<CRouteBuildCommands>(m_pRoute, theAllPrefs, this);
    m_pRouteBuild->SetWindsSource([] { return g_pWinds; });

    // The chart panel prints its map, the DUATS panel the briefing it shows,
    // the reports panel the report it shows.
    m_pPrintCommands = std::make_unique<CPrintCommands>(
        ShellGlobals().documentsFolder,
        CPrintCommands::SPanelAccess{[this] {
                                         // The notification to print is chosen from the panel
                                         // selected at that moment, and it goes to that panel
                                         // alone through NotifySelected. The other panels give 0.
                                         switch (SelectedPanel()) {
                                         case PANEL_CHART: return NOTIFY_PANEL_MAP_PDF;
                                         case PANEL_DUATS: return NOTIFY_PANEL_BRIEFING_PDF;
                                         case PANEL_REPORTS: return NOTIFY_PANEL_REPORT_PDF;
                                         default: return 0;
                                         }
                                     },
                                     [this](int code, void* data) { m_pTabList->NotifySelected(code, data); }},
        window());
    // These functions use m_pTabBar without a test, and the strip is made only further down: the
    // context may store them but must not call them before then.
    CDuatsCommands::SContext duats = MakeDuatsSessionContext(
        this, [this](int panel) { m_pTabBar->setCurrentIndex(panel); }, [this] { return m_pTabBar->count(); });
    // Tests for the cockpit's window, not just for the handler, which exists from the start of the
    // view.
    duats.inFlight = [this] { return m_pInflight && m_pInflight->GetWindow(); };
    m_pDuatsCommands = std::make_unique<CDuatsCommands>(std::move(duats));
    SPrefsServices prefsServices = CPrefsCommands::ProgramServices();
    prefsServices.documentsFolder = ShellGlobals().documentsFolder;
    m_pPrefsCommands = std::make_unique<CPrefsCommands>(theAllPrefs, std::move(prefsServices), g_pAircraftList,
                                                        m_pRoute, this);
    m_pPrefsCommands->SetMapsChanged([this] { OnAppNotify(NOTIFY_MAPS_REDRAW, nullptr); });
    // The editor is set only when the preferences offer that page. It answers true only for a
    // dialog closed with OK, so a cancelled one counts as no change.
    if (m_pPrefsCommands->OffersPage(CPrefsDlg::kEmergencyFilterPage))
        m_pWaypointCommands->SetEmergencyFilterEditor([this] {
            return m_pPrefsCommands->ShowPreferences(CPrefsDlg::kEmergencyFilterPage, 0) == IDOK;
        });
    SetCockpitPreferencesOpener([this](int page) { m_pPrefsCommands->ShowPreferences(page, 0); },
                                [this](int page) { return m_pPrefsCommands->OffersPage(page); });

    m_pTabList = new CTabConfigList;
    m_pTabBar = new CTabBarWnd(this);
    m_pTabBar->setProperty("controlId", kTabStripId);
    m_pTabBar->show();
    // Connected before the strip is handed to the list, so that a change of the current tab made
    // there is followed too. The list itself already exists at this point.
    QObject::connect(m_pTabBar, &QTabBar::currentChanged, m_pTabBar, [this](int) { ShowSelectedPanel(); });

    m_pTabList->SetDefaults();
    m_pTabList->Init(this, m_pRoute, m_pPendingList);
    m_pTabList->SetTabCtrl(m_pTabBar);

    // Called outright because Qt signals only a change of the current tab; the first panel must
    // appear even when no signal came.
    ShowSelectedPanel();
    RecalcLayout();
    if (IApplication* app = AfxGetApp())
        app->Notify(NOTIFY_VIEW_INITIALISED, m_pRoute);
    // The first stage of the start-up hands over the navigation lists while
    // the main window is still being made, so their arrival is heard by no
    // view: without this the weather of the last fetch was never read back
    // and the pilot's winds and METARs never fetched.
    if (theVORList.load())
        StartDuatsThread();

    // Made here but not shown. Launch type 1 means a saved choice, whose command is posted rather
    // than run, because the main window is still being made.
    m_pLaunch = std::make_unique<CLaunchDlg>(theAllPrefs, window());
    m_pLaunch->Create();
    // A saved choice acts at once instead of the launch window: the route
    // wizard and in-flight mode open; the route planner and plain-language
    // choices leave the main window as it is.
    if (theAllPrefs && theAllPrefs->GetLaunchType() == 1) {
        if (theAllPrefs->GetLaunchPlace() == CLaunchDlg::PlaceRouteWizard)
            PostCommand(CRouteBuildCommands::kRouteWizardCommand);
        else if (theAllPrefs->GetLaunchPlace() == CLaunchDlg::PlaceInflight)
            PostCommand(CInflightCommands::kStartCommand);
    } else if (theAllPrefs) {
        // Shown once the main window is up, so that it stands in front of it.
        CLaunchDlg* launch = m_pLaunch.get();
        // The launch window is the timer's context object: if it is destroyed before the event
        // loop gets here, Qt drops the call and the captured pointer is not used.
        QTimer::singleShot(0, launch, [launch] {
            launch->show();
            launch->raise();
            launch->activateWindow();
        });
    }
}

// ShowPanel takes the position of a tab in the strip, whereas SelectPanel and SelectedPanel deal
// in panel ids; GetPanelIdAt translates from one to the other.
void CQzEngineView::ShowSelectedPanel()
{
    if (m_pTabList && m_pTabBar)
        m_pTabList->ShowPanel(m_pTabBar->currentIndex());
}

void CQzEngineView::RecalcLayout()
{
    if (!m_pTabList || !m_pTabBar)
        return;
    const int width = this->width();
    const int height = this->height();
    // Hiding the strip gives its space to the panels. In a view of 800 by 600, and taking
    // kPanelTop as 30 for the example, they get 0, 30, 800, 570 with the strip and 0, 0, 800, 600
    // without it.
    if (m_pTabList->IsBarShown()) {
        m_pTabBar->setGeometry(0, 0, width, kTabStripHeight);
        m_pTabBar->show();
        m_pTabBar->raise();
        m_pTabList->SetPanelRect(0, kPanelTop, width, height - kPanelTop);
    } else {
        m_pTabBar->hide();
        m_pTabList->SetPanelRect(0, 0, width, height);
    }
}

void CQzEngineView::SelectPanel(int id)
{
    if (m_pTabList)
        m_pTabList->SelectPanel(id);
}

int CQzEngineView::SelectedPanel() const
{
    return m_pTabList && m_pTabBar ? m_pTabList->GetPanelIdAt(m_pTabBar->currentIndex()) : -1;
}

void CQzEngineView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Qt can send a resize before OnInitialUpdate has made the strip; the layout is then left to
    // the call made there.
    if (m_pTabBar)
        RecalcLayout();
}

void CQzEngineView::OnUpdate(int hint)
{
    // Other hints are ignored. For New this is the only way the view learns of the emptied trip,
    // since that command sends no route-changed notification of its own. The queued commands are
    // announced before the route, and the document update last.
    if (hint != CQzEngineDoc::kHintRouteLoaded || !m_pTabBar)
        return;
    IApplication* app = AfxGetApp();
    if (app)
        app->Notify(NOTIFY_DUATS_COMMANDS_CHANGED, nullptr);
    OnRouteChanged();
    if (app)
        app->Notify(NOTIFY_DOC_UPDATED, nullptr);
}

void CQzEngineView::OnRouteChanged()
{
    if (!m_pRoute)
        return;
    m_pRoute->SetWinds(g_pWinds);
    if (m_pGps)
        m_pGps->OnRouteChanged();
    // The buffer lives only in this call, so a receiver must read or copy the text before Notify
    // returns. A distance of 123.46 reads "Distance: 123.5".
    char text[64];
    std::snprintf(text, sizeof text, "Distance: %.1f", m_pRoute->GetTotalDistance());
    if (IApplication* app = AfxGetApp()) {
        app->Notify(NOTIFY_REDRAW_STATUS, text);
        app->Notify(NOTIFY_ROUTE_REDRAW, nullptr);
    }
    // The automatic copy follows each route change. Writing it sends no notification, so this
    // cannot set off another round.
    if (m_pDocument)
        m_pDocument->SaveLastRoute();
}

int CQzEngineView::OnAppNotify(int code, void* data)
{
    // The view goes first, so that the trip is already edited and its winds set when the others
    // look at it.
    HandleOwnNotify(code, data);
    if (m_pWaypointCommands)
        m_pWaypointCommands->OnAppNotify(code, data);
    if (m_pInflight)
        m_pInflight->OnAppNotify(code, data);
    // The open raster chart dialog follows the trip and the GPS too.
    if (m_pRasterChartDlg && m_pRasterChartDlg->GetPane())
        m_pRasterChartDlg->GetPane()->OnAppNotify(code, data);
    if (m_pGpsWindows)
        m_pGpsWindows->OnAppNotify(code, data);
    return CQzView::OnAppNotify(code, data);
}

void CQzEngineView::HandleOwnNotify(int code, void* data)
{
    // The code decides both the type behind data and who owns it. A map click, a context command
    // and a DUATS request to run now hand over their object; the restored file's path, the TFR
    // number and the METAR position are only read here and stay the sender's.
    switch (code) {
    case NOTIFY_ROUTE_CHANGED:
        OnRouteChanged();
        break;
    case NOTIFY_VOR_LIST_LOADED:
        StartDuatsThread();
        break;
    case NOTIFY_MAP_CLICK:
        AddWaypoint(static_cast<CWaypoint*>(data));
        break;
    case NOTIFY_MAP_CONTEXT_COMMAND:
        ReplaceWaypoint(static_cast<CReplaceWaypoint*>(data));
        break;
    case NOTIFY_GPS_STARTED:
        if (m_pGps)
            m_pGps->OnGpsStarted();
        break;
    case NOTIFY_GPS_STOPPED:
        if (m_pGps)
            m_pGps->OnGpsStopped();
        break;
    case NOTIFY_ROUTE_DELETE:
        if (m_pTripCommands)
            m_pTripCommands->OnEditDelete();
        break;
    case NOTIFY_ROUTE_LAND_AT:
        if (m_pTripCommands)
            m_pTripCommands->OnLandAt();
        break;
    case NOTIFY_OPEN_PREFERENCES:
        // The chart's preferences button: the dialog as Weather/Map Preferences opens it.
        if (m_pPrefsCommands)
            m_pPrefsCommands->OnCommand(CPrefsCommands::kMapPrefsCommand);
        break;
    case NOTIFY_CHART_SHOW_NEXRAD:
        if (m_pTripCommands)
            m_pTripCommands->OnShowNexrad();
        break;
    case NOTIFY_RESTORE_FINISHED:
        // Opens the restored file without adding its path to the recent files.
        if (m_pDocument && data)
            m_pDocument->OpenFlightPlan(*static_cast<const std::string*>(data), false);
        break;
    case NOTIFY_MAP_SHOW_TFR:
        if (m_pWeatherCommands && data)
            m_pWeatherCommands->ShowTfr(*static_cast<const int*>(data));
        break;
    case NOTIFY_MAP_CONTEXT_200:
        if (m_pWeatherCommands && data)
            m_pWeatherCommands->ShowMetarsAround(*static_cast<const CChartPoint*>(data));
        break;
    case NOTIFY_DUATS_WINDOW_REQUEST:
        if (m_pDuatsCommands)
            m_pDuatsCommands->OnConnect();
        break;
    case NOTIFY_DUATS_RUN_NOW:
        // The request was handed over with the notification, so without a handler to take it, it
        // has to be deleted here.
        if (m_pDuatsCommands)
            m_pDuatsCommands->RunNow(static_cast<CDUATSBase*>(data));
        else
            delete static_cast<CDUATSBase*>(data);
        break;
    case NOTIFY_TRAFFIC_CHECK:
        if (m_pTraffic)
            m_pTraffic->OnCheck();
        break;
    case NOTIFY_TRAFFIC_STARTED:
        if (m_pTraffic)
            m_pTraffic->OnStart();
        break;
    case NOTIFY_TRAFFIC_STOPPED:
        if (m_pTraffic)
            m_pTraffic->OnStop();
        break;
    case NOTIFY_LAUNCH_PLANNER:
        if (m_pLaunch)
            m_pLaunch->hide();
        break;
    case NOTIFY_LAUNCH_WIZARD:
        if (m_pLaunch)
            m_pLaunch->hide();
        // Posted, so that the sender of this notification returns before the wizard opens.
        PostCommand(CRouteBuildCommands::kRouteWizardCommand);
        break;
    // Only the launch window is dealt with here; OnAppNotify then passes the same code to
    // m_pInflight.
    case NOTIFY_LAUNCH_INFLIGHT:
        if (m_pLaunch)
            m_pLaunch->hide();
        break;
    case NOTIFY_LAUNCH_PLAIN_LANGUAGE:
        if (m_pLaunch)
            m_pLaunch->hide();
        PostCommand(CRouteBuildCommands::kPlainLanguageCommand);
        break;
    case NOTIFY_SHOW_APPROACHES:
        SelectPanel(PANEL_APPROACHES);
        break;
    case NOTIFY_SHOW_WEB_INFO:
    case NOTIFY_SHOW_WEB_PANEL:
        SelectPanel(PANEL_WEBINFO);
        break;
    case NOTIFY_SHOW_UPDATER:
    case NOTIFY_SHOW_UPDATER_PANEL:
        SelectPanel(PANEL_UPDATER);
        break;
    case NOTIFY_DIRECTORY_SHOW_AIRPORT:
        // The default tabs hold the directory in Apt Info, not a tab of its own.
        if (m_pTabList && !m_pTabList->SelectPanel(PANEL_DIRECTORY))
            SelectPanel(PANEL_APT_INFO);
        break;
    case NOTIFY_SHOW_EXPIRED_DATA:
        // The pilot asked to see the updater: the cockpit and the launch
        // window of the start make way for it.
        if (m_pInflight)
            m_pInflight->LeaveOnceItsDialogsAreClosed();
        if (m_pLaunch)
            m_pLaunch->hide();
        SelectPanel(PANEL_UPDATER);
        // If the updater tab was already the current one, selecting it raises no signal, so its
        // panel is shown outright.
        ShowSelectedPanel();
        break;
    default:
        break;
    }
}

void CQzEngineView::AddWaypoint(CWaypoint* point)
{
    if (!point)
        return;
    // The caller has given the point away. Without a trip to take it, this is the last place that
    // can free it.
    if (!m_pRoute) {
        delete point;
        return;
    }
    // Computed points go before the insertion index and the waypoint count are read, so both refer
    // to the list the new point really enters.
    m_pRoute->RemoveComputedPoints();
    m_pRoute->ClearPointFlags();
    const int at = m_pRoute->GetInsertIndex();
    // With an insertion index of 2 the point goes in at 2 and the index moves to 3, so a series of
    // clicks keeps its order. With -1 and four waypoints it is added at 4, the end; a refused
    // insertion takes the same way and leaves the index alone.
    if (at < 0 || !m_pRoute->InsertWaypoint(at, point)) {
        m_pRoute->InsertWaypoint(m_pRoute->GetWaypointCount(), point);
    } else {
        m_pRoute->SetInsertIndex(at + 1);
    }
    AnnounceRouteChange();
}

void CQzEngineView::ReplaceWaypoint(CReplaceWaypoint* replacement)
{
    if (!replacement)
        return;
    // The record and the waypoint it carries are owned separately and are freed on every way out,
    // the early return included. The trip gets a copy and keeps neither.
    const std::unique_ptr<CReplaceWaypoint> record(replacement);
    const std::unique_ptr<CWaypoint> newPoint(record->m_pWaypoint);
    const int index = record->m_nIndex;
    if (!m_pRoute || !newPoint || index < 0 || !m_pRoute->GetWaypointAt(index))
        return;
    m_pRoute->RemoveComputedPoints();
    m_pRoute->ClearPointFlags();
    // A waypoint that ends a leg is a stop. The two legs are joined for the exchange and split
    // again at the same index afterwards, so the trip keeps its stop.
    const bool wasStop = m_pRoute->IsLegEndPoint(index);
    if (wasStop)
        m_pRoute->JoinLegsAt(index);
    CWaypoint* point = m_pRoute->GetWaypointAt(index);
    // CopyFrom would put the new point's altitude in place of the planned one, so it is kept
    // aside: a point planned at 6500 stays at 6500 after the exchange.
    const double plannedAltitude = point->GetPlannedAltitude();
    point->CopyFrom(*newPoint);
    point->SetPlannedAltitude(plannedAltitude);
    if (wasStop)
        m_pRoute->SplitLegAt(index);
    AnnounceRouteChange();
}

void CQzEngineView::AnnounceRouteChange()
{
    // This view's own handling of 73 is OnRouteChanged; the panes then copy the trip again.
    if (IApplication* app = AfxGetApp())
        app->Notify(NOTIFY_ROUTE_CHANGED, nullptr);
}

// The order is the order of precedence: the first part to accept a command ends the search, and
// the document comes last. Entries can be null before the set-up has finished, so each loop tests
// them. A new handler receives no commands until it is listed here.
std::vector<CCommandTarget*> CQzEngineView::Parts() const
{
    return {m_pGps.get(), m_pTraffic.get(), m_pTripCommands.get(), m_pRouteListCommands.get(), m_pScriptPlayer.get(),
            m_pHelpCommands.get(), m_pWeatherCommands.get(), m_pSatelliteWeather.get(), m_pPlanning.get(),
            m_pWaypointCommands.get(), m_pRouteBuild.get(), m_pPrintCommands.get(),
            m_pGpsWindows.get(), m_pDuatsCommands.get(), m_pInflight.get(), m_pPrefsCommands.get(),
            m_pAccountCommands.get(), m_pDocument};
}

// Runs the command from the event loop, after the present call has returned. With this view as
// context, Qt drops the call if the view is destroyed first.
void CQzEngineView::PostCommand(UINT id)
{
    QTimer::singleShot(0, this, [this, id] { OnCommand(id); });
}

bool CQzEngineView::HasCommand(UINT id) const
{
    // The view's own ids, which OnCommand tests before it asks the parts; the two sets have to
    // stay alike.
    if (id == ID_VIEW_TAB_BAR || id == kShowRouteCommand || id == kLaunchCommand ||
        id == kRasterChartsCommand)
        return true;
    for (const CCommandTarget* part : Parts()) {
        if (part && part->HasCommand(id))
            return true;
    }
    return false;
}

bool CQzEngineView::OnCommand(UINT id)
{
    if (id == kShowRouteCommand) {
        if (IApplication* app = AfxGetApp())
            app->Notify(NOTIFY_SHOW_ROUTE, nullptr);
        return true;
    }
    if (id == kRasterChartsCommand) {
        CRasterChartDlg dialog(this);
        dialog.SetRouteData(m_pRoute, m_pPendingList);
        // The dialog lives on this stack frame. The pointer is set while it is open, so that
        // OnAppNotify can pass on trip and GPS news, and must be cleared before the dialog is
        // destroyed.
        m_pRasterChartDlg = &dialog;
        dialog.DoModal();
        m_pRasterChartDlg = nullptr;
        return true;
    }
    if (id == kLaunchCommand) {
        if (m_pLaunch)
            m_pLaunch->setVisible(!m_pLaunch->isVisible());
        return true;
    }
    if (id == ID_VIEW_TAB_BAR) {
        if (m_pTabList) {
            // The strip's state is changed first, because RecalcLayout reads it to place the
            // panels.
            m_pTabList->SetBarShown(!m_pTabList->IsBarShown());
            RecalcLayout();
        }
        return true;
    }
    for (CCommandTarget* part : Parts()) {
        if (part && part->OnCommand(id))
            return true;
    }
    return false;
}

bool CQzEngineView::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    if (cmdUI.GetID() == kShowRouteCommand) {
        cmdUI.Enable(m_pTabBar && m_pTabBar->currentIndex() == 0, "Only on the Chart tab.");
        return true;
    }
    if (cmdUI.GetID() == kLaunchCommand) {
        cmdUI.Enable(m_pLaunch != nullptr, "The main window is still being made.");
        cmdUI.SetCheck(m_pLaunch && m_pLaunch->isVisible() ? 1 : 0);
        return true;
    }
    if (cmdUI.GetID() == ID_VIEW_TAB_BAR) {
        cmdUI.Enable(m_pTabList != nullptr, "The main window is still being made.");
        cmdUI.SetCheck(m_pTabList && m_pTabList->IsBarShown() ? 1 : 0);
        return true;
    }
    // As with commands, the first part that answers for the entry settles its state, and the later
    // ones are not asked.
    for (CCommandTarget* part : Parts()) {
        if (part && part->OnUpdateCommandUI(cmdUI))
            return true;
    }
    return false;
}

void CQzEngineView::StartDuatsThread()
{
    // Both the set-up and the arrival of the navigation lists call this, in either order; the
    // second call finds the thread and leaves it alone.
    if (m_pDuatsThread)
        return;
    const CDuatsPrefs* prefs = theAllPrefs ? theAllPrefs->GetDuatsPrefs() : nullptr;
    auto thread = std::make_unique<CDuatsThread>(g_pAppPaths ? g_pAppPaths->GetWorkPath() : std::string(),
                                                 prefs ? *prefs : CDuatsPrefs());
    // A thread that could not be created is dropped and the member stays null, so the next list
    // notification can try again.
    if (!thread->CreateThread())
        return;
    StartBackgroundWeatherImport(*thread);
    m_pDuatsThread = std::move(thread);
}

void CQzEngineView::EndDuatsThread()
{
    if (!m_pDuatsThread)
        return;
    // Asks the thread to quit and then waits, because the object must not be freed while its
    // thread still runs. The wait holds up the closing of the view until the thread has finished.
    m_pDuatsThread->PostThreadMessage(WM_DUATS_THREAD_QUIT, 0, 0);
    CCoreThread::WaitUntilFinished(m_pDuatsThread.get());
    m_pDuatsThread.reset();
}

#include "InFlightWnd.h"

#include "ButtonEx.h"
#include "ChartGlobals.h"
#include "CockpitMessages.h"
#include "CockpitPrefs.h"
#include "CockpitSources.h"
#include "CockpitWindowCodes.h"
#include "EntireRouteList.h"
#include "InFlightButtonWnd.h"
#include "InFlightGPSWarn.h"
#include "InFlightLayout.h"
#include "InFlightMenuDlg.h"
#include "InFlightMenuList.h"
#include "InflightCodes.h"
#include "InflightModalCodes.h"
#include "InflightModalInfoWnd.h"
#include "InflightModalWnd.h"
#include "InflightPrefs.h"
#include "MapGlobals.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "PageStatusWnd.h"
#include "RasterList.h"
#include "RendererGlobals.h"
#include "TabCtrlEx.h"
#include "TilePage.h"
#include "TilePageWnd.h"
#include "TileTypes.h"
#include "Waypoint.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <initializer_list>
#include <memory>
#include <string>

namespace {

QRect ToQRect(const SCockpitRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// The tile the information window shows for a request.
int InfoTileOf(int code)
{
    switch (code) {
    case inflight::kOpenGpsStatus:
        return tiletype::kSatelliteView;
    case inflight::kOpenWeatherStatus:
        return tiletype::kWeatherStatus;
    case inflight::kOpenTrafficView:
        return tiletype::kTrafficView;
    default:
        return tiletype::kSidStar;
    }
}

}  // namespace

CInFlightWnd::CInFlightWnd(const std::string& layoutPath, CInflightMainMenuDlg::SActions actions, QWidget* parent)
    : QWidget(parent)
{
    setObjectName("InFlightWnd");
    setWindowTitle("InFlight");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    m_pSoftKeys = new CInFlightButtonWnd(this);
    m_pMainMenu = new CInflightMainMenuDlg(this, std::move(actions));
    m_pBanner = new CInFlightGPSWarn(this);
    m_pBanner->SetGpsSource(g_pMovingMapCtrl);
    m_pages.SetFilePath(layoutPath);
    if (m_pages.Load(this) == CTileList::LoadResult::Unreadable)
        QTimer::singleShot(0, this, [this] { ReportUnreadableLayout(); });
    m_pPageMenu = new CPageStatusWnd(this, &m_pages);
    m_pTabs = new CTabCtrlEx(this);
    m_pTabs->setObjectName(QString::number(kTabsId));
    for (int i = 0; i < CTileList::kUserPages; ++i)
        m_pTabs->AddTab("Page " + std::to_string(i + 1), kFirstPageCommand + i);
    m_pTabs->SetCommandHandler([this](int value) { OnCommand(value); });
    RelabelTabs();
    SelectPage(0);
    // The main view hands its notifications to this window only once it
    // exists, so what is asked while it is built is answered here: the soft
    // keys are filled in for the first page, and the banner decides at once
    // (with no receiver started, no receiver news comes to make it warn).
    OnAppNotify(inflight::kSoftKeysRefresh, nullptr);
    m_pBanner->UpdateState();
    ShowBannerAsWanted();
}

CInFlightWnd::~CInFlightWnd()
{
    // Their pages are their own; they go before the page list is saved.
    delete m_pInfo;
    delete m_pNearest;
    delete m_pDirectTo;
    if (!m_pagesSaved)
        m_pages.Save();
    // The tile windows are the pages' children too; they go with their pages.
    m_pages.DeleteAllPages();
}

bool CInFlightWnd::SavePages()
{
    m_pagesSaved = true;
    return m_pages.Save();
}

void CInFlightWnd::ReportUnreadableLayout()
{
    ReportProblem("The in-flight page layout could not be read: " + m_pages.GetLoadError() +
                  "\nThe default pages are shown; the file is kept beside them with \".bad\" added to its name.");
}

CTileWindow* CInFlightWnd::CreateTileWindow()
{
    return new CTilePageWnd(this);
}

bool CInFlightWnd::ChoosePageTiles(int& topType, int& bottomType)
{
    CInFlightMenuList choices(topType, bottomType);
    CInFlightMenuList::SOffers offers;
    if (const CRasterList* charts = theRasterList.load()) {
        offers.terminalAreaCharts = charts->HasTACs();
        offers.highEnrouteCharts = charts->HasHighEnroutes();
    }
    offers.satelliteImagery = m_satelliteImageryOffered;
    choices.AddPageChoices(offers);
    CInFlightMenuDlg dialog(&choices, this);
    if (dialog.DoModal() != IDOK)
        return false;
    topType = choices.GetTopType();
    bottomType = choices.GetBottomType();
    return true;
}

void CInFlightWnd::RecalcLayout()
{
    const CInflightPrefs& prefs = CockpitPrefs();
    const bool tabs = prefs.GetPageTabs() != 0;
    SInFlightLayoutInput input;
    input.width = width();
    input.height = height();
    input.pageTabs = tabs;
    input.barHidden = m_pSoftKeys->IsBarHidden();
    input.bannerShown = m_pBanner->IsShown();
    input.mainMenuHeight = m_pMainMenu->GetTotalHeight() + CBaseStatusWnd::kRowHeight;
    input.pageCount = m_pages.GetSize();
    const SInFlightLayout layout = LayOutInFlight(input);

    m_pTabs->setVisible(tabs);
    m_pTabs->setGeometry(ToQRect(layout.tabs));
    m_pSoftKeys->setGeometry(ToQRect(layout.softKeys));
    m_pMainMenu->setGeometry(ToQRect(layout.mainMenu));
    m_pPageMenu->setGeometry(ToQRect(layout.pageMenu));
    m_pages.SetPageArea(layout.pageWidth, layout.pageHeight, layout.pageTop);
    m_pBanner->setGeometry(ToQRect(layout.banner));
    m_pBanner->update();
    m_pBanner->raise();
    // A hidden bar keeps its Show Bar key over the pages' corner, whose tile
    // windows may have been made after it.
    m_pSoftKeys->raise();
    m_pPageMenu->raise();
    m_pMainMenu->raise();
    for (QWidget* modal : std::initializer_list<QWidget*>{m_pDirectTo, m_pNearest, m_pInfo}) {
        if (!modal)
            continue;
        modal->setGeometry(rect());
        if (modal->isVisible())
            modal->raise();
    }
    update();
}

void CInFlightWnd::OpenModal(CInflightModalWnd*& window, int tileType)
{
    if (!window)
        window = new CInflightModalWnd(this, tileType, [this] { CloseModals(); });
    window->setGeometry(rect());
    window->show();
    window->raise();
    HideCoveredPage();
}

void CInFlightWnd::HideCoveredPage()
{
    // Out of sight, the page's maps give back their builds, tiles and
    // contexts (a map's 20 to 35 MB) while the window over them draws a map
    // of its own; shown again, they build their view anew.
    if (CTilePage* page = m_pages.GetPage(m_pages.GetCurrentPage()))
        page->ShowWindows(false);
}

void CInFlightWnd::GiveDirectToStart()
{
    // The route row the pilot chose, else where the trip is heading.
    std::string selected;
    OnAppNotify(inflight::kSelectedRouteIdent, &selected);
    CEntireRouteList* trip = CockpitSources().trip;
    if (selected.empty()) {
        std::string active = trip ? trip->GetActiveIdent() : std::string();
        m_pDirectTo->OnAppNotify(inflight::kDirectToText, &active);
        return;
    }
    int index = -1;
    OnAppNotify(inflight::kSelectedRouteIndex, &index);
    if (trip && index >= 0)
        m_pDirectTo->OnAppNotify(inflight::kDirectToTarget, trip->GetWaypointAt(index));
}

void CInFlightWnd::OpenInfo(int tileType)
{
    if (m_pInfo)
        m_pInfo->deleteLater();
    m_pInfo = new CInflightModalInfoWnd(this, tileType, [this] { CloseInfo(); });
    m_pInfo->setGeometry(rect());
    m_pInfo->show();
    m_pInfo->raise();
    HideCoveredPage();
}

void CInFlightWnd::CloseModals()
{
    for (CInflightModalWnd* window : {m_pDirectTo, m_pNearest}) {
        if (!window)
            continue;
        // Left like a page: the nearest list stops searching.
        if (window == m_pNearest && window->isVisible())
            window->OnAppNotify(inflight::kPageLeft, nullptr);
        window->hide();
        ShowUncoveredPage();
    }
}

void CInFlightWnd::ShowUncoveredPage()
{
    // The information window opened from the nearest one lies over it: the
    // page stays hidden until the last window over it has closed.
    for (const QWidget* over : std::initializer_list<const QWidget*>{m_pDirectTo, m_pNearest, m_pInfo})
        if (over && over->isVisible())
            return;
    m_pages.OnAppNotify(inflight::kShowPageAgain, nullptr);
    OnAppNotify(inflight::kSoftKeysRefresh, nullptr);
}

void CInFlightWnd::CloseInfo()
{
    if (!m_pInfo)
        return;
    m_pInfo->hide();
    m_pInfo->deleteLater();
    m_pInfo = nullptr;
    ShowUncoveredPage();
}

void CInFlightWnd::ShowBannerAsWanted()
{
    const bool wanted = m_pBanner->IsWanted();
    if (wanted == m_pBanner->IsShown())
        return;
    m_pBanner->setVisible(wanted);
    m_pBanner->SetShown(wanted);
    RecalcLayout();
}

void CInFlightWnd::DirectTo(const CWaypoint* target)
{
    if (!target)
        return;
    m_pages.SelectPage(CTileList::kRouteListPage);
    FlyDirectTo(*target);
    CloseModals();
}

void CInFlightWnd::SelectPage(int index)
{
    m_pages.OnAppNotify(inflight::kSelectPage, reinterpret_cast<void*>(static_cast<intptr_t>(index)));
    SyncTabs();
}

void CInFlightWnd::SyncTabs()
{
    const int current = m_pages.GetCurrentPage();
    m_pTabs->SelectTab(current < m_pTabs->GetTabCount() ? current : -1);
    m_pPageMenu->MarkCurrentPage();
}

void CInFlightWnd::RelabelTabs()
{
    for (int i = 0; i < m_pages.GetSize(); ++i) {
        const CTilePage* page = m_pages.GetPage(i);
        m_pTabs->SetTabText(tiletype::TabLabel(page->GetTopType()),
                            page->IsSplit() ? tiletype::TabLabel(page->GetBottomType()) : "", kFirstPageCommand + i);
    }
    m_pPageMenu->RebuildPageButtons();
}

void CInFlightWnd::HideMenus()
{
    m_pPageMenu->ShowState(false);
    m_pMainMenu->Show(false);
    OnAppNotify(inflight::kCloseTileMenu, nullptr);
    m_pMainMenu->SetTileMenuFlag(false);
}

void CInFlightWnd::SendSoftKey(int code)
{
    HideMenus();
    OnAppNotify(code, nullptr);
    SyncTabs();
}

void CInFlightWnd::TogglePageMenu()
{
    if (m_pPageMenu->IsShown()) {
        m_pPageMenu->ShowState(false);
    } else {
        m_pPageMenu->ShowState(true);
        m_pMainMenu->Show(false);
    }
}

void CInFlightWnd::ToggleMainMenu()
{
    m_pPageMenu->ShowState(false);
    if (m_pMainMenu->IsShown()) {
        m_pMainMenu->Show(false);
        OnAppNotify(inflight::kCloseTileMenu, nullptr);
    } else if (!m_pSoftKeys->GetButtonState().m_tileHasMenu || m_pMainMenu->GetTileMenuFlag()) {
        OnAppNotify(inflight::kCloseTileMenu, nullptr);
        ShowMainMenu();
    } else {
        OnAppNotify(inflight::kToggleTileMenu, nullptr);
        m_pMainMenu->SetTileMenuFlag(true);
    }
}

void CInFlightWnd::ShowMainMenu()
{
    // Only a page of the tabs can be configured.
    m_pMainMenu->GetButtons()->EnableButton(CInflightMainMenuDlg::kConfigurePage,
                                            m_pages.GetCurrentPage() < m_pTabs->GetTabCount());
    m_pMainMenu->Show(true);
}

void CInFlightWnd::OnCommand(int id)
{
    if (id >= kFirstPageCommand && id < kFirstPageCommand + CTileList::kPageCount)
        SelectPage(id - kFirstPageCommand);
}

int CInFlightWnd::OnAppNotify(int code, void* data)
{
    if (!m_suspension.Admit(code)) {
        // A route changed under a dialog reaches every page once it closes.
        if (m_suspension.TakeMissedRouteChange())
            OnAppNotify(NOTIFY_ROUTE_CHANGED, nullptr);
        return 0;
    }
    switch (code) {
    case NOTIFY_ROUTE_CHANGED:
        m_pages.NotifyAllPages(code, data);
        break;
    case inflight::kConfigurePage:
    case inflight::kCloseMenus:
        HideMenus();
        break;
    case inflight::kNearest:
        OpenModal(m_pNearest, tiletype::kNearest);
        // Shown like a page: its list searches again while it is open.
        m_pNearest->OnAppNotify(inflight::kPageShown, nullptr);
        break;
    case inflight::kDirectTo:
        OpenModal(m_pDirectTo, tiletype::kDirectTo);
        GiveDirectToStart();
        break;
    case inflight::kOpenInformation:
        // A menu left open under the window would take the first Menu tap
        // once the window closes.
        HideMenus();
        OpenInfo(tiletype::kInformation);
        break;
    case inflight::kOpenGpsStatus:
    case inflight::kOpenWeatherStatus:
    case inflight::kOpenTrafficView:
    case inflight::kSelectSid:
    case inflight::kSelectStar:
        HideMenus();
        OpenInfo(InfoTileOf(code));
        break;
    case inflight::kBannerWanted:
        ShowBannerAsWanted();
        break;
    case inflight::kPlatePageFromModal: {
        // The plate page, opened at the point's airport when one comes; the
        // point belongs to the window that closes first.
        std::unique_ptr<CWaypoint> airport;
        if (data) {
            airport = std::make_unique<CWaypoint>();
            airport->CopyFrom(*static_cast<const CWaypoint*>(data));
        }
        CloseModals();
        return OnAppNotify(inflight::kPlatePage, airport.get());
    }
    case inflight::kDirectToPoint:
        DirectTo(static_cast<const CWaypoint*>(data));
        break;
    case inflight::kMaximisedChanged:
        m_maximised = reinterpret_cast<intptr_t>(data) != 0;
        break;
    case inflight::kResetPages:
        m_pages.DeleteAllPages();
        m_pages.SetDefaultPages();
        m_pages.AddSystemPages();
        RelabelTabs();
        break;
    case inflight::kSoftKeysRefresh:
        m_pSoftKeys->HighlightPageKey(m_pages.GetCurrentPage());
        break;
    case inflight::kSoftKeyQuery:
        SyncTabs();
        break;
    case inflight::kCloseTileMenu:
        m_pMainMenu->SetTileMenuFlag(false);
        break;
    case inflight::kPagesRelabelled:
        RelabelTabs();
        break;
    case inflight::kSettingsApplied:
    case inflight::kShowBar:
    case inflight::kHideBar:
    case inflight::kRelayout:
        RecalcLayout();
        break;
    default:
        break;
    }
    m_pages.OnAppNotify(code, data);
    m_pSoftKeys->OnAppNotify(code, data);
    m_pBanner->OnAppNotify(code, data);
    for (CInflightModalWnd* window : {m_pDirectTo, m_pNearest}) {
        if (window && window->isVisible())
            window->OnAppNotify(code, data);
    }
    if (m_pInfo)
        m_pInfo->OnAppNotify(code, data);
    if (code == inflight::kResetPages || code == inflight::kSelectPage)
        SyncTabs();
    // The pages made anew by a reset go over the page menu it was pressed in.
    if (code == inflight::kResetPages && m_pPageMenu->IsShown())
        m_pPageMenu->raise();
    return 0;
}

void CInFlightWnd::resizeEvent(QResizeEvent*)
{
    RecalcLayout();
}

void CInFlightWnd::showEvent(QShowEvent*)
{
    RecalcLayout();
}

void CInFlightWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (ConfirmLeavingInflight())
            NotifyApp(NOTIFY_LEAVE_INFLIGHT);
    }
    else
        QWidget::keyPressEvent(event);
}

void CInFlightWnd::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(99, 102, 136));
}

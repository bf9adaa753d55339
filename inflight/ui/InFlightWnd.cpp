#include "InFlightWnd.h"

#include "CockpitMessages.h"
#include "CockpitPrefs.h"
#include "CockpitSources.h"
#include "CockpitWindowCodes.h"
#include "InFlightButtonWnd.h"
#include "InFlightLayout.h"
#include "InflightCodes.h"
#include "InflightPrefs.h"
#include "NotifyCodes.h"
#include "PageStatusWnd.h"
#include "TabCtrlEx.h"
#include "TilePage.h"
#include "TilePageWnd.h"
#include "TileTypes.h"
#include "Waypoint.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace {

QRect ToQRect(const SCockpitRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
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
}

CInFlightWnd::~CInFlightWnd()
{
    m_pages.Save();
    // The tile windows are the pages' children too; they go with their pages.
    m_pages.DeleteAllPages();
}

void CInFlightWnd::ReportUnreadableLayout()
{
    ReportProblem("The in-flight page layout could not be read: " + m_pages.GetLoadError() +
                  "\nThe default pages are shown, and the file is kept as it is.");
}

CTileWindow* CInFlightWnd::CreateTileWindow()
{
    return new CTilePageWnd(this);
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
    input.mainMenuHeight = m_pMainMenu->GetTotalHeight() + CBaseStatusWnd::kRowHeight;
    input.pageCount = m_pages.GetSize();
    const SInFlightLayout layout = LayOutInFlight(input);

    m_pTabs->setVisible(tabs);
    m_pTabs->setGeometry(ToQRect(layout.tabs));
    m_pSoftKeys->setGeometry(ToQRect(layout.softKeys));
    m_pMainMenu->setGeometry(ToQRect(layout.mainMenu));
    m_pPageMenu->setGeometry(ToQRect(layout.pageMenu));
    m_pages.SetPageArea(layout.pageWidth, layout.pageHeight, layout.pageTop);
    m_pPageMenu->raise();
    m_pMainMenu->raise();
    update();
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
        m_pMainMenu->Show(true);
    } else {
        OnAppNotify(inflight::kToggleTileMenu, nullptr);
        m_pMainMenu->SetTileMenuFlag(true);
    }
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
    case inflight::kFlyDirect:
        if (data)
            FlyDirectTo(*static_cast<const CWaypoint*>(data));
        break;
    case inflight::kShowPlates:
        // The plate page, opened at the point's airport.
        return OnAppNotify(inflight::kPlatePage, data);
    case inflight::kConfigurePage:
    case inflight::kCloseMenus:
        HideMenus();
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
    if (code == inflight::kResetPages || code == inflight::kSelectPage)
        SyncTabs();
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
    if (event->key() == Qt::Key_Escape)
        NotifyApp(NOTIFY_LEAVE_INFLIGHT);
    else
        QWidget::keyPressEvent(event);
}

void CInFlightWnd::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(99, 102, 136));
}

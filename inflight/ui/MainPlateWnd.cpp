/*
 * Stacks three plate views in one place and shows the one named by m_current: finding, recent
 * plates, or the plate itself. A tab or a chosen plate changes m_current, and ShowCurrentView then
 * sets visibility and asks for new soft keys. A plate picked in either list comes back through the
 * show handler to ShowPlate, which passes it to all three views before bringing the plate view
 * forward. App notices go to all three, except a few codes meant for the one in front.
 */
#include "MainPlateWnd.h"

#include "CockpitMessages.h"
#include "CockpitWindowCodes.h"
#include "InflightCodes.h"
#include "InflightPlateMapSlctWnd.h"
#include "InflightPlateRecentWnd.h"
#include "InflightPlateShowWnd.h"
#include "NotifyCodes.h"
#include "RecentIPList.h"
#include "TabCtrlEx.h"

namespace {

// Codes only the view in front acts on.
bool IsFrontCode(int code)
{
    // Sent to all the views, these zoom, soft-key and tile-menu codes would also reach the two
    // that are hidden.
    switch (code) {
    case NOTIFY_MAP_VIEW_CHANGED:
    case inflight::kZoomOut:
    case inflight::kZoomIn:
    case inflight::kSoftKeyQuery:
    case inflight::kToggleTileMenu:
    case inflight::kCloseTileMenu:
        return true;
    default:
        return false;
    }
}

}  // namespace

CMainPlateWnd::CMainPlateWnd(QWidget* parent, CDisplayMapPrefs* display, CRecentIPList* recent)
    : CTileDialog(parent),
      m_pRecentList(recent),
      m_pFind(new CInflightPlateMapSlctWnd(this, display)),
      m_pRecent(new CInflightPlateRecentWnd(this, recent)),
      m_pPlate(new CInflightPlateShowWnd(this)),
      m_pTabs(new CTabCtrlEx(this))
{
    setObjectName("MainPlateWnd");
    auto show = [this](const CPlate* plate) { ShowPlate(plate); };
    m_pFind->SetShowPlateHandler(show);
    m_pRecent->SetShowPlateHandler(show);
    m_pTabs->AddTab("Find", kFindTab);
    m_pTabs->AddTab("Recent", kRecentTab);
    m_pTabs->AddTab("Info", kInfoTab);
    m_pTabs->EnableShowHide();
    m_pTabs->SetCommandHandler([this](int command) { OnTab(command); });
    Layout();
    ShowCurrentView();
}

CMainPlateWnd::~CMainPlateWnd() = default;

void CMainPlateWnd::resizeEvent(QResizeEvent*)
{
    Layout();
}

void CMainPlateWnd::Layout()
{
    const int right = width();
    int top = 0;
    if (m_pTabs->IsShown()) {
        m_pTabs->setGeometry(0, 0, right, kBand);
        top = kBand;
    } else {
        // Hidden tabs shrink to a kBand square in the top right corner and the views take the full
        // height beneath it; raise() below keeps the square on top of them.
        m_pTabs->setGeometry(right - kBand, 0, kBand, kBand);
    }
    for (QWidget* view : {static_cast<QWidget*>(m_pFind), static_cast<QWidget*>(m_pRecent),
                          static_cast<QWidget*>(m_pPlate)})
        view->setGeometry(0, top, right, height() - top);
    m_pTabs->raise();
}

void CMainPlateWnd::ShowCurrentView()
{
    m_pFind->setVisible(m_current == kFind);
    m_pRecent->setVisible(m_current == kRecent);
    m_pPlate->setVisible(m_current == kPlate);
    NotifyApp(inflight::kSoftKeysRefresh);
}

const CWaypoint* CMainPlateWnd::GetFrontAirport() const
{
    switch (m_current) {
    case kFind:
        return m_pFind->GetSelectedAirport();
    case kRecent:
        return m_pRecent->GetSelectedAirport();
    default:
        return m_pPlate->GetAirport();
    }
}

void CMainPlateWnd::OnTab(int command)
{
    switch (command) {
    case kFindTab:
        m_current = kFind;
        break;
    case kRecentTab:
        m_current = kRecent;
        break;
    case kInfoTab:
        // m_current stays as it is, so the view in front does not change; the const cast is needed
        // because the notice carries a plain void pointer.
        NotifyApp(inflight::kOpenInformation, const_cast<CWaypoint*>(GetFrontAirport()));
        break;
    case CTabCtrlEx::kShowCommand:
    case CTabCtrlEx::kHideCommand:
        // Showing or hiding the tabs changes the space for the views but not which one is in
        // front, so a new layout is enough.
        Layout();
        return;
    default:
        return;
    }
    ShowCurrentView();
}

void CMainPlateWnd::ShowPlate(const CPlate* plate)
{
    if (m_pRecentList)
        m_pRecentList->AddRecent(plate);
    void* data = const_cast<CPlate*>(plate);
    // The views get the plate while the old one is still in front, so the plate view has been told
    // of it before it becomes visible.
    m_pFind->OnAppNotify(inflight::kPlateSelectPage, data);
    m_pRecent->OnAppNotify(inflight::kPlateSelectPage, data);
    m_pPlate->OnAppNotify(inflight::kPlateSelectPage, data);
    m_current = kPlate;
    ShowCurrentView();
    NotifyApp(inflight::kPlateShown);
}

void CMainPlateWnd::OnAppNotify(int code, void* data)
{
    if (IsFrontCode(code)) {
        if (m_current == kFind)
            m_pFind->OnAppNotify(code, data);
        else if (m_current == kRecent)
            m_pRecent->OnAppNotify(code, data);
        else
            m_pPlate->OnAppNotify(code, data);
        return;
    }
    m_pFind->OnAppNotify(code, data);
    m_pRecent->OnAppNotify(code, data);
    m_pPlate->OnAppNotify(code, data);
}

/*
 * Joins a moving map, a strip of chart tabs and a zoom menu around one value, m_selectedKind. It
 * starts from the map's stored background, or else from the first kind installed; a tab or a
 * repeated page choice changes it through SelectKind, which marks the tab and puts the chart under
 * the map. The charts may load after the page is made, so the tabs are filled either in the
 * constructor or on the notification that they are ready.
 */
#include "PageChartSelectWnd.h"

#include "ButtonEx.h"
#include "ChartGlobals.h"
#include "ChartKinds.h"
#include "DisplayMapPrefs.h"
#include "IApplication.h"
#include "InflightCodes.h"
#include "InflightRasterMenu.h"
#include "InflightStatus.h"
#include "MapWnd.h"
#include "NotifyCodes.h"
#include "PageButton.h"
#include "PageMapNotify.h"
#include "RasterList.h"
#include "TabCtrlEx.h"
#include "Waypoint.h"

namespace {

// Told to the page's own map after a change of its background: the map
// builds its picture anew, as after new map files.
constexpr int kMapBackgroundChanged = NOTIFY_LOADER_MAPS_DONE;
// Twelve rows in all, for zoom levels 1 to 12.
constexpr int kLastZoomRow = CInflightRasterMenu::kFirstZoomLevel + 11;

}  // namespace

CPageChartSelectWnd::CPageChartSelectWnd(QWidget* parent, CDisplayMapPrefs* display)
    : CTileDialog(parent), m_pMap(new CMapWnd(this))
{
    m_pMap->setObjectName("ChartWnd");
    if (display)
        m_pMap->SetDisplayPrefs(display);
    m_pMap->UseOwnMouseMode(CMapBaseWnd::kModeSelect);
    m_pMap->SetInTile(true);
    // As after a change of the tile's type: the map follows the aircraft.
    m_pMap->OnAppNotify(inflight::kTileTypeChanged, nullptr);
    m_pMap->show();
    // Read before FillTabs, which picks the first kind offered only while none is selected.
    if (const CDisplayMapPrefs* settings = m_pMap->GetDisplayPrefs())
        m_selectedKind = ChartKindOfBackground(settings->GetBackground());

    m_pTabs = new CTabCtrlEx(this);
    m_pTabs->SetCommandHandler([this](int command) { OnChartTab(command); });
    FillTabs();
    m_pMenu = new CInflightRasterMenu(this, m_pMap);
    m_pMenu->SetNotifyHandler([this](const SInflightListNotify& tap) { OnZoomMenuRow(static_cast<int>(tap.data)); });
    m_pClose = MakePageButton(this, kCloseMenu, "Close", "", [](int) {
        if (IApplication* app = AfxGetApp())
            app->Notify(inflight::kCloseMenus, nullptr);
    });
    ApplyChartKind();
    RecalcLayout();
}

CPageChartSelectWnd::~CPageChartSelectWnd()
{
    // The map waits for a running build before it goes.
    m_pMap->DestroyWindow();
    delete m_pMap;
}

void CPageChartSelectWnd::FillTabs()
{
    const CRasterList* charts = theRasterList.load();
    // Called again when the charts are loaded; tabs already there are kept and not added twice.
    if (!charts || m_pTabs->GetTabCount() > 0)
        return;
    const std::array<bool, 5> installed = {charts->HasSectionals(), charts->HasWACs(), charts->HasTACs(),
                                           charts->HasLowEnroutes(), charts->HasHighEnroutes()};
    for (const SChartKind& kind : OfferedChartKinds(installed)) {
        m_pTabs->AddTab(kind.text, kind.command);
        if (m_selectedKind < 0)
            m_selectedKind = kind.command;
    }
    HighlightSelectedTab();
}

void CPageChartSelectWnd::HighlightSelectedTab()
{
    // Stays -1 when no tab carries the selected kind.
    int index = -1;
    for (int i = 0; i < m_pTabs->GetTabCount(); ++i) {
        if (m_pTabs->GetTabValue(i) == m_selectedKind)
            index = i;
    }
    m_pTabs->SelectTab(index);
}

void CPageChartSelectWnd::ApplyChartKind()
{
    CDisplayMapPrefs* settings = m_pMap->GetDisplayPrefs();
    if (!settings)
        return;
    // The setting is written before the map is told, as the map builds its new picture on that
    // notification.
    settings->SetBackground(BackgroundOfChartKind(m_selectedKind));
    m_pMap->OnAppNotify(kMapBackgroundChanged, nullptr);
}

void CPageChartSelectWnd::SelectKind(int command)
{
    m_selectedKind = command;
    HighlightSelectedTab();
    ApplyChartKind();
}

void CPageChartSelectWnd::OnChartTab(int command)
{
    // A command with no background of its own is not a chart kind and is ignored.
    if (BackgroundOfChartKind(command) != 0)
        SelectKind(command);
}

void CPageChartSelectWnd::OnZoomMenuRow(int value)
{
    const bool levelRow = value >= CInflightRasterMenu::kFirstZoomLevel && value <= kLastZoomRow;
    // The first level row gives 1 and the last 12; a row outside that range gives 0. The checks
    // are updated afterwards to match the new zoom.
    m_pMap->SetZoomLevel(levelRow ? value - CInflightRasterMenu::kFirstZoomLevel + 1 : 0, true, true);
    m_pMenu->UpdateChecks();
}

void CPageChartSelectWnd::RecalcLayout()
{
    // Close is made last, so once it exists the map, tabs and menu do too.
    if (!m_pClose)
        return;
    const int w = width();
    const int h = height();
    m_pTabs->setGeometry(0, 0, w, kTabHeight);
    m_pMap->setGeometry(0, kTabHeight, w, h - kTabHeight);
    m_pMap->lower();
    // In a page of 800 by 600 the menu starts at 620, 40 and is 520 high, which leaves the bottom
    // 40 for Close. The map is lowered so that both lie over it.
    m_pMenu->setGeometry(w - kMenuWidth, kTabHeight, kMenuWidth, h - kTabHeight - kCloseHeight);
    m_pMenu->setVisible(IsMenuShown());
    m_pClose->setGeometry(w - kMenuWidth, h - kCloseHeight, kMenuWidth, kCloseHeight);
    m_pClose->setVisible(IsMenuShown());
}

void CPageChartSelectWnd::OnAppNotify(int code, void* data)
{
    TrackOwnMenu(code, data);
    switch (code) {
    case NOTIFY_RASTER_CHARTS_LOADED:
        // FillTabs may have just selected a kind, so the background is applied after it.
        FillTabs();
        ApplyChartKind();
        break;
    case inflight::kChartSelectAgain:
        m_pTabs->NextTab();
        // With no tabs there is no current one, and the chart stays as it is.
        if (m_pTabs->GetCurSel() >= 0)
            SelectKind(m_pTabs->GetTabValue(m_pTabs->GetCurSel()));
        break;
    case inflight::kPageShown:
        // The map centres on the waypoint in the status, such as the one CNearestListWnd leaves
        // there, before it hears of the page switch itself.
        if (const auto* status = static_cast<const CInflightStatus*>(data); status && status->GetWaypoint())
            m_pMap->CenterOn(status->GetWaypoint()->GetPosition());
        break;
    default:
        break;
    }
    NotifyPageMap(*m_pMap, code, data);
    m_pMenu->OnPageNotify(code, data);
}

void CPageChartSelectWnd::resizeEvent(QResizeEvent*)
{
    RecalcLayout();
}

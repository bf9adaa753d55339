#include "PageVectorWnd.h"

#include "AppMessages.h"
#include "BlockPrefsDisplayMap.h"
#include "ButtonEx.h"
#include "ChartPoint.h"
#include "DisplayMapPrefs.h"
#include "IApplication.h"
#include "InflightCodes.h"
#include "InflightVectorMenu.h"
#include "MapPrefs.h"
#include "MapPrefsList.h"
#include "MapWnd.h"
#include "NotifyCodes.h"
#include "PageButton.h"
#include "PageMapNotify.h"
#include "VectorLayerRows.h"
#include "VectorMenuRows.h"
#include "Waypoint.h"
#include "XMMapInfoListWnd.h"

#include <QPainter>

namespace {

// Told to the page's own map after a change of its layers or background:
// the map builds its picture anew, as after new map files.
constexpr int kMapLayersChanged = NOTIFY_LOADER_MAPS_DONE;
// Told to it after a change of the weather drawn over the picture: it repaints.
constexpr int kWeatherLayersChanged = 565;

// The kinds of weather symbol a map tap reports.
enum { kAirportTap = 0, kPirepTap = 1, kAirepTap = 2 };

// The page's map draws the satellite weather and reports taps on it.
void ShowSatelliteWeather(CDisplayMapPrefs* display)
{
    if (display)
        display->SetXMOverlay(1);
}

}  // namespace

CPageVectorWnd::CPageVectorWnd(QWidget* parent)
    : CTileDialog(parent), m_pMap(new CMapWnd(this)), m_pMenu(new CInflightVectorMenu(this, m_pMap, false)),
      m_pDetails(new CXMMapInfoListWnd(this, m_pMap)),
      m_pCloseDetails(MakePageButton(this, kCloseDetails, "Close", "", [this](int) {
          ShowDetails(0);
          m_pMenu->UpdateChecks();
      })),
      m_pClose(MakePageButton(this, kCloseMenu, "Close", "", [](int) {
          if (IApplication* app = AfxGetApp())
              app->Notify(inflight::kCloseMenus, nullptr);
      }))
{
    m_pMenu->SetNotifyHandler([this](const SInflightListNotify& tap) {
        OnLayerMenuRow(static_cast<int>(tap.data));
        m_pMenu->UpdateChecks();
    });
    m_pMap->setObjectName("ChartWnd");
    ShowSatelliteWeather(m_pMap->GetDisplayPrefs());
    m_pMap->UseOwnMouseMode(CMapBaseWnd::kModeSelect);
    m_pMap->SetInTile(true);
    m_pMap->show();
    m_pDetails->setObjectName("XMInfoList");
    FollowAircraft();
    RecalcLayout();
}

CPageVectorWnd::~CPageVectorWnd()
{
    // The details point at the map; the map waits for a running build
    // before it goes.
    delete m_pDetails;
    m_pMap->DestroyWindow();
    delete m_pMap;
}

void CPageVectorWnd::SetBlockSettings(CBlockPrefsOb* settings)
{
    CTileDialog::SetBlockSettings(settings);
    auto* block = dynamic_cast<CBlockPrefsDisplayMap*>(settings);
    m_pSettings = block ? block->GetDisplayMapPrefs() : nullptr;
    if (m_pSettings) {
        ShowSatelliteWeather(m_pSettings);
        m_pMap->SetDisplayPrefs(m_pSettings);
    }
    FollowAircraft();
    m_pMenu->UpdateChecks();
}

void CPageVectorWnd::FollowAircraft()
{
    // As after a change of the tile's type: the map follows the aircraft
    // at a cockpit scale.
    m_pMap->OnAppNotify(inflight::kTileTypeChanged, nullptr);
}

void CPageVectorWnd::SetBackground(int background)
{
    if (!m_pSettings)
        return;
    m_pSettings->SetBackground(background);
    m_pMap->OnAppNotify(kMapLayersChanged, nullptr);
}

void CPageVectorWnd::ShowDetails(int flag)
{
    m_pMenu->SetDetailsShown(flag);
    RecalcLayout();
}

void CPageVectorWnd::RecalcLayout()
{
    const int w = width();
    const int h = height();
    const bool details = m_pMenu->GetDetailsShown() == 1;
    if (!details)
        m_pMap->setGeometry(rect());
    else if (h < w) {
        m_pMap->setGeometry(0, 0, w / 2, h);
        m_pDetails->setGeometry(w / 2, 0, w - w / 2, h - kCloseHeight);
        m_pCloseDetails->setGeometry(w / 2, h - kCloseHeight, w - w / 2, kCloseHeight);
    } else {
        m_pMap->setGeometry(0, 0, w, h / 2);
        m_pDetails->setGeometry(0, h / 2, w, h - kCloseHeight - h / 2);
        m_pCloseDetails->setGeometry(0, h - kCloseHeight, w, kCloseHeight);
    }
    m_pDetails->setVisible(details);
    m_pCloseDetails->setVisible(details);
    // The menu lies over the map and the details.
    m_pCloseDetails->lower();
    m_pDetails->lower();
    m_pMap->lower();
    m_pMenu->setGeometry(w - kMenuWidth, 0, kMenuWidth, h - kCloseHeight);
    m_pMenu->setVisible(IsMenuShown());
    m_pClose->setGeometry(w - kMenuWidth, h - kCloseHeight, kMenuWidth, kCloseHeight);
    m_pClose->setVisible(IsMenuShown());
}

void CPageVectorWnd::OnAppNotify(int code, void* data)
{
    TrackOwnMenu(code, data);
    if (code == NOTIFY_MAP_REBUILT || code == inflight::kZoomOut || code == inflight::kZoomIn)
        m_pDetails->SetArea(m_pMap->GetVisibleChartRect());
    NotifyPageMap(*m_pMap, code, data);
    m_pMenu->OnPageNotify(code, data);
    m_pDetails->OnAppNotify(code, data);
}

void CPageVectorWnd::OnMapMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAGE_MAP_CLICK || !wParam || lParam < kAirportTap || lParam > kAirepTap)
        return;
    // The item lives in the map's last frame, which the new layout replaces.
    CWaypoint airport;
    CChartPoint position;
    if (lParam == kAirportTap)
        airport.CopyFrom(*reinterpret_cast<const CWaypoint*>(wParam));
    else
        position = *reinterpret_cast<const CChartPoint*>(wParam);
    ShowDetails(1);
    m_pMenu->UpdateChecks();
    if (lParam == kAirportTap)
        m_pDetails->SelectAirport(airport);
    else if (lParam == kPirepTap)
        m_pDetails->SelectPirep(position);
    else
        m_pDetails->SelectAirep(position);
}

void CPageVectorWnd::OnLayerMenuRow(int value)
{
    if (value == vectormenu::kDetails) {
        ShowDetails(m_pMenu->GetDetailsShown() == 1 ? 0 : 1);
        return;
    }
    CDisplayMapPrefs* display = m_pMap->GetDisplayPrefs();
    CMapPrefs* level = display ? display->GetMapPrefsList()->GetLevelPrefs(m_pMap->GetZoomLevel()) : nullptr;
    if (!level)
        return;
    const SLayerRowEffect effect = ApplyVectorLayerRow(value, *display, level->GetLayers());
    if (effect.kind == SLayerRowEffect::kRebuild)
        m_pMap->OnAppNotify(kMapLayersChanged, nullptr);
    else if (effect.kind == SLayerRowEffect::kRepaint)
        m_pMap->OnAppNotify(kWeatherLayersChanged, nullptr);
    else if (effect.kind == SLayerRowEffect::kZoom)
        m_pMap->SetZoomLevel(effect.zoomLevel, true, true);
}

void CPageVectorWnd::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(192, 192, 192));
}

void CPageVectorWnd::resizeEvent(QResizeEvent*)
{
    RecalcLayout();
}

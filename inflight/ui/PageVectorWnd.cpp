#include "PageVectorWnd.h"

#include "BlockPrefsDisplayMap.h"
#include "ButtonEx.h"
#include "DisplayMapPrefs.h"
#include "IApplication.h"
#include "InflightCodes.h"
#include "InflightVectorMenu.h"
#include "MapPrefs.h"
#include "MapPrefsList.h"
#include "MapWnd.h"
#include "NotifyCodes.h"
#include "PageButton.h"
#include "VectorLayerRows.h"

#include <QPainter>

namespace {

// Told to the page's own map after a change of its layers or background:
// the map builds its picture anew, as after new map files.
constexpr int kMapLayersChanged = NOTIFY_LOADER_MAPS_DONE;

}  // namespace

CPageVectorWnd::CPageVectorWnd(QWidget* parent)
    : CTileDialog(parent), m_pMap(new CMapWnd(this)), m_pMenu(new CInflightVectorMenu(this, m_pMap, false)),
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
    m_pMap->SetMouseMode(CMapBaseWnd::kModeSelect);
    m_pMap->SetInTile(true);
    m_pMap->show();
    FollowAircraft();
    RecalcLayout();
}

CPageVectorWnd::~CPageVectorWnd()
{
    // The map waits for a running build before it goes.
    m_pMap->DestroyWindow();
    delete m_pMap;
}

void CPageVectorWnd::SetBlockSettings(CBlockPrefsOb* settings)
{
    CTileDialog::SetBlockSettings(settings);
    auto* block = dynamic_cast<CBlockPrefsDisplayMap*>(settings);
    m_pSettings = block ? block->GetDisplayMapPrefs() : nullptr;
    if (m_pSettings)
        m_pMap->SetDisplayPrefs(m_pSettings);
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

void CPageVectorWnd::RecalcLayout()
{
    const int w = width();
    const int h = height();
    m_pMap->setGeometry(rect());
    m_pMap->lower();
    m_pMenu->setGeometry(w - kMenuWidth, 0, kMenuWidth, h - kCloseHeight);
    m_pMenu->setVisible(IsMenuShown());
    m_pClose->setGeometry(w - kMenuWidth, h - kCloseHeight, kMenuWidth, kCloseHeight);
    m_pClose->setVisible(IsMenuShown());
}

void CPageVectorWnd::OnAppNotify(int code, void* data)
{
    TrackOwnMenu(code, data);
    m_pMap->OnAppNotify(code, data);
    m_pMenu->OnPageNotify(code, data);
}

void CPageVectorWnd::OnLayerMenuRow(int value)
{
    CDisplayMapPrefs* display = m_pMap->GetDisplayPrefs();
    CMapPrefs* level = display ? display->GetMapPrefsList()->GetLevelPrefs(m_pMap->GetZoomLevel()) : nullptr;
    if (!level)
        return;
    const SLayerRowEffect effect = ApplyVectorLayerRow(value, *display, level->GetLayers());
    if (effect.kind == SLayerRowEffect::kRebuild)
        m_pMap->OnAppNotify(kMapLayersChanged, nullptr);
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

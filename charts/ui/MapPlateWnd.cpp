/*
 * Ties a layer of airport markers to the build that draws it, and turns taps into picks and zooms.
 * MakeLayer notes the builder and its layer as pending; Rebuild makes them the shown pair once the
 * base class has put that builder on show, and copies the markers. OnTap hit-tests the layer only
 * while its builder is still the one shown.
 */
#include "MapPlateWnd.h"

#include "AppMessages.h"
#include "BuildImageBase.h"
#include "BuildImagePlate.h"
#include "CursorMgr.h"
#include "DisplayMapPrefs.h"
#include "MapGlobals.h"
#include "MapMessageTarget.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "RendererGlobals.h"

#include <QPushButton>

namespace {

bool HasValidFix()
{
    return g_pMovingMapCtrl && g_pMovingMapCtrl->HasValidFix();
}

} // namespace

CMapPlateWnd::CMapPlateWnd(QWidget* parent) : CChartLayerMapWnd(parent)
{
    setObjectName("ChartWnd");
    m_pSettings->SetBackground(2);
    m_pSettings->SetZoomLevel(1);
    m_pCenterGps = new QPushButton("Center GPS", this);
    m_pCenterGps->setObjectName(QString::number(kCmdCenterGps));
    m_pCenterGps->setGeometry(10, 10, 100, 30);
    m_pCenterGps->setVisible(HasValidFix());
    connect(m_pCenterGps, &QPushButton::clicked, this, [this] { OnCommand(kCmdCenterGps); });
    CopyRoute();
}

CMapPlateWnd::~CMapPlateWnd() = default;

CBaseLayer* CMapPlateWnd::MakeLayer(const CBuildImageBase& builder)
{
    auto* layer = new CBuildImagePlate;
    layer->SetSelectedIdent(m_selectedIdent);
    m_pPendingBuilder = &builder;
    m_pPendingLayer = layer;
    return layer;
}

void CMapPlateWnd::Rebuild()
{
    // The base call may keep or swap the shown builder, so only a changed pointer that is also the
    // pending one counts as a completed build.
    const CBuildImageBase* before = m_pShownBuilder.get();
    CMapBaseWnd::Rebuild();
    const CBuildImageBase* shown = m_pShownBuilder.get();
    const bool completed = shown && shown != before && shown == m_pPendingBuilder;
    const CBuildImagePlate* layer = m_pPendingLayer;
    m_pPendingBuilder = nullptr;
    m_pPendingLayer = nullptr;
    if (!completed)
        return;   // thrown away: its layer went with it
    m_pShownLayer = layer;
    m_pShownLayerBuilder = shown;
    m_markers = m_pShownLayer->GetPlateAirports();
    // It pointed into the entries just replaced.
    m_pPicked = nullptr;
    CMapMessageTarget::Post(parentWidget(), WM_PLATE_MAP_REBUILT, 0, 0);
}

bool CMapPlateWnd::IsTap(int dx, int dy) const
{
    // The distance is press less release, so a release 15 pixels right of the press is a tap and
    // one 15 pixels left is not.
    return dx >= -15 && dx <= 14 && dy >= -15 && dy <= 14;
}

void CMapPlateWnd::OnTap(POINT windowPoint)
{
    // Only the shown build's layer is complete; a build replaced since
    // (zoomed or reset) has taken its layer with it. Its index holds the
    // discs as the frame draws them, so it is read at the pixel drawn there.
    if (m_pShownLayer && m_pShownLayerBuilder == m_pShownBuilder.get()) {
        const POINT drawn = PicturePixelShownAt(windowPoint);
        const SPlateMap* marker = m_pShownLayer->MarkerAt(drawn.x, drawn.y);
        if (marker) {
            // The copy keeps the layer's order, so the marker's offset in the layer's array is its
            // index here.
            m_pPicked = &m_markers[static_cast<std::size_t>(marker - m_pShownLayer->GetPlateAirports().data())];
            CMapMessageTarget::Post(parentWidget(), WM_PLATE_PICKED, reinterpret_cast<WPARAM>(m_pPicked), 0);
        }
    }
    // A tap on a marker gets here too: level 5 goes to 7, while at level 6 the view stays.
    if (GetZoomLevel() >= kDeepestTapZoom)
        return;
    const CChartPoint centre = GroundPointAt(windowPoint);
    m_center = centre;
    m_pSettings->SetCenter(centre);
    m_pSettings->SetZoomLevel(GetZoomLevel() + 2);
    ResetView();
    Notify(NOTIFY_MAP_VIEW_CHANGED);
    update();
}

void CMapPlateWnd::OnCommand(int command)
{
    // The button stays up until the next paint after a lost fix, so the fix is checked again.
    if (command == kCmdCenterGps && HasValidFix())
        ScrollToPoint(g_pMovingMapCtrl->GetPosition());
}

void CMapPlateWnd::paintEvent(QPaintEvent* event)
{
    m_pCenterGps->setVisible(HasValidFix());
    CChartLayerMapWnd::paintEvent(event);
}

int CMapPlateWnd::OnAppNotify(int code, void* data)
{
    switch (code) {
    case NOTIFY_ROUTE_CHANGED:
        CopyRoute();
        break;
    case NOTIFY_PLATES_LOADED:
        CMapBaseWnd::OnAppNotify(NOTIFY_MAPS_REDRAW, nullptr);
        break;
    // The repaint also shows or hides the button as the fix comes and goes.
    case NOTIFY_GPS_POSITION:
        update();
        break;
    default:
        break;
    }
    return CMapBaseWnd::OnAppNotify(code, data);
}

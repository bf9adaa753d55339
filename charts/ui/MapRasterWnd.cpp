/*
 * Shows an overview that follows the aircraft and reports clicks to the parent. The chart kind
 * reaches the picture only through MakeLayer, so a change of kind makes the image stale. A GPS
 * notification moves the view as the tracking mode asks before the base class gets the same code.
 */
#include "MapRasterWnd.h"

#include "AllPrefs.h"
#include "AppMessages.h"
#include "BuildImageBase.h"
#include "BuildImageRaster.h"
#include "Course.h"
#include "DisplayMapPrefs.h"
#include "MapMessageTarget.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "RendererGlobals.h"

#include <cstdlib>

CMapRasterWnd::CMapRasterWnd(QWidget* parent) : CChartLayerMapWnd(parent)
{
    m_trackingMode = kTrackFollow;
    SetCenterPoint(CChartPoint(40.0, -98.0));
    CopyRoute();
}

void CMapRasterWnd::AdoptSettingsCentre()
{
    // The centre goes from the window into the settings, and before SyncView, so that the settings
    // already hold it there.
    m_pSettings->SetCenter(m_center);
    SyncView();
}

void CMapRasterWnd::SetChartType(int kind)
{
    m_chartType = kind;
    InvalidateImage();
}

CBaseLayer* CMapRasterWnd::MakeLayer(const CBuildImageBase& builder)
{
    // Level 3 still gets outlines; level 4 gets no layer.
    if (builder.GetZoomLevel() > kLastCoverageLevel)
        return nullptr;
    auto* layer = new CBuildImageRaster;
    layer->SetChartType(m_chartType);
    return layer;
}

bool CMapRasterWnd::IsTap(int dx, int dy) const
{
    return std::abs(dx) <= kClickSlopPx && std::abs(dy) <= kClickSlopPx;
}

void CMapRasterWnd::OnTap(POINT windowPoint)
{
    CChartPoint position = GroundPointAt(windowPoint);
    // Sent, not posted, because the point is a local: a receiver that needs it later must copy it.
    CMapMessageTarget::Send(parentWidget(), WM_RASTER_MAP_CLICKED, reinterpret_cast<WPARAM>(&position), 0);
}

void CMapRasterWnd::OnGpsFix()
{
    if (!g_pMovingMapCtrl)
        return;
    if (theAllPrefs)
        theAllPrefs->SetCourse(g_pMovingMapCtrl->GetCourse().GetValue(CCourse::TrueCourse));
    const CChartPoint aircraft = g_pMovingMapCtrl->GetPosition();
    if (m_trackingMode == kTrackKeepInView && m_pShownBuilder) {
        // Without a value the view stays put. The new centre is stored first, since the scroll
        // positions are projected from it.
        if (const std::optional<CChartPoint> centre = CentreKeepingInView(aircraft)) {
            SetCenterPoint(*centre);
            SetScrollPositions(ProjectCentre(m_center));
            Notify(NOTIFY_MAP_REBUILT);
        }
    } else if (m_trackingMode == kTrackFollow) {
        ScrollToPoint(aircraft);
    }
    update();
}

int CMapRasterWnd::OnAppNotify(int code, void* data)
{
    switch (code) {
    case NOTIFY_ROUTE_CHANGED:
        CopyRoute();
        break;
    case NOTIFY_GPS_POSITION:
        OnGpsFix();
        break;
    default:
        break;
    }
    return CMapBaseWnd::OnAppNotify(code, data);
}

/*
 * Draws the receiver's traffic over the moving map. Each call builds a traffic picture of the
 * background's size in overlay mode and lets it place the targets on the builder's coordinates.
 * Each target's own small picture then goes to OpenGL, shifted from picture to view pixels by
 * subtracting the origin.
 */
#include "TrafficOpenGLLayer.h"

#include "AllPrefs.h"
#include "BuildImageBase.h"
#include "ChartCoordObject.h"
#include "GDImage.h"
#include "MovingMapCtrl.h"
#include "MovingMapPrefs.h"
#include "OpenGLOb.h"
#include "RendererGlobals.h"
#include "TrafficImg.h"
#include "TrafficList.h"
#include "ZaonXRX.h"

void CTrafficOpenGLLayer::Draw(const CBuildImageBase& builder, COpenGLOb& gl, POINT origin, double angleDeg)
{
    const CZaonXRX* receiver = FindTrafficReceiver();
    if (!receiver || !receiver->IsRunning() || !g_pMovingMapCtrl || !builder.GetImageCoords())
        return;
    const RECT area = builder.GetImageRect();
    CTrafficImg traffic(area.right - area.left, area.bottom - area.top, builder.GetImageCoords());
    traffic.SetScopeMode(0);
    const CTrafficList targets = receiver->GetTrafficList();
    // A timed-out receiver passes null, and since the picture is new on each call it then holds no
    // targets and the loop below draws nothing.
    traffic.DrawTraffic(g_pMovingMapCtrl->GetPosition(), g_pMovingMapCtrl->GetCourse(),
                        receiver->IsDataTimedOut() ? nullptr : &targets);
    const CMovingMapPrefs* prefs = theAllPrefs ? theAllPrefs->GetMovingMapPrefs() : nullptr;
    const int opacity = prefs ? prefs->GetInstrumentTrans() : 100;
    for (int i = 0; i < traffic.GetTargetCount(); ++i) {
        CTrafficImgOb& target = traffic.GetTarget(i);
        const POINT at = target.GetPosition();
        gl.DrawImageRotated({at.x - origin.x, at.y - origin.y}, target.GetImage(), angleDeg, opacity);
    }
}

/*
 * Paints a map window from background-built pictures and turns mouse input into pans and taps.
 * Each paint asks EnsureImage whether the shown picture still serves, starts a build through
 * StartBuild if not, and then draws the frame. A left press records the scroll positions and the
 * pointer, moves set the scroll bars from those two anchors, and the release is judged a tap or
 * the end of the pan. The centre follows the scroll positions during a drag, while a new build
 * takes its scroll positions from the centre.
 */
#include "ChartLayerMapWnd.h"

#include "BuildImageBase.h"
#include "CursorMgr.h"
#include "DisplayMapPrefs.h"
#include "FinalDraw.h"
#include "MapGlobals.h"
#include "MapViewRules.h"
#include "NotifyCodes.h"
#include "RendererGlobals.h"
#include "RotatedCoordSystem.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace {

POINT MousePoint(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

} // namespace

CChartLayerMapWnd::CChartLayerMapWnd(QWidget* parent) : CMapBaseWnd(parent)
{
    m_noScrollBars = 1;
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CChartLayerMapWnd::~CChartLayerMapWnd()
{
    // A running build still fills this window's layer: it ends first.
    CMapBaseWnd::DestroyWindow();
}

void CChartLayerMapWnd::EnsureImage()
{
    // Once a drag has moved the view, the picture at hand is only redrawn at its new place. With
    // no shown builder there is nothing to move, so the checks below still run.
    if (m_paintOnly && m_pShownBuilder)
        return;
    if (IsShownBuildDrawn() && m_pShownBuilder->IsBuilt() && !m_imageStale &&
        (m_scrollDrag || !m_pShownBuilder->IsRectOutsideImage(CentrePixelFromScroll(), ShownClientArea())))
        return;
    StartBuild();
    if (m_pShownBuilder)
        m_imageStale = 0;
}

void CChartLayerMapWnd::StartBuild()
{
    // One build runs at a time. A paint that comes while one is pending leaves it alone, and a
    // later paint judges the result.
    if (IsBuildPending() || !m_pRenderer)
        return;
    const RECT shown = ShownClientArea();
    // An 800 by 600 client gives a build of 820 by 1000 pixels.
    const RECT buildRect{shown.left - kMarginXPx, shown.top - kMarginYPx, shown.right + kMarginXPx,
                         shown.bottom + kMarginYPx};
    const int level = GetZoomLevel();
    auto builder = std::make_unique<CBuildImageBase>(level, m_pSettings, MapGlobals().mapTiles,
                                                     MapGlobals().dataFolder, g_pFindIcon, false);
    builder->SetRenderer(m_pRenderer.get());
    // The frames draw the build through the compositor and taps read the
    // window's own layer: nothing reads the main or the tip picture, each
    // as large as the build.
    builder->LetMainPictureBeSizeOnly();
    builder->LetTipPictureBeSizeOnly();
    builder->ClearBuilt();
    if (CBaseLayer* layer = MakeLayer(*builder))
        builder->AddLayer(layer);
    const POINT centrePixel = builder->GetProjection()->PointToPixel(WithinScrollBoxTurn(m_center));
    // A picture is judged against the view the scroll positions show: a
    // centre set without them (SetCenterPoint) brings the view along, or
    // every picture would look off the view and start the next build.
    if (!m_scrollDrag)
        SetScrollPositions(centrePixel);
    builder->SetViewParams(buildRect, centrePixel.x, centrePixel.y, 1);
    builder->SetCenterPoint(m_center);
    StartBuildThread(std::move(builder));
    UpdateCursor();
}

RECT CChartLayerMapWnd::ShownClientArea() const
{
    return ShownArea(ClientRect(), m_pSettings && m_pSettings->GetRotationAngle() != 0);
}

void CChartLayerMapWnd::paintEvent(QPaintEvent*)
{
    if (!m_pSettings || !m_pRenderer)
        return;
    EnsureImage();
    DrawShownFrame();
}

void CChartLayerMapWnd::OnLButtonDown(POINT point)
{
    Notify(NOTIFY_WINDOW_CLICKED, this);
    m_buttonDown = 1;
    StopTracking();
    if (CCursorMgr* cursors = MapGlobals().cursors)
        cursors->SetCursorType(2, *this);
    m_scrollDrag = 1;
    // The scroll anchor and the pointer anchor belong together: every move is measured from this
    // pair, not from the move before, so rounding and clamping cannot add up.
    m_panScrollAnchor = {m_pHorzBar->value(), m_pVertBar->value()};
    m_panAnchor = UnrotatedPoint(point);
}

void CChartLayerMapWnd::OnMouseMove(POINT point)
{
    if (!m_buttonDown)
        return;
    m_paintOnly = 1;
    const POINT p = UnrotatedPoint(point);
    // With the scroll at 500, a press at x 200 and the pointer now at 170, the position becomes
    // 200 + 500 - 170 = 530, so the map follows the hand to the left.
    m_pHorzBar->setValue(m_panAnchor.x + m_panScrollAnchor.x - p.x);
    m_pVertBar->setValue(m_panAnchor.y + m_panScrollAnchor.y - p.y);
    UpdateCenterFromScroll();
    update();
}

void CChartLayerMapWnd::OnLButtonUp(POINT point)
{
    if (!LetButtonGo())
        return;
    UpdateCursor();
    if (!m_pShownBuilder)
        return;
    const POINT p = UnrotatedPoint(point);
    if (!IsTap(m_panAnchor.x - p.x, m_panAnchor.y - p.y)) {
        EndPan();
        return;
    }
    // The tap test uses unrotated points, but OnTap gets the window point as it came.
    OnTap(point);
}

void CChartLayerMapWnd::EndLostDrag()
{
    if (!LetButtonGo())
        return;
    UpdateCursor();
    EndPan();
}

void CChartLayerMapWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(MousePoint(event));
}

void CChartLayerMapWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(MousePoint(event));
}

void CChartLayerMapWnd::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(MousePoint(event));
}

// The vector map's left button and mouse movement, by mouse mode: pan,
// route editing, ruler and the zoom clicks.
#include "MapWnd.h"

#include "AirportList.h"
#include "AppMessages.h"
#include "AptDiagramList.h"
#include "BuildImageBase.h"
#include "BuildImageNavInfo.h"
#include "ChartGlobals.h"
#include "CoreList.h"
#include "CursorMgr.h"
#include "DUATSOpenGLLayer.h"
#include "DisplayMapPrefs.h"
#include "EntireRouteList.h"
#include "FileException.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "GreatCircle.h"
#include "MapGlobals.h"
#include "MapMessageTarget.h"
#include "MapPrefsList.h"
#include "MapTipWnd.h"
#include "MapViewRules.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "NotifyCodes.h"
#include "RendererGlobals.h"
#include "ReplaceWaypoint.h"
#include "TipElement.h"
#include "UserWaypointList.h"
#include "VORList.h"
#include "WPTList.h"
#include "XMOpenGLLayer.h"
#include "Waypoint.h"

#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>
#include <memory>
#include <string>

namespace {

POINT ToPoint(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

// The airport's diagram for its hover tip; none where the set has none.
QImage AirportDiagram(const std::string& ident)
{
    // The result is a null image when there is no list, no identifier or no picture; the tip then
    // shows text alone.
    const CAptDiagramList* diagrams = theAptDiagramList.load();
    if (!diagrams || ident.empty())
        return {};
    try {
        const std::unique_ptr<CGDImage> image(diagrams->LoadDiagramImage(ident));
        return image ? GDImageToQImage(*image) : QImage();
    } catch (const CFileException&) {
        // A damaged diagram file leaves the tip its text.
        return {};
    }
}


} // namespace

void CMapWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(ToPoint(event));
    QWidget::mousePressEvent(event);
}

void CMapWnd::mouseReleaseEvent(QMouseEvent* event)
{
    // The menu opens on the release of the right button, and the base handler runs only after it
    // has closed.
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(ToPoint(event));
    else if (event->button() == Qt::RightButton)
        ShowContextMenu(ToPoint(event));
    QWidget::mouseReleaseEvent(event);
}

void CMapWnd::mouseMoveEvent(QMouseEvent* event)
{
    // A move without the left button means that the release went to another window. The drag is
    // ended first, so OnMouseMove does not carry it on.
    if (!(event->buttons() & Qt::LeftButton))
        EndLostDrag();
    OnMouseMove(ToPoint(event));
    QWidget::mouseMoveEvent(event);
}

void CMapWnd::enterEvent(QEnterEvent* event)
{
    UpdateCursor();
    // A pointer coming from another window brings no move with it: the tip
    // of the place it comes to is shown now, not at its next move.
    if (!m_buttonDown && m_mouseMode == kModeRoute && IsImageBuilt()) {
        const QPoint p = event->position().toPoint();
        ShowHoverTip({p.x(), p.y()});
    }
    QWidget::enterEvent(event);
}

void CMapWnd::leaveEvent(QEvent* event)
{
    // A hover tip belongs to the place under the pointer: gone with it.
    ForgetHoverTip();
    QWidget::leaveEvent(event);
}

void CMapWnd::hideEvent(QHideEvent* event)
{
    // The tip would come back with the map, over whatever the pointer is on
    // by then.
    ForgetHoverTip();
    CMapBaseWnd::hideEvent(event);
}

// Tells whether a remembered hover index still stands for the same thing at the same place: a
// rebuild can give the index to another item, and a scroll or a turn moves the item away from its
// tip. Without a builder or settings the parts are 0.
CMapWnd::SHoverView CMapWnd::CurrentHoverView() const
{
    return {m_pShownBuilder ? m_pShownBuilder->GetBuildSerial() : 0, m_scrollOrigin,
            m_pSettings ? m_pSettings->GetRotationAngle() : 0};
}

void CMapWnd::ReadHoverTipAnew()
{
    // Reads the pointer's place from the system, as no mouse event supplies one here.
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    if (!underMouse() || !rect().contains(pointer) || m_buttonDown || m_mouseMode != kModeRoute || !IsImageBuilt()) {
        ForgetHoverTip();
        return;
    }
    // Read as new; the frame is drawn already and the tip asks for none.
    m_hoverIndex = -1;
    // ShowHoverTip sets m_paintOnly when it shows a chart item, so the value is put back
    // afterwards. The index of -1 gets past its test for an unchanged item.
    const int paintOnly = m_paintOnly;
    ShowHoverTip({pointer.x(), pointer.y()});
    m_paintOnly = paintOnly;
}

void CMapWnd::ForgetHoverTip()
{
    // An index of -1 means that no hover tip is up. The window is then left alone, because the
    // ruler shows its own text in the same tip window without setting an index.
    if (m_hoverIndex == -1)
        return;
    m_hoverIndex = -1;
    m_pTipWnd->hide();
}

// Starts the drag that OnMouseMove continues and OnLButtonUp or EndLostDrag finishes. The zoom
// modes have no case here, as they act on the release.
void CMapWnd::OnLButtonDown(POINT point)
{
    Notify(NOTIFY_WINDOW_CLICKED, this);
    m_buttonDown = 1;
    StopTracking();
    switch (m_mouseMode) {
    case kModeSelect:
        m_dragStart = point;
        if (CCursorMgr* cursors = MapGlobals().cursors)
            cursors->SetCursorType(2, *this);
        m_scrollDrag = 1;
        // The bar values and the unrotated press point stay fixed for the whole pan. Each move is
        // worked out from them and not from the move before, so rounding does not add up.
        m_panScrollAnchor = {m_pHorzBar->value(), m_pVertBar->value()};
        m_panAnchor = UnrotatedPoint(point);
        break;
    case kModeRoute:
        m_dragStart = m_dragEnd = point;
        // An existing route point is tried first, then a leg to insert into. If neither is hit,
        // m_pGrabbed stays null and the drag draws a zoom box.
        if (m_pRouteCopy->GetSize() > 0 && IsImageBuilt()) {
            GrabRoutePoint(point);
            if (!m_pGrabbed)
                InsertIntoLeg(point);
        }
        break;
    case kModeRuler:
        m_dragStart = m_dragEnd = point;
        // The ruler's tip shows from its first move, when it has a length
        // and a bearing; a hover tip left from before goes.
        ForgetHoverTip();
        m_pTipWnd->hide();
        // The variation is read once, at the ruler's start, and serves every tip text of this
        // drag.
        if (m_pShownBuilder)
            if (const CAirportList* airports = theAirportList.load())
                m_rulerVariationDeg = airports->GetNearestMagVar(GroundPointAt(point));
        break;
    default:
        break;
    }
}

void CMapWnd::OnMouseMove(POINT point)
{
    if (m_buttonDown) {
        if (m_mouseMode == kModeSelect) {
            m_paintOnly = 1;
            const POINT p = UnrotatedPoint(point);
            // The map follows the pointer, so the bars go the other way: pressed at x 200 with the
            // bar at 500, a pointer at 230 gives 200 + 500 - 230 = 470.
            m_pHorzBar->setValue(m_panAnchor.x + m_panScrollAnchor.x - p.x);
            m_pVertBar->setValue(m_panAnchor.y + m_panScrollAnchor.y - p.y);
            // Comes after both bars are set, since they hold the values to their range and may
            // stop short of what was asked.
            UpdateCenterFromScroll();
            update();
        } else if (m_mouseMode == kModeRoute && m_pGrabbed) {
            if (IsImageBuilt()) {
                // The grabbed point belongs to the route copy, so the trip itself stays as it was
                // until the release sends a notification.
                m_pGrabbed->SetPosition(GroundPointAt(point));
            } else {
                // The picture went: the drag ends and the route is the trip's.
                EndPointDrag();
                CopyRoute();
            }
            m_paintOnly = 1;
            update();
        } else if (m_mouseMode == kModeRoute) {
            // No point is held, so the drag is a zoom box from the press to the pointer; ZoomToBox
            // uses the same two corners on release.
            m_dragEnd = point;
            m_pSettings->SetRouteDrag(1, m_dragStart, m_dragEnd);
            update();
        } else if (m_mouseMode == kModeRuler && IsImageBuilt()) {
            m_dragEnd = point;
            m_pSettings->SetRulerDrag(1, m_dragStart, m_dragEnd);
            double distanceNm = 0;
            // The call returns the course and fills in the distance. Both ends are converted again
            // on each move.
            const double course = GreatCircleCourse(GroundPointAt(m_dragStart), GroundPointAt(m_dragEnd), distanceNm);
            m_pTipWnd->SetTip(RulerText(course, m_rulerVariationDeg, distanceNm), 0, 0, 0, 0);
            m_pTipWnd->ShowAt(point.x + 25, point.y);
            update();
        }
    } else if (m_mouseMode == kModeRoute && IsImageBuilt()) {
        ShowHoverTip(point);
    } else {
        // Another mode, or no picture to read: no hover tip.
        ForgetHoverTip();
    }
    if (IsImageBuilt()) {
        // Sent on every move over a built picture, in each mode and also during a drag, after the
        // mode has done its own work.
        const CChartPoint position = GroundPointAt(point);
        std::string text = position.FormatLatitude(4) + ",  " + position.FormatLongitude(4);
        Notify(NOTIFY_MOUSE_POSITION_TEXT, &text);
    }
}

// Returns true when a weather tip takes the place under the pointer, whether newly shown or
// already up; ShowHoverTip then leaves the chart's items alone.
bool CMapWnd::ShowWeatherTip(POINT point)
{
    const CDUATSOpenGLLayer* weather = m_pRenderer ? m_pRenderer->GetDuatsWeather() : nullptr;
    const CGDImage* hits = weather ? weather->GetHitImage() : nullptr;
    if (!hits || m_pSettings->GetXMOverlay() == 1 || !m_pSettings->GetMapPrefsList()->GetNavToolTip())
        return false;
    // The weather's hit picture is in window pixels.
    const POINT p = UnrotatedPoint(point);
    // Turning the point back can put it outside the hit picture, so the bounds are checked before
    // the pixel is read.
    if (p.x < 0 || p.y < 0 || p.x >= hits->GetWidth() || p.y >= hits->GetHeight())
        return false;
    // The pixel's value is the index of the tip; a value outside the tip list means no weather
    // there.
    const int index = hits->GetPixel(p.x, p.y);
    if (index < 0 || index >= weather->GetTips().GetSize())
        return false;
    // Weather tips count down from -2, apart from the chart's items.
    if (m_hoverIndex == -2 - index && m_hoverView == CurrentHoverView())
        return true;
    // Tip 0 is stored as -2 and tip 3 as -5, which leaves -1 free for no tip and 0 upwards for
    // chart items.
    m_hoverIndex = -2 - index;
    m_hoverView = CurrentHoverView();
    const auto* tip = static_cast<const CTipElement*>(weather->GetTips()[index]);
    m_pTipWnd->SetTip(tip->GetText(), 0, 0, tip->GetSize().x, tip->GetSize().y);
    m_pTipWnd->ShowAt(point.x + 25, point.y);
    return true;
}

void CMapWnd::SendWeatherClick(POINT press, POINT release)
{
    // A pan that hardly moved counts as a click: each axis may differ by -8 to 7 pixels, so 7 to
    // the right passes and 8 does not.
    const int dx = release.x - press.x, dy = release.y - press.y;
    if (m_pSettings->GetXMOverlay() != 1 || dx < -8 || dx > 7 || dy < -8 || dy > 7)
        return;
    const CXMOpenGLLayer* weather = m_pRenderer ? m_pRenderer->GetXMWeather() : nullptr;
    CXMOpenGLLayer::HitKind kind = CXMOpenGLLayer::kFlagHit;
    // The weather's hit picture is in window pixels.
    if (CObject* item = weather ? weather->ItemAt(UnrotatedPoint(release), kind) : nullptr)
        CMapMessageTarget::Send(parentWidget(), WM_PAGE_MAP_CLICK, reinterpret_cast<WPARAM>(item), kind);
}

// Callers must have checked IsImageBuilt, because the shown builder is used here without a test.
// Weather is asked first and wins over a chart item at the same place.
void CMapWnd::ShowHoverTip(POINT point)
{
    if (ShowWeatherTip(point))
        return;
    const int index = ItemIndexAt(point);
    const CCoreList* items = m_pShownBuilder->GetTipList();
    if (!items || index < 0 || index >= items->GetSize() || !m_pSettings->GetMapPrefsList()->GetNavToolTip()) {
        m_hoverIndex = -1;
        m_pTipWnd->hide();
        return;
    }
    // The tip stays where it first appeared while the pointer moves over the same item in an
    // unchanged view.
    if (index == m_hoverIndex && m_hoverView == CurrentHoverView())
        return;
    m_hoverIndex = index;
    m_hoverView = CurrentHoverView();
    m_paintOnly = 1;
    const CTipElement* item = ItemAt(index);
    // The diagram is loaded from its file only here, past the test for an unchanged item, so small
    // moves over one airport do not load it again.
    const bool diagram = item->GetKind() == CBuildImageNavInfo::kTipAirport && m_pSettings->GetMapPrefsList()->GetAptToolTip();
    m_pTipWnd->SetTip(item->GetText(), 0, 0, item->GetSize().x, item->GetSize().y,
                      diagram ? AirportDiagram(item->GetKey()) : QImage());
    m_pTipWnd->ShowAt(point.x + 25, point.y);
}

// Finishes a drag whose release never arrived. Unlike OnLButtonUp it adds no point, zooms to no
// box and sends no weather click; a pan keeps the place it reached.
void CMapWnd::EndLostDrag()
{
    if (!LetButtonGo())
        return;
    switch (m_mouseMode) {
    case kModeSelect:
        EndPan();
        break;
    case kModeRoute:
        m_pSettings->SetRouteDrag(0, {0, 0}, {0, 0});
        // A moved or inserted point exists only in the route copy, so copying the route again
        // undoes it.
        if (m_pGrabbed) {
            EndPointDrag();
            CopyRoute();
        }
        update();
        break;
    case kModeRuler:
        EndRuler();
        break;
    default:
        break;
    }
}

void CMapWnd::EndRuler()
{
    m_pSettings->SetRulerDrag(0, {0, 0}, {0, 0});
    m_pTipWnd->hide();
    update();
}

void CMapWnd::OnLButtonUp(POINT point)
{
    // A release with no press still under way has nothing to finish.
    if (!LetButtonGo())
        return;
    switch (m_mouseMode) {
    case kModeSelect:
        m_dragEnd = point;
        EndPan();
        // Sent after the pan has ended; SendWeatherClick itself drops the releases that lie too
        // far from the press.
        SendWeatherClick(m_dragStart, point);
        break;
    case kModeRoute:
        m_pSettings->SetRouteDrag(0, {0, 0}, {0, 0});
        if (IsImageBuilt()) {
            m_dragEnd = point;
            // With a grabbed point any distance counts as a click, since the point is dropped at
            // the release. Otherwise up to 3 pixels on each axis is a click: (3, 3) adds a point,
            // (4, 0) zooms to the box.
            const bool click = m_pGrabbed || (std::abs(point.x - m_dragStart.x) <= 3 && std::abs(point.y - m_dragStart.y) <= 3);
            if (click)
                AddPointAt(point);
            else
                ZoomToBox();
            // Cleared only after AddPointAt, which needs the grabbed point and its index to tell a
            // replacement from a new point.
            m_pGrabbed = nullptr;
            m_grabbedIndex = -1;
        }
        update();
        break;
    case kModeRuler:
        EndRuler();
        break;
    case kModeZoomIn:
    case kModeZoomOut: {
        // Zooming in needs a level below the count and zooming out a level of at least 2, the same
        // limits as in the context menu.
        const bool canZoom =
            m_mouseMode == kModeZoomIn ? GetZoomLevel() < m_pSettings->GetZoomLevelCount() : GetZoomLevel() >= 2;
        if (!canZoom)
            break;
        // Without a picture the pixel has no ground point, so the centre stays and only the level
        // message goes out.
        if (IsImageBuilt()) {
            m_center = GroundPointAt(point);
            m_pSettings->SetCenter(m_center);
        }
        CMapMessageTarget::Post(parentWidget(), m_mouseMode == kModeZoomIn ? WM_MAP_LEVEL_UP : WM_MAP_LEVEL_DOWN, 0, 0);
        break;
    }
    default:
        break;
    }
}

// Collects the navigation points near the click and hands one to the route, either as a new point
// or in place of the grabbed one.
void CMapWnd::AddPointAt(POINT point)
{
    const POINT q = PicturePixelAt(point);
    // Reaches 10 pixels each way: a click at picture pixel (300, 200) searches 290 to 310 across
    // and 190 to 210 down.
    const CChartRect box = m_pShownBuilder->PixelRectToChartRect({q.x - 10, q.y - 10, q.x + 10, q.y + 10});
    CCoreList candidates;
    if (const CAirportList* airports = theAirportList.load())
        airports->AddInRect(box, candidates);
    if (const CVORList* vors = theVORList.load())
        vors->AddInRect(box, candidates, 0);
    if (const CNDBList* ndbs = theNDBList.load())
        ndbs->AddInRect(box, candidates);
    if (const CWPTList* fixes = theWPTList.load())
        fixes->AddInRect(box, candidates);
    if (g_pUserWaypoints)
        g_pUserWaypoints->AddInRect(box, candidates);
    // The receiver gets the list itself and is expected to cut it down to the chosen point. The
    // size is therefore read again below, and any count but one means no choice.
    if (candidates.GetSize() > 1)
        Notify(NOTIFY_MAP_CONTEXT_197, &candidates);
    if (candidates.GetSize() == 1) {
        auto* candidate = static_cast<CWaypoint*>(candidates.GetAt(0));
        // Taken out of the list first, or DeleteAll below would free a point that has been handed
        // over.
        candidates.RemoveAt(0);
        // The receiver takes the point (or the pair) over; its route-changed
        // notification then refreshes the route copy.
        if (!m_pGrabbed || m_inserted) {
            // An inserted point counts as new although it is grabbed: the trip has no point there
            // to replace and already knows the index from InsertIntoLeg.
            Notify(NOTIFY_MAP_CLICK, candidate);
        } else {
            // The index tells the receiver which route point the candidate replaces.
            auto* replacement = new CReplaceWaypoint(candidate, m_grabbedIndex);
            Notify(NOTIFY_MAP_CONTEXT_COMMAND, replacement);
        }
    } else {
        // Nothing chosen: the moved or inserted point leaves the copy.
        CopyRoute();
    }
    // Frees the candidates that were not handed over.
    candidates.DeleteAll();
    m_inserted = 0;
}

// Only forgets the drag; the point keeps its place in the route copy. Both callers therefore run
// CopyRoute next, and after it the old pointer must not be used.
void CMapWnd::EndPointDrag()
{
    m_buttonDown = 0;
    m_pGrabbed = nullptr;
    m_grabbedIndex = -1;
    m_inserted = 0;
}

// Compares in picture pixels, so the reach is the same at every zoom level. Where points overlap,
// the earlier one in the route is taken.
void CMapWnd::GrabRoutePoint(POINT point)
{
    const POINT q = PicturePixelAt(point);
    const std::vector<CWaypoint*> points = m_pRouteCopy->GetWaypoints();
    for (int i = 0; i < int(points.size()); ++i) {
        CWaypoint* routePoint = points[size_t(i)];
        const POINT pixel = m_pShownBuilder->PointToPixel(routePoint->GetPosition());
        if (IsWithinGrab({pixel.x - q.x, pixel.y - q.y})) {
            m_pGrabbed = routePoint;
            m_grabbedIndex = i;
            m_inserted = 0;
            return;
        }
    }
}

// Tests the legs in route order and splits the first one touched. Leg j runs from point j - 1 to
// point j, so the new point goes in at j: on the second leg of three points it becomes index 2 and
// the old end moves to 3.
void CMapWnd::InsertIntoLeg(POINT point)
{
    const POINT q = PicturePixelAt(point);
    const std::vector<CWaypoint*> points = m_pRouteCopy->GetWaypoints();
    for (int j = 1; j < int(points.size()); ++j) {
        const CChartPoint end = points[size_t(j)]->GetPosition();
        CChartPoint from = points[size_t(j) - 1]->GetPosition();
        bool touched = false;
        // Long legs bend: each step of the great circle gets its own band.
        while (!touched && GreatCircleDistanceNm(from, end) >= kLegStepNm) {
            const CChartPoint next = GreatCirclePointAtDistance(from, end, kLegStepNm);
            // A step that brings the end too little nearer stops the walk, which might otherwise
            // never get there.
            if (!GreatCircleStepGains(from, next, end, kLegStepNm / 2))
                break;
            touched = SquareTouchesBand(q, SegmentBand(m_pShownBuilder->PointToPixel(from), m_pShownBuilder->PointToPixel(next)));
            from = next;
        }
        // Tests what is left of the leg: a leg of 2.5 steps has two bands from the loop and this
        // one for the last half. A leg shorter than one step has only this band.
        if (!touched)
            touched = SquareTouchesBand(q, SegmentBand(m_pShownBuilder->PointToPixel(from), m_pShownBuilder->PointToPixel(end)));
        if (!touched)
            continue;
        auto* inserted = new CWaypoint;
        // The route copy owns the point once it is inserted; if it refuses, the point is freed
        // here and no drag starts.
        if (!m_pRouteCopy->InsertWaypoint(j, inserted)) {
            delete inserted;
            return;
        }
        m_pGrabbed = inserted;
        m_grabbedIndex = j;
        m_inserted = 1;
        // The trip learns the index now, because the NOTIFY_MAP_CLICK sent at the release carries
        // only the point.
        if (CEntireRouteList* trip = MapGlobals().trip)
            trip->SetInsertIndex(j);
        Notify(NOTIFY_MAP_ROUTE_LIST);
        return;
    }
}

void CMapWnd::ZoomToBox()
{
    const CChartPoint s = GroundPointAt(m_dragStart);
    const CChartPoint e = GroundPointAt(m_dragEnd);
    // Absolute differences, as the box may be dragged in any direction.
    const int level = ZoomBoxLevel(std::fabs(s.GetLatitude() - e.GetLatitude()),
                                   std::fabs(s.GetLongitude() - e.GetLongitude()), {width(), height()},
                                   GetZoomLevel(), m_pSettings->GetZoomLevelCount());
    // The middle of the two corners: latitudes 40 and 42 give 41.
    m_center = CChartPoint((s.GetLatitude() + e.GetLatitude()) / 2, (s.GetLongitude() + e.GetLongitude()) / 2);
    m_pSettings->SetCenter(m_center);
    // Centre and level are both in the settings before the view is reset and the change announced,
    // so neither step works with half of the new view.
    m_pSettings->SetZoomLevel(level);
    SaveZoomLevel();
    ResetView();
    Notify(NOTIFY_MAP_VIEW_CHANGED);
}

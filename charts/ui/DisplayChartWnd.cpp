/*
 * Shows a scanned chart through a kept raw picture that is larger than the view, and moves the
 * view by scroll bars, dragging, GPS fixes and nudges. The scroll bar values are the one record of
 * where the view is; every kind of movement ends in SetPositions or a bar's own value and then
 * asks for a repaint. The paint rebuilds the raw picture if the view has left it, pastes it into a
 * back buffer at the scroll offset and draws that buffer. An empty m_imageRect marks the raw
 * picture as unusable, so a change of chart or scale empties it. The follow mode decides whether a
 * fix moves the centre point, and dragging or nudging sets it to 0.
 */
#include "DisplayChartWnd.h"

#include "ChartGlobals.h"
#include "ChartRouteOverlay.h"
#include "CursorMgr.h"
#include "DC.h"
#include "MapGlobals.h"
#include "MapViewRules.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "RasterChart.h"
#include "RasterList.h"
#include "RasterRegistration.h"
#include "RendererGlobals.h"
#include "ScrollBarCodes.h"
#include "WinApp.h"

#include <QContextMenuEvent>
#include <QHideEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace {

constexpr int kScrollBarPx = 16;
constexpr int kNoChartGrey = 0x808080;

// Edges that coincide count as inside. An empty outer rectangle at the origin holds no view that
// has a width or height, which is why zeroing m_imageRect forces a rebuild.
bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

} // namespace

CDisplayChartWnd::CDisplayChartWnd(QWidget* parent) : QWidget(parent)
{
    // Moves must arrive with no button held too: they feed the position text and let
    // mouseMoveEvent notice a release that was missed.
    setMouseTracking(true);
    m_pHorzBar = new QScrollBar(Qt::Horizontal, this);
    m_pVertBar = new QScrollBar(Qt::Vertical, this);
    // Both bars stay hidden until SetScrollRanges shows them for a chart. Until then the client
    // size is the whole widget.
    for (QScrollBar* bar : {m_pHorzBar, m_pVertBar}) {
        bar->hide();
        ConnectScrollCodes(bar, this, [this, orientation = bar->orientation()](int code, int position) {
            OnScroll(orientation, code, position);
        });
    }
    m_pTrackButton = new QPushButton("Track GPS", this);
    m_pTrackButton->setObjectName(QString::number(kCmdTrackGps));
    m_pTrackButton->hide();
    connect(m_pTrackButton, &QPushButton::clicked, this, [this] { OnCommand(kCmdTrackGps); });
}

CDisplayChartWnd::~CDisplayChartWnd() = default;

int CDisplayChartWnd::ClientWidth() const
{
    // A visible vertical bar narrows the client, and a horizontal one lowers it in ClientHeight.
    // The clamp keeps a widget smaller than a bar from giving a negative size.
    return std::max(0, width() - (m_pVertBar->isVisible() ? kScrollBarPx : 0));
}

int CDisplayChartWnd::ClientHeight() const
{
    return std::max(0, height() - (m_pHorzBar->isVisible() ? kScrollBarPx : 0));
}

int CDisplayChartWnd::GetHorizontalPosition() const
{
    return m_pHorzBar->value();
}

int CDisplayChartWnd::GetVerticalPosition() const
{
    return m_pVertBar->value();
}

void CDisplayChartWnd::SetPositions(int horizontal, int vertical)
{
    // The bars clamp these values to their ranges, so callers may pass positions off the chart.
    // The ranges for the current chart and zoom must be set first, or the clamp uses the old ones.
    m_pHorzBar->setValue(horizontal);
    m_pVertBar->setValue(vertical);
}

void CDisplayChartWnd::SetScrollRanges()
{
    m_pHorzBar->show();
    m_pVertBar->show();
    // The bars are shown before the layout because ClientWidth and ClientHeight subtract only
    // visible bars.
    LayoutScrollBars();
}

void CDisplayChartWnd::LayoutScrollBars()
{
    const int w = width();
    const int h = height();
    m_pVertBar->setGeometry(w - kScrollBarPx, 0, kScrollBarPx, h - kScrollBarPx);
    m_pHorzBar->setGeometry(0, h - kScrollBarPx, w - kScrollBarPx, kScrollBarPx);
    if (!m_pChart)
        return;
    // The system's range: a position runs from 0 to the size less the page.
    m_pHorzBar->setPageStep(std::max(1, ClientWidth()));
    m_pVertBar->setPageStep(std::max(1, ClientHeight()));
    // A chart 2000 pixels wide in an 800 pixel client scrolls from 0 to 1200. A chart smaller than
    // the client gets a maximum of 0 and stays at the top-left. Lowering a maximum also pulls the
    // bar's current value down to it.
    m_pHorzBar->setMaximum(std::max(0, m_pChart->GetWidth(m_zoom) - ClientWidth()));
    m_pVertBar->setMaximum(std::max(0, m_pChart->GetHeight(m_zoom) - ClientHeight()));
}

void CDisplayChartWnd::SetChart(CRasterChart* chart)
{
    if (!chart)
        return;
    // The window keeps only the pointer and deletes no chart, so the chart has to stay alive for
    // as long as it is shown.
    m_pChart = chart;
    m_imageRect = {0, 0, 0, 0};
    SetScrollRanges();
    SetPositions(0, 0);
    update();
}

void CDisplayChartWnd::ShowChartAt(const CChartPoint& position, int kind)
{
    // If the list has no chart of this kind here, FindChartAt's null makes SetChart return early,
    // and the current chart is scrolled to the position instead.
    if (const CRasterList* charts = theRasterList.load())
        SetChart(charts->FindChartAt(kind, position));
    if (!m_pChart)
        return;
    const SImagePoint pixel = m_pChart->PointToPixel(position, m_zoom);
    // Half a client is taken off to turn the wanted middle into a top-left position. Close to a
    // chart edge the bars clamp it, and the position then shows off the middle.
    SetPositions(pixel.x - ClientWidth() / 2, pixel.y - ClientHeight() / 2);
    update();
}

void CDisplayChartWnd::SetZoomLevel(int zoom)
{
    if (!m_pChart || zoom < 0 || zoom >= kZoomLevels)
        return;
    const int w = ClientWidth();
    const int h = ClientHeight();
    const int oldWidth = m_pChart->GetWidth(m_zoom);
    const int oldHeight = m_pChart->GetHeight(m_zoom);
    // The old sizes are divisors below, so an empty chart stops here with the zoom unchanged.
    if (oldWidth <= 0 || oldHeight <= 0)
        return;
    // The client's middle is held as a fraction of the chart, which is the same at every zoom. At
    // position 300 in a 400 pixel client on a chart 1000 wide, rx is (300 + 200) / 1000 = 0.5; at
    // a width of 2000 the new position is 2000 * 0.5 - 200 = 800.
    const double rx = (GetHorizontalPosition() + w / 2) / double(oldWidth);
    const double ry = (GetVerticalPosition() + h / 2) / double(oldHeight);
    m_zoom = zoom;
    m_imageRect = {0, 0, 0, 0};
    // The new ranges come before the new positions; otherwise a position on a larger scale would
    // be cut to the old maximum.
    SetScrollRanges();
    SetPositions(static_cast<int>(std::trunc(m_pChart->GetWidth(zoom) * rx - w / 2)),
                 static_cast<int>(std::trunc(m_pChart->GetHeight(zoom) * ry - h / 2)));
    update();
}

void CDisplayChartWnd::ChangeZoom(int zoom)
{
    // The menu steps by two indexes, so the target can pass the end: from 1, zooming in asks for
    // -1 and gets 0. SetZoomLevel alone would ignore such a value.
    SetZoomLevel(std::clamp(zoom, 0, kZoomLevels - 1));
    NotifyApplication(NOTIFY_MAP_VIEW_CHANGED);
}

void CDisplayChartWnd::UpdateChartImage()
{
    if (!m_pChart)
        return;
    const int left = GetHorizontalPosition();
    const int top = GetVerticalPosition();
    const RECT view{left, top, left + ClientWidth(), top + ClientHeight()};
    // A drag or a moving thumb is served by the kept picture, unless a scale
    // or a chart chosen meanwhile left none of its own.
    const bool kept = m_imageRect.right > m_imageRect.left;
    // While scrolling, a kept picture is used even where it no longer covers the view, and the
    // uncovered part shows the back buffer's white. The repaint after the scroll ends finds
    // m_scrolling at 0 and rebuilds.
    if (Contains(m_imageRect, view) || (m_scrolling && kept))
        return;
    // For an 800 by 600 view at 0, 0 the picture spans -300 to 1100 across and -300 to 900 down.
    // The view can then scroll right to 300 before position 301 needs a new one.
    m_imageRect = {view.left - kImageMarginPx, view.top - kImageMarginPx, view.right + kImageMarginPx,
                   view.bottom + kImageMarginPx};
    m_pChartImage.reset(
        m_pChart->BuildRawImage(m_imageRect.left, m_imageRect.top, m_imageRect.right, m_imageRect.bottom, m_zoom));
    // The trip is drawn into the raw picture itself, so it scrolls with the chart at no further
    // cost.
    DrawTrip(*m_pChartImage);
}

void CDisplayChartWnd::DrawTrip(CGDImage& picture) const
{
    const CEntireRouteList* trip = MapGlobals().trip;
    if (!trip)
        return;
    // Chart pixels become picture pixels by taking off the picture's top-left. With the left edge
    // at -300, chart pixel 100 lands at 400.
    const SImagePoint origin{m_imageRect.left, m_imageRect.top};
    DrawRouteOverlay(picture, *trip, [&](const CChartPoint& position) {
        const SImagePoint pixel = m_pChart->PointToPixel(position, m_zoom);
        return SImagePoint{pixel.x - origin.x, pixel.y - origin.y};
    });
}

void CDisplayChartWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = ClientWidth();
    const int h = ClientHeight();
    // The button is centred on two thirds of the width: a 900 pixel client puts its left edge at
    // 600 - 50 = 550.
    m_pTrackButton->setGeometry(w / 3 * 2 - 50, 5, 100, 30);
    // This paint has the last word on the button: it shows only while the receiver is active and
    // nothing is followed.
    m_pTrackButton->setVisible(IsMovingMapReceiverActive() && m_followMode == 0);
    if (!m_pChart) {
        painter.fillRect(rect(), QColor(QRgb(kNoChartGrey)));
        return;
    }
    UpdateChartImage();
    // The buffer is at least 1 by 1 even when the client has no area, so the image is never
    // created with a zero size.
    if (!m_pBackBuffer || m_pBackBuffer->GetWidth() != w || m_pBackBuffer->GetHeight() != h)
        m_pBackBuffer = std::make_unique<CGDImage>(std::max(1, w), std::max(1, h));
    // The buffer keeps the last frame, so it is cleared before pasting; parts beyond the picture
    // would otherwise show old pixels.
    m_pBackBuffer->FillAll(0xFFFFFF);
    if (m_pChartImage)
        m_pBackBuffer->PasteImage(*m_pChartImage, m_imageRect.left - GetHorizontalPosition(),
                                  m_imageRect.top - GetVerticalPosition(), 0, 0);
    CDC dc(painter);
    m_pBackBuffer->Draw(dc, 0, 0);
}

void CDisplayChartWnd::resizeEvent(QResizeEvent*)
{
    m_pBackBuffer.reset();
    LayoutScrollBars();
}

void CDisplayChartWnd::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, as when the window is minimised, and the
    // pictures are kept for its return.
    if (event->spontaneous())
        return;
    m_pChartImage.reset();
    m_pBackBuffer.reset();
    // Emptied along with the pictures, or the next paint would take the view as covered and have
    // no picture to paste.
    m_imageRect = {0, 0, 0, 0};
}

void CDisplayChartWnd::OnScroll(Qt::Orientation bar, int code, int trackPosition)
{
    QScrollBar* scrollBar = bar == Qt::Horizontal ? m_pHorzBar : m_pVertBar;
    scrollBar->setValue(ScrolledPosition(code, scrollBar->value(), trackPosition));
    // Set on every code that doesn't end the drag, so a moving thumb doesn't rebuild the picture
    // at each step; the ending code clears it and the repaint may build.
    m_scrolling = ScrollCodeEndsDrag(code) ? 0 : 1;
    update();
}

void CDisplayChartWnd::UpdateCursor()
{
    if (CCursorMgr* cursors = MapGlobals().cursors)
        cursors->SetCursorType(m_buttonDown ? 2 : 1, *this);
}

void CDisplayChartWnd::OnLButtonDown(POINT point)
{
    if (IsMovingMapReceiverActive())
        m_pTrackButton->show();
    // Following stops at once, so a GPS fix that arrives during the drag can't scroll the chart
    // away from the hand.
    m_followMode = 0;
    m_buttonDown = 1;
    m_scrolling = 1;
    m_lastMouse = point;
    UpdateCursor();
}

void CDisplayChartWnd::OnMouseMove(POINT point)
{
    if (m_buttonDown) {
        // Each move adds the distance since the last one: a pointer going from x 200 to 190 raises
        // the position by 10, and the chart goes left with it. The last point must be renewed
        // after every step.
        SetPositions(GetHorizontalPosition() + m_lastMouse.x - point.x,
                     GetVerticalPosition() + m_lastMouse.y - point.y);
        m_lastMouse = point;
        update();
    }
    if (!m_pChart)
        return;
    // Read after the scroll above, so the text names the place now under the pointer.
    const CChartPoint position = PlaceAt({point.x + GetHorizontalPosition(), point.y + GetVerticalPosition()});
    std::string text = position.FormatLatitude(0) + ",  " + position.FormatLongitude(0);
    // The text is a local string, so the pointer is good only until this method returns.
    NotifyApplication(NOTIFY_MOUSE_POSITION_TEXT, &text);
}

void CDisplayChartWnd::OnLButtonUp(POINT)
{
    EndPan();
}

void CDisplayChartWnd::EndPan()
{
    // EndLostDrag calls this on every move without a held button, so with no pan running it must
    // do nothing.
    if (!m_buttonDown)
        return;
    m_buttonDown = 0;
    m_scrolling = 0;
    UpdateCursor();
    update();
}

CChartPoint CDisplayChartWnd::PlaceAt(SImagePoint pixel) const
{
    return CRasterRegistration::OnEarth(m_pChart->PixelToPoint(pixel, m_zoom));
}

QMenu* CDisplayChartWnd::BuildContextMenu(POINT point)
{
    if (m_menuDisabled || !m_pChart)
        return nullptr;
    // Stored as a chart pixel, not a client point, because the waypoint command reads it after the
    // menu has closed.
    m_rightClickPixel = {point.x + GetHorizontalPosition(), point.y + GetVerticalPosition()};
    auto* menu = new QMenu(this);
    const auto add = [menu](const char* caption, int command, bool enabled) {
        QAction* action = menu->addAction(caption);
        // The actions are not connected to anything; the command number travels in the data, and
        // contextMenuEvent hands it to OnCommand.
        action->setData(command);
        action->setEnabled(enabled);
    };
    add("Zoom In", kCmdZoomIn, m_zoom > 0);
    add("Zoom Out", kCmdZoomOut, m_zoom < kZoomLevels - 1);
    menu->addSeparator();
    add("Add User Waypoint", kCmdAddUserWaypoint, m_zoom < kZoomLevels - 1);
    return menu;
}

void CDisplayChartWnd::OnCommand(int command)
{
    switch (command) {
    case kCmdTrackGps:
        OnTrackGps();
        break;
    case kCmdZoomIn:
        ChangeZoom(m_zoom - 2);
        break;
    case kCmdZoomOut:
        ChangeZoom(m_zoom + 2);
        break;
    case kCmdAddUserWaypoint:
        if (m_pChart) {
            // The pixel is turned into a place at the current zoom, the one it was recorded at
            // when the command comes straight from the menu.
            CChartPoint position = PlaceAt({m_rightClickPixel.x, m_rightClickPixel.y});
            NotifyApplication(NOTIFY_MAP_CONTEXT_196, &position);
        }
        update();
        break;
    default:
        break;
    }
}

void CDisplayChartWnd::ScrollToCenterPoint()
{
    if (!m_pChart)
        return;
    const SImagePoint pixel = m_pChart->PointToPixel(m_center, m_zoom);
    SetPositions(pixel.x - ClientWidth() / 2, pixel.y - ClientHeight() / 2);
}

void CDisplayChartWnd::OnTrackGps()
{
    m_pTrackButton->hide();
    // Mode 2 keeps the aircraft in the middle: every later fix replaces the centre point. Without
    // a moving map controller the view goes to the centre point already held.
    m_followMode = 2;
    if (g_pMovingMapCtrl)
        m_center = g_pMovingMapCtrl->GetPosition();
    ScrollToCenterPoint();
    update();
}

void CDisplayChartWnd::OnGpsFix()
{
    if (!g_pMovingMapCtrl)
        return;
    const CChartPoint aircraft = g_pMovingMapCtrl->GetPosition();
    if (m_followMode == 2) {
        m_center = aircraft;
    } else if (m_followMode == 1 && m_pChart) {
        // Near an edge the centre moves a fifth of the view beyond the
        // aircraft toward that edge, so that it stays well inside.
        const int w = ClientWidth();
        const int h = ClientHeight();
        SImagePoint pixel = m_pChart->PointToPixel(aircraft, m_zoom);
        // The tests use the aircraft's place in the client, while the shift is applied to its
        // chart pixel.
        const int x = pixel.x - GetHorizontalPosition();
        const int y = pixel.y - GetVerticalPosition();
        bool moved = true;
        // In a client 1000 wide, an aircraft at x 200 is within the left quarter (250), so the
        // centre goes 200 pixels left of it and the aircraft lands at 700. Sideways edges are
        // tested first: in a corner one fix shifts only left or right.
        if (x < w / 4)
            pixel.x -= w / 5;
        else if (x > w - w / 4)
            pixel.x += w / 5;
        else if (y < h / 4)
            pixel.y -= h / 5;
        else if (y > h - h / 4)
            pixel.y += h / 5;
        else
            moved = false;
        if (moved)
            m_center = m_pChart->PixelToPoint(pixel, m_zoom);
    }
    // Mode 1 scrolls on every fix too; if the aircraft was clear of the edges the centre point is
    // simply the old one.
    if (m_followMode != 0)
        ScrollToCenterPoint();
    update();
}

void CDisplayChartWnd::Nudge(int dx, int dy)
{
    if (IsMovingMapReceiverActive())
        m_pTrackButton->show();
    m_followMode = 0;
    if (m_pChart) {
        const SImagePoint pixel = m_pChart->PointToPixel(m_center, m_zoom);
        // The centre is a place, not a pixel, so the step goes to pixels and back. A step of 25 is
        // therefore 25 screen pixels at any zoom.
        m_center = m_pChart->PixelToPoint({pixel.x + dx, pixel.y + dy}, m_zoom);
        ScrollToCenterPoint();
    }
    update();
}

int CDisplayChartWnd::OnAppNotify(int code, void* data)
{
    switch (code) {
    case kNotifyCentre:
        // Only the centre point is stored here; the scroll positions stay until something calls
        // ScrollToCenterPoint.
        if (data)
            m_center = *static_cast<const CChartPoint*>(data);
        update();
        break;
    case NOTIFY_ROUTE_REDRAW:
        update();
        break;
    case kNotifyZoom:
        // Map zoom levels run the other way from chart indexes: level 4 gives index 0, full size,
        // and level 0 gives index 4. Levels outside 0 to 4 are ignored by SetZoomLevel.
        SetZoomLevel(4 - static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
        break;
    case kNotifyChart:
        SetChart(static_cast<CRasterChart*>(data));
        break;
    case NOTIFY_GPS_POSITION:
        OnGpsFix();
        break;
    case NOTIFY_MOVING_MAP_MODE:
        if (g_pMovingMapCtrl) {
            m_followMode = g_pMovingMapCtrl->GetMovingMode();
            // The view jumps to the aircraft at once for both follow modes instead of waiting for
            // the next fix. Other modes leave it in place.
            if (m_followMode == 1 || m_followMode == 2) {
                m_center = g_pMovingMapCtrl->GetPosition();
                ScrollToCenterPoint();
            }
        }
        update();
        break;
    case kNotifyNudgeLeft:
        Nudge(-kNudgePx, 0);
        break;
    case kNotifyNudgeLeft + 1:
        Nudge(0, -kNudgePx);
        break;
    case kNotifyNudgeLeft + 2:
        Nudge(kNudgePx, 0);
        break;
    case kNotifyNudgeLeft + 3:
        Nudge(0, kNudgePx);
        break;
    case kNotifyMenuOff:
        m_menuDisabled = 1;
        break;
    default:
        break;
    }
    return 0;
}

bool CDisplayChartWnd::event(QEvent* event)
{
    // The drag is ended before the base class handles the event, which for a hide means before
    // hideEvent drops the pictures.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::Hide)
        EndLostDrag();
    return QWidget::event(event);
}

void CDisplayChartWnd::EndLostDrag()
{
    // A thumb let go reports its release, which ends the scroll; a held
    // arrow or page area stops stepping.
    for (QScrollBar* bar : {m_pHorzBar, m_pVertBar})
        LetScrollBarGo(bar);
    EndPan();
}

void CDisplayChartWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown({event->pos().x(), event->pos().y()});
}

void CDisplayChartWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp({event->pos().x(), event->pos().y()});
}

void CDisplayChartWnd::mouseMoveEvent(QMouseEvent* event)
{
    // A move without the left button means that a release was missed. The drag ends first, so the
    // move below only updates the position text and doesn't pan.
    if (!(event->buttons() & Qt::LeftButton))
        EndLostDrag();
    OnMouseMove({event->pos().x(), event->pos().y()});
}

void CDisplayChartWnd::contextMenuEvent(QContextMenuEvent* event)
{
    const POINT point{event->pos().x(), event->pos().y()};
    // The unique_ptr meets BuildContextMenu's rule that the caller deletes the menu; the parent
    // would otherwise keep each one until the window goes.
    std::unique_ptr<QMenu> menu(BuildContextMenu(point));
    if (!menu)
        return;
    if (QAction* chosen = menu->exec(event->globalPos()))
        OnCommand(chosen->data().toInt());
}

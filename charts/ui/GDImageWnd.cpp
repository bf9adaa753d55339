/*
 * Shows one image scaled, turned and scrolled, with mouse modes for panning and zooming. A zoom
 * mode is either a percentage or a negative fit code; SetZoom passes it to Fit, keeps the
 * resulting layout and sets the scroll bars from it. A new image, rotation or window size has to
 * go through SetZoom again, because the layout depends on all of them. Scroll bar values hold the
 * view position, and any change to them repaints. Layout sizes are measured along the image's own
 * sides, so code that deals with the window swaps them at a quarter turn.
 */
#include "GDImageWnd.h"

#include "CursorMgr.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "MapGlobals.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>

namespace {

// StepIndex relies on the ascending order, and its callers receive indexes into this table.
constexpr int kSteps[] = {25, 50, 75, 100, 125, 150, 200};
constexpr int kStepCount = static_cast<int>(std::size(kSteps));
// The place of 100 in kSteps; it has to move if steps are added before it.
constexpr int kHundredIndex = 3;

int Scaled(int value, int numerator, int denominator)
{
    // The product is formed in 64 bits, since two large sizes can overflow an int. The result is
    // cut, not rounded: 300 * 500 / 999 gives 150. A zero denominator gives 0.
    return denominator == 0 ? 0 : static_cast<int>(std::int64_t{value} * numerator / denominator);
}

bool IsQuarterTurned(int rotation)
{
    return rotation == 90 || rotation == 270;
}

} // namespace

CGDImageWnd::SLayout CGDImageWnd::Fit(int width, int height, int clientWidth, int clientHeight, int mode,
                                      int rotation)
{
    SLayout layout;
    // A mode of 0 or more is the percentage itself and needs no client size. Empty images also
    // leave here, before their sizes are used as divisors.
    if (mode >= 0 || width == 0 || height == 0) {
        layout.width = Scaled(width, mode, 100);
        layout.height = Scaled(height, mode, 100);
        layout.percent = mode;
        return layout;
    }
    const bool turned = IsQuarterTurned(rotation);
    // First the image's height (its width when turned) spans the client
    // height; when that is too wide, or the width is asked for, the client
    // width is spanned instead.
    if (turned) {
        layout.width = clientHeight;
        layout.height = Scaled(clientHeight, height, width);
    } else {
        layout.height = clientHeight;
        layout.width = Scaled(clientHeight, width, height);
    }
    // A 1000 by 500 image in a 400 by 300 client first gets height 300 and width 600. That is
    // wider than 400, so it becomes 400 by 200 at 40 percent. Turned by 90 degrees its width spans
    // the 300, its height of 150 fits across, and it stays at 30 percent.
    const int across = turned ? layout.height : layout.width;
    if ((across > clientWidth || mode == kFitWidth) && mode != kFitHeight) {
        if (turned) {
            layout.height = clientWidth;
            layout.width = Scaled(clientWidth, width, height);
        } else {
            layout.width = clientWidth;
            layout.height = Scaled(clientWidth, height, width);
        }
    }
    layout.percent = Scaled(layout.width, 100, width);
    return layout;
}

int CGDImageWnd::StepIndex(int mode, bool in)
{
    // A fit mode has no place in the table, so a step either way goes to 100 percent.
    if (mode < 0 && mode >= kFitHeight)
        return kHundredIndex;
    const int* at = std::find(std::begin(kSteps), std::end(kSteps), mode);
    if (at == std::end(kSteps))
        return -1;
    // From 100, stepping in gives index 4 (125 percent). From 200 it gives -1, as does a
    // percentage that is not in the table.
    const int index = static_cast<int>(at - std::begin(kSteps)) + (in ? 1 : -1);
    return index >= 0 && index < kStepCount ? index : -1;
}

int CGDImageWnd::StepPercent(int index)
{
    return kSteps[index];
}

CGDImageWnd::CGDImageWnd(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    m_pHorzBar = new QScrollBar(Qt::Horizontal, this);
    m_pVertBar = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {m_pHorzBar, m_pVertBar}) {
        bar->setSingleStep(kLineStepPx);
        // Qt sends actionTriggered for the user's scrolling but not for setValue, so OnUserScroll
        // isn't called when code moves the bars. The repaint hangs on valueChanged, which covers
        // both.
        connect(bar, &QScrollBar::actionTriggered, this, [this] { OnUserScroll(); });
        connect(bar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    }
}

CGDImageWnd::~CGDImageWnd() = default;

void CGDImageWnd::SetImage(const CGDImage* image, int zoom)
{
    m_pImage = image;
    // Painting uses this converted picture, but the sizes are still read from m_pImage, so the
    // image must outlive its use here.
    m_picture = image ? GDImageToQImage(*image, -1) : QImage();
    m_pHorzBar->setValue(0);
    m_pVertBar->setValue(0);
    OnImageChanged();
    SetZoom(m_zoomMode);
    if (zoom != kKeepZoom)
        m_zoomMode = zoom;
}

void CGDImageWnd::SetZoom(int mode)
{
    if (!m_pImage)
        return;
    m_zoomMode = mode;
    const QSize client = GetClientSize();
    m_layout = Fit(m_pImage->GetWidth(), m_pImage->GetHeight(), client.width(), client.height(), mode, m_rotation);
    UpdateScrollBars();
    update();
}

void CGDImageWnd::SetRotation(int degrees)
{
    m_rotation = degrees;
    OnImageChanged();
    SetZoom(m_zoomMode);
}

void CGDImageWnd::SetMouseMode(int mode)
{
    m_mouseMode = mode;
    UpdateCursor();
}

void CGDImageWnd::SetShowScrollBars(bool show)
{
    m_showScrollBars = show;
    UpdateScrollBars();
}

int CGDImageWnd::ZoomIn()
{
    const int index = StepIndex(m_zoomMode, true);
    Step(index);
    return index;
}

int CGDImageWnd::ZoomOut()
{
    const int index = StepIndex(m_zoomMode, false);
    Step(index);
    return index;
}

void CGDImageWnd::Step(int index)
{
    // An index of -1 applies the current mode again, so a step past either end leaves the zoom as
    // it was.
    SetZoom(index < 0 ? m_zoomMode : StepPercent(index));
}

int CGDImageWnd::GetHorzPosition() const
{
    return m_pHorzBar->value();
}

int CGDImageWnd::GetVertPosition() const
{
    return m_pVertBar->value();
}

QSize CGDImageWnd::GetClientSize() const
{
    if (!m_showScrollBars)
        return size();
    // Room for both bars is set aside whenever they are switched on, even if the image fits. The
    // client size thus doesn't depend on the layout, which is itself computed from the client
    // size.
    return {std::max(0, width() - m_pVertBar->sizeHint().width()),
            std::max(0, height() - m_pHorzBar->sizeHint().height())};
}

QSize CGDImageWnd::GetShownSize() const
{
    if (!m_pImage)
        return {};
    // Sizes come from the whole percentage, so they can fall just short of the layout: a 333 pixel
    // width fitted to 100 has 30 percent and shows as 99.
    const int width = Scaled(m_pImage->GetWidth(), m_layout.percent, 100);
    const int height = Scaled(m_pImage->GetHeight(), m_layout.percent, 100);
    return IsQuarterTurned(m_rotation) ? QSize(height, width) : QSize(width, height);
}

void CGDImageWnd::ScrollTo(int x, int y)
{
    m_pHorzBar->setValue(x);
    m_pVertBar->setValue(y);
}

void CGDImageWnd::UpdateScrollBars()
{
    const QSize client = GetClientSize();
    const bool turned = IsQuarterTurned(m_rotation);
    // The layout is in the image's own directions; at a quarter turn its height runs across the
    // window.
    const int across = turned ? m_layout.height : m_layout.width;
    const int down = turned ? m_layout.width : m_layout.height;
    m_pHorzBar->setRange(0, std::max(0, across - client.width()));
    m_pHorzBar->setPageStep(std::max(1, client.width()));
    m_pVertBar->setRange(0, std::max(0, down - client.height()));
    m_pVertBar->setPageStep(std::max(1, client.height()));
    m_pHorzBar->setGeometry(0, client.height(), client.width(), height() - client.height());
    m_pVertBar->setGeometry(client.width(), 0, width() - client.width(), client.height());
    m_pHorzBar->setVisible(m_showScrollBars);
    m_pVertBar->setVisible(m_showScrollBars);
}

void CGDImageWnd::UpdateCursor()
{
    // The mouse mode's number is also used as the cursor type.
    if (CCursorMgr* cursors = MapGlobals().cursors)
        cursors->SetCursorType(m_mouseMode, *this);
}

void CGDImageWnd::DrawImage(QPainter& painter)
{
    const QSize shown = GetShownSize();
    // The shown size is the box on screen after turning, the drawn size the image before it; they
    // differ only at quarter turns.
    const QSize drawn = IsQuarterTurned(m_rotation) ? shown.transposed() : shown;
    painter.translate(-GetHorzPosition(), -GetVertPosition());
    // The painter applies these steps to the image in reverse: centre it on the origin, turn it,
    // move it to the middle of the shown box, then scroll. A 400 by 200 image turned by 90 degrees
    // is drawn from -200, -100 and centred at 100, 200 in its 200 by 400 box.
    painter.translate(shown.width() / 2.0, shown.height() / 2.0);
    // Turns count counter-clockwise, as the plate's own angle does.
    painter.rotate(-m_rotation);
    painter.translate(-drawn.width() / 2.0, -drawn.height() / 2.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), drawn), m_picture);
}

void CGDImageWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QSize client = GetClientSize();
    painter.setClipRect(QRect(QPoint(0, 0), client));
    painter.fillRect(rect(), Qt::white);
    if (m_pImage && !client.isEmpty())
        DrawImage(painter);
}

void CGDImageWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A window without area gives no usable fit, so the last layout is kept.
    if (width() < 1 || height() < 1)
        return;
    OnImageChanged();
    SetZoom(m_zoomMode);
    // SetZoom returns early when there is no image, and the bars still have to be placed for the
    // new size.
    UpdateScrollBars();
}

void CGDImageWnd::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageUp: m_pVertBar->setValue(m_pVertBar->value() - kPageStepPx); break;
    case Qt::Key_PageDown: m_pVertBar->setValue(m_pVertBar->value() + kPageStepPx); break;
    case Qt::Key_Left: m_pHorzBar->setValue(m_pHorzBar->value() - kLineStepPx); break;
    case Qt::Key_Right: m_pHorzBar->setValue(m_pHorzBar->value() + kLineStepPx); break;
    case Qt::Key_Up: m_pVertBar->setValue(m_pVertBar->value() - kLineStepPx); break;
    case Qt::Key_Down: m_pVertBar->setValue(m_pVertBar->value() + kLineStepPx); break;
    default: QWidget::keyPressEvent(event); return;
    }
    // Keys move the bars by setValue, which sends no actionTriggered, so the user's scroll is
    // reported by hand. Unhandled keys have returned already.
    OnUserScroll();
}

void CGDImageWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus();
    m_buttonDown = true;
    // Panning turns into dragging only while the button is held; the release sets it back. The
    // zoom modes stay as they are and act on release.
    if (m_mouseMode == kModePan) {
        m_mouseMode = kModeDrag;
        UpdateCursor();
    }
    m_dragStart = event->position().toPoint();
    m_dragScroll = QPoint(GetHorzPosition(), GetVertPosition());
}

void CGDImageWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (m_buttonDown && m_mouseMode == kModeDrag) {
        // Measured from the press: with the scroll at 100, a press at 50 and the pointer at 20,
        // the position is 100 + 50 - 20 = 130.
        const QPoint moved = m_dragScroll + m_dragStart - event->position().toPoint();
        ScrollTo(moved.x(), moved.y());
    }
    UpdateCursor();
}

void CGDImageWnd::mouseReleaseEvent(QMouseEvent* event)
{
    // A release without a press seen here must not zoom.
    if (event->button() != Qt::LeftButton || !m_buttonDown)
        return;
    m_buttonDown = false;
    int index = -1;
    switch (m_mouseMode) {
    case kModeDrag: SetMouseMode(kModePan); break;
    case kModeZoomIn: index = ZoomIn(); break;
    case kModeZoomOut: index = ZoomOut(); break;
    default: break;
    }
    // The callback gets the new step's index, and is not called after a drag or when no further
    // step exists.
    if (index != -1 && m_onZoomChanged)
        m_onZoomChanged(index);
}

void CGDImageWnd::wheelEvent(QWheelEvent* event)
{
    // One notch of a common wheel reports 120, which scrolls 120 pixels; turning it away from the
    // user is positive and moves the view up.
    m_pVertBar->setValue(m_pVertBar->value() - event->angleDelta().y());
    OnUserScroll();
}

void CGDImageWnd::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    UpdateCursor();
}

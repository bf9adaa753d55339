/*
 * Draws the divider bar and turns left-button drags on it into messages for the split window.
 * Press, move and release go to OnSplitterMessage, which alone moves the marker and, at the end,
 * the panes. The same class also serves as that marker, so both take their orientation from the
 * split window through SyncOrientation.
 */
#include "SplitBar.h"

#include "AppMessages.h"
#include "SplitWnd.h"

#include <QMouseEvent>
#include <QPainter>

CSplitBar::CSplitBar(CSplitWnd* splitWnd, bool visible) : QWidget(splitWnd), m_pSplitWnd(splitWnd)
{
    setObjectName(QStringLiteral("SplitBar"));
    SyncOrientation();
    setVisible(visible);
}

void CSplitBar::SyncOrientation()
{
    m_bTopBottom = m_pSplitWnd->GetOrientation() != 0;
    setCursor(m_bTopBottom ? Qt::SizeVerCursor : Qt::SizeHorCursor);
}

void CSplitBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    const int middle = (m_bTopBottom ? height() : width()) / 2;
    // Offsets from the middle line: a bar 10 pixels thick has its middle at 5, so white falls at
    // 3, grey at 6 and black at 7.
    const struct {
        int offset;
        QColor color;
    } lines[] = {{-2, QColor(255, 255, 255)}, {1, QColor(128, 128, 128)}, {2, QColor(0, 0, 0)}};
    for (const auto& line : lines) {
        painter.setPen(line.color);
        const int at = middle + line.offset;
        if (m_bTopBottom)
            painter.drawLine(0, at, width() - 1, at);
        else
            painter.drawLine(at, 0, at, height() - 1);
    }
}

void CSplitBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_bDragging = true;
    grabMouse();
    // Positions are relative to the bar, which stays put until the drag ends, so press and current
    // points remain comparable.
    m_nStartX = event->position().toPoint().x();
    m_nStartY = event->position().toPoint().y();
    m_pSplitWnd->OnSplitterMessage(WM_SPLITTER_SHOW, 0);
}

void CSplitBar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging)
        m_pSplitWnd->OnSplitterMessage(WM_SPLITTER_MOVE, DragParam(event->position().toPoint()));
}

void CSplitBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bDragging || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    releaseMouse();
    m_bDragging = false;
    m_pSplitWnd->OnSplitterMessage(WM_SPLITTER_END, DragParam(event->position().toPoint()));
}

WPARAM CSplitBar::DragParam(const QPoint& current) const
{
    // Pressed at x 4 and now at x 34, the difference is -30 and the parameter 4970.
    const int delta = m_bTopBottom ? m_nStartY - current.y() : m_nStartX - current.x();
    return static_cast<WPARAM>(5000 + delta);
}

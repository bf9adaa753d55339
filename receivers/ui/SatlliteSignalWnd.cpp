/*
 * Draws the signal bars into an off-screen image, which painting then only copies to the screen.
 * The image is rebuilt on each fix and each resize, reading the slots from the source at that
 * moment. It stays null until a resize gives the window an area, and notifications draw nothing
 * before then.
 */
#include "SatlliteSignalWnd.h"

#include "NotifyCodes.h"
#include "SatelliteDrawing.h"

#include <QPainter>

#include <algorithm>

CSatlliteSignalWnd::CSatlliteSignalWnd(SReceiverSource source, QWidget* parent)
    : QWidget(parent), m_source(std::move(source))
{
}

int CSatlliteSignalWnd::OnAppNotify(int code, void*)
{
    if (code == NOTIFY_GPS_POSITION && !m_bars.isNull())
        Redraw();
    return 0;
}

void CSatlliteSignalWnd::Redraw()
{
    const int w = width();
    const int h = height();
    // Dropping the image makes painting and notifications do nothing until a resize brings an area
    // again.
    if (w <= 0 || h <= 0) {
        m_bars = QImage();
        return;
    }
    m_bars = QImage(w, h, QImage::Format_RGB32);
    m_bars.fill(Qt::white);
    QPainter painter(&m_bars);
    // In a window of 400 by 240, a row is 40 pixels high, a full bar 180 wide and the disc radius
    // min(18, 10) = 10.
    const int rowPx = h / kRows;
    const int fullBar = w / 2 - 20;
    const int discRadius = std::min(rowPx / 2 - 2, 10);
    for (int slot = 0; slot < kSatelliteSlots; ++slot) {
        const SSatelliteInfo satellite = m_source.Satellite(slot);
        if (satellite.prn == 0)
            continue;
        // In that window slot 7 falls in the right column, second row: x0 is 200 and top is 40.
        const int x0 = slot < kRows ? 0 : w / 2;
        const int top = rowPx * (slot % kRows);
        const int bottom = top + rowPx - 2;
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        // The frame spans the full scale and the fill starts at the same left edge. With a full
        // bar of 180, a strength of 50 fills to x0 + 95; multiplying before dividing keeps the
        // integer result from collapsing to 0.
        painter.drawRect(QRect(QPoint(x0 + 5, top), QPoint(x0 + fullBar + 5, bottom)));
        // A strength above 100 runs past the frame.
        painter.fillRect(QRect(QPoint(x0 + 5, top), QPoint(x0 + fullBar * satellite.snr / 100 + 5, bottom)),
                         QColor(0, 0, 255));
        const QPoint disc(x0 + fullBar + 5, top + rowPx / 2);
        DrawSatelliteDisc(painter, disc, 2 * discRadius, satellite.used);
        if (rowPx > kNumberRowPx) {
            // The point size follows the row height up to 48. The row check above keeps it
            // positive, 11 at the least.
            painter.setFont(SatelliteFont(std::min(rowPx - 6, 48)));
            const QString number = QString::number(satellite.prn);
            const int textWidth = painter.fontMetrics().horizontalAdvance(number);
            painter.setPen(Qt::black);
            // drawText takes the baseline, hence the ascent; the number ends at the disc's left
            // edge.
            painter.drawText(QPoint(disc.x() - textWidth - discRadius, top + 1 + painter.fontMetrics().ascent()),
                             number);
        }
    }
    update();
}

void CSatlliteSignalWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Redraw();
}

void CSatlliteSignalWnd::paintEvent(QPaintEvent*)
{
    if (m_bars.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_bars);
}

void CSatlliteSignalWnd::mousePressEvent(QMouseEvent* event)
{
    AnnounceClick(this);
    QWidget::mousePressEvent(event);
}

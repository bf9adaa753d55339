/*
 * Plots the satellites on a sky disc drawn into an off-screen square image. A position
 * notification compares each slot with the stored copy and redraws only if a disc would look
 * different; a resize redraws from the stored copies without asking the source. Painting only
 * copies the finished image, centred in the widget.
 */
#include "SatlliteViewWnd.h"

#include "NotifyCodes.h"
#include "SatelliteDrawing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Any field that affects the drawing must be compared here, or its change would neither be stored
// nor shown.
bool HasMoved(const SSatelliteInfo& before, const SSatelliteInfo& now)
{
    // The signal strength alone does not move a disc.
    return before.used != now.used || before.prn != now.prn || before.elevationDeg != now.elevationDeg ||
           before.azimuthDeg != now.azimuthDeg;
}

} // namespace

// The zenith lies at the centre and the horizon at the circle kMarginPx inside the edge, with
// elevation spread evenly between. On a side of 300 the horizon radius is 140, so elevation 45
// gives 70; at azimuth 90 the angle is -90 degrees, its sine -1, and the point is (220, 150),
// right of the centre. Azimuth 0 at the same elevation gives (150, 80), above it.
QPoint CSatlliteViewWnd::PlotPoint(int side, int elevationDeg, int azimuthDeg)
{
    const int centre = side / 2;
    const double fromCentre = (90.0 - elevationDeg) / 90.0;
    const double radius = (side / 2.0 - kMarginPx) * fromCentre;
    const double angle = -azimuthDeg * std::numbers::pi / 180.0;
    return {centre - static_cast<int>(std::trunc(std::sin(angle) * radius)),
            centre - static_cast<int>(std::trunc(std::cos(angle) * radius))};
}

CSatlliteViewWnd::CSatlliteViewWnd(SReceiverSource source, QWidget* parent)
    : QWidget(parent), m_source(std::move(source))
{
    setObjectName("SatViewWnd");
}

int CSatlliteViewWnd::OnAppNotify(int code, void*)
{
    if (code != NOTIFY_GPS_POSITION)
        return 0;
    bool changed = false;
    for (int slot = 0; slot < kSatelliteSlots; ++slot) {
        const SSatelliteInfo now = m_source.Satellite(slot);
        if (HasMoved(m_slots[slot], now)) {
            // Stored even while there is no image, so the first redraw after a resize shows the
            // current satellites.
            m_slots[slot] = now;
            changed = true;
        }
    }
    if (changed && !m_plot.isNull())
        Redraw();
    return 0;
}

void CSatlliteViewWnd::Redraw()
{
    // The shorter side sets the square, which keeps the horizon a circle in a window of any shape.
    const int side = std::min(width(), height());
    if (side <= 0) {
        m_plot = QImage();
        return;
    }
    m_plot = QImage(side, side, QImage::Format_RGB32);
    QPainter painter(&m_plot);
    painter.setRenderHint(QPainter::Antialiasing);
    // A new QImage holds undefined pixels, so the background, which fills the whole square, must
    // come before the satellites.
    DrawBackground(painter, side);
    DrawSatellites(painter, side);
    update();
}

void CSatlliteViewWnd::DrawBackground(QPainter& painter, int side) const
{
    painter.fillRect(0, 0, side, side, Qt::white);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    const QRect horizon(kMarginPx, kMarginPx, side - 2 * kMarginPx, side - 2 * kMarginPx);
    painter.drawEllipse(horizon);
    // A quarter taken off each side halves the circle: a horizon 280 wide gives 140, whose radius
    // of 70 is where PlotPoint puts elevation 45.
    painter.drawEllipse(horizon.adjusted(horizon.width() / 4, horizon.height() / 4, -horizon.width() / 4,
                                         -horizon.height() / 4));
    const int middle = side / 2;
    painter.drawLine(middle, kMarginPx, middle, side - kMarginPx);
    painter.drawLine(kMarginPx, middle, side - kMarginPx, middle);
    painter.setFont(SatelliteFont());
    // The letters come after the lines, so their white boxes cut a gap in the circle and the
    // cross.
    DrawCentredText(painter, {middle, kMarginPx}, "N", Qt::black, Qt::white);
    DrawCentredText(painter, {middle, side - kMarginPx}, "S", Qt::black, Qt::white);
    DrawCentredText(painter, {kMarginPx, middle}, "W", Qt::black, Qt::white);
    DrawCentredText(painter, {side - kMarginPx, middle}, "E", Qt::black, Qt::white);
}

void CSatlliteViewWnd::DrawSatellites(QPainter& painter, int side) const
{
    painter.setFont(SatelliteFont());
    for (const SSatelliteInfo& satellite : m_slots) {
        // An empty slot has number 0 and gets no disc.
        if (satellite.prn <= 0)
            continue;
        const QPoint at = PlotPoint(side, satellite.elevationDeg, satellite.azimuthDeg);
        DrawSatelliteDisc(painter, at, kDiscPx, satellite.used);
        // The number's box takes the disc's own colour, so it blends into the disc. Where discs
        // overlap, the higher slot covers the lower.
        DrawCentredText(painter, at, QString::number(satellite.prn), satellite.used ? Qt::white : Qt::black,
                        satellite.used ? Qt::black : Qt::white);
    }
}

void CSatlliteViewWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Redraw();
}

void CSatlliteViewWnd::paintEvent(QPaintEvent*)
{
    if (m_plot.isNull())
        return;
    QPainter painter(this);
    // The square is centred along the longer side; the strips beside it are not painted here.
    painter.drawImage(width() / 2 - m_plot.width() / 2, height() / 2 - m_plot.height() / 2, m_plot);
}

void CSatlliteViewWnd::mousePressEvent(QMouseEvent* event)
{
    // The click is announced first, then gets QWidget's normal handling.
    AnnounceClick(this);
    QWidget::mousePressEvent(event);
}

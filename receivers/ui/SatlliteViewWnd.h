#pragma once
// The sky plot: the horizon and the 45-degree circle with a cross marked N,
// S, W and E, and a disc per satellite placed by azimuth and elevation
// (filled black when it is used in the fix). North is up, east right.

#include "AppNotifyReceiver.h"
#include "ReceiverSource.h"

#include <QImage>
#include <QWidget>

#include <array>

class CSatlliteViewWnd : public QWidget, public CAppNotifyReceiver {
public:
    static constexpr int kMarginPx = 10;
    static constexpr int kDiscPx = 28;

    // Where a satellite lies on a plot of side d.
    static QPoint PlotPoint(int side, int elevationDeg, int azimuthDeg);

    CSatlliteViewWnd(SReceiverSource source, QWidget* parent = nullptr);

    // A new fix redraws the plot when a satellite moved, came or went.
    int OnAppNotify(int code, void* data) override;
    const QImage& GetPlot() const { return m_plot; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Redraw();
    void DrawBackground(QPainter& painter, int side) const;
    void DrawSatellites(QPainter& painter, int side) const;

    SReceiverSource m_source;
    std::array<SSatelliteInfo, kSatelliteSlots> m_slots{};
    QImage m_plot;
};

#pragma once
// The satellites' signal strengths as bars, slots 0 to 5 in the left column
// and 6 to 11 in the right, each with a disc that is filled when the
// satellite is used and, on rows taller than 16 pixels, its number.

#include "AppNotifyReceiver.h"
#include "ReceiverSource.h"

#include <QImage>
#include <QWidget>

class CSatlliteSignalWnd : public QWidget, public CAppNotifyReceiver {
public:
    static constexpr int kRows = 6;
    static constexpr int kNumberRowPx = 16;

    CSatlliteSignalWnd(SReceiverSource source, QWidget* parent = nullptr);

    // A new fix redraws the bars.
    int OnAppNotify(int code, void* data) override;
    const QImage& GetBars() const { return m_bars; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Redraw();

    SReceiverSource m_source;
    QImage m_bars;
};

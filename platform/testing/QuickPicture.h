#pragma once
// Whether a Qt Quick widget holds a picture of its scene: what it paints
// from its picture over a marker colour, the marker alone when it holds none.

#include <QColor>
#include <QImage>
#include <QQuickWidget>

inline bool QuickWidgetHoldsAPicture(QQuickWidget& quick)
{
    const QColor marker(1, 2, 3);
    QImage painted(quick.size(), QImage::Format_RGB32);
    painted.fill(marker);
    quick.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = 0; y < painted.height(); y += 7)
        for (int x = 0; x < painted.width(); x += 7)
            if (painted.pixelColor(x, y) != marker)
                return true;
    return false;
}

#pragma once

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstdlib>

// Spins the wheel over the bar (ten notches an event, as a quick spin
// arrives) until its thumb moved by at least the pixels (down or right when
// positive, up or left when negative) or reached its end.
inline void WheelBy(QScrollBar* bar, int pixels)
{
    const int start = bar->value();
    const auto moving = [&] {
        const int end = pixels > 0 ? bar->maximum() : bar->minimum();
        return std::abs(bar->value() - start) < std::abs(pixels) && bar->value() != end;
    };
    for (int spins = 0; spins < 1000 && moving(); ++spins) {
        const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, pixels > 0 ? -1200 : 1200), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
    }
}

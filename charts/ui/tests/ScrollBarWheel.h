#pragma once
// A scroll bar worked as the pilot works it: the wheel spun over it, a part
// of it pressed and held.

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <cstdlib>
#include <utility>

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

// How far the thumb moves for one notch of the wheel down, then one up.
inline std::pair<int, int> NotchMoves(QScrollBar* bar)
{
    const auto notch = [bar](int delta) {
        const int start = bar->value();
        const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        return bar->value() - start;
    };
    const int down = notch(-120);
    return {down, notch(120)};
}

// The middle of a part of the bar (an arrow, a page area, the thumb) as its
// style lays it out now.
inline QPoint BarPart(const QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

// The left button pressed on (or released over) the bar's part, as the
// window system delivers it: a held arrow or page area steps again and
// again until the bar hears the release.
inline void ClickBarPart(QScrollBar* bar, QStyle::SubControl part, QEvent::Type type)
{
    const QPointF at(BarPart(bar, part));
    QMouseEvent event(type, at, bar->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &event);
}

// The parts of a bar that step on for as long as they are held.
struct SSteppingBarPart {
    const char* what;
    QStyle::SubControl part;
};
inline constexpr SSteppingBarPart kSteppingBarParts[] = {
    {"the arrow at the far end", QStyle::SC_ScrollBarAddLine},
    {"the page area past the thumb", QStyle::SC_ScrollBarAddPage},
};

// The bar's values while a part of it is held and a modal dialog opens over
// its window (a keyboard shortcut under the pilot's other hand), the release
// then going to the dialog: before the press, after it, as the dialog
// opened, past the bar's delay before it repeats and a few repeats more,
// and a while after the dialog closed.
struct SHeldBarValues {
    int start = 0;
    int pressed = 0;
    int dialogOpened = 0;
    int underDialog = 0;
    int afterDialog = 0;
};

inline SHeldBarValues HoldBarPartWhileADialogOpens(QScrollBar* bar, QStyle::SubControl part, QWidget* window)
{
    SHeldBarValues values;
    values.start = bar->value();
    ClickBarPart(bar, part, QEvent::MouseButtonPress);
    values.pressed = bar->value();
    {
        QDialog dialog(window);
        dialog.setModal(true);
        dialog.show();
        QApplication::processEvents();
        values.dialogOpened = bar->value();
        QTest::qWait(800);
        values.underDialog = bar->value();
    }
    QTest::qWait(200);
    values.afterDialog = bar->value();
    ClickBarPart(bar, part, QEvent::MouseButtonRelease);
    return values;
}

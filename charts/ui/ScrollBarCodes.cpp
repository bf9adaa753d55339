#include "ScrollBarCodes.h"

#include "MapViewRules.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>

void ConnectScrollCodes(QScrollBar* bar, QObject* context, std::function<void(int code, int thumbPosition)> onScroll)
{
    // The wheel moves the thumb by the bar's single step for every line of a
    // notch: with the step of the arrows it scrolls as far as they do.
    bar->setSingleStep(kScrollLineStep);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, context, [bar, onScroll](int action) {
        int code = -1;
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: code = kScrollLineUp; break;
        case QAbstractSlider::SliderSingleStepAdd: code = kScrollLineDown; break;
        case QAbstractSlider::SliderPageStepSub: code = kScrollPageUp; break;
        case QAbstractSlider::SliderPageStepAdd: code = kScrollPageDown; break;
        case QAbstractSlider::SliderMove: code = kScrollThumbTrack; break;
        case QAbstractSlider::SliderToMinimum: code = kScrollTop; break;
        case QAbstractSlider::SliderToMaximum: code = kScrollBottom; break;
        default: return;
        }
        onScroll(code, bar->sliderPosition());
        // A click on an arrow or the page area, a key or the wheel is a whole
        // step: the scroll ends with it. Only the dragged thumb goes on,
        // until it is let go; the wheel moves the thumb too, but nobody
        // holds it.
        if (code != kScrollThumbTrack || !bar->isSliderDown())
            onScroll(kScrollEnd, bar->sliderPosition());
    });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, context,
                     [bar, onScroll] { onScroll(kScrollThumbPosition, bar->sliderPosition()); });
}

void LetScrollBarGo(QScrollBar* bar)
{
    // Only the bar's own release ends the steps of a held arrow or page
    // area: they would go on to the end of the range. It lets a thumb held
    // by the mouse go too; one held down otherwise is let go here.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &release);
    if (bar->isSliderDown())
        bar->setSliderDown(false);
}

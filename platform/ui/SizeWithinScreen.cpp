#include "SizeWithinScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The share of the screen a window too large for it is shown at.
constexpr double kMostOfScreen = 0.9;

// The least a saved size keeps of a window that places its controls by hand
// and so has no layout to say what it needs: room for a row of buttons.
constexpr QSize kSmallestSavedSize(200, 120);

} // namespace

QSize SizeWithinScreen(const QSize& size, const QRect& available)
{
    if (size.width() <= available.width() && size.height() <= available.height())
        return size;
    return size.boundedTo(available.size() * kMostOfScreen);
}

QSize SavedSizeFor(const QWidget& window, int width, int height)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize()).expandedTo(kSmallestSavedSize);
    return SizeWithinScreen(QSize(width, height).expandedTo(smallest), screen->availableGeometry());
}

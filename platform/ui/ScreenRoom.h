#pragma once
// The room a window has on the screen it opens on: the screen's free area
// less the window's frame and title bar, which that area does not count.

#include <QSize>

class QWidget;

QSize ScreenRoomFor(const QWidget& window);

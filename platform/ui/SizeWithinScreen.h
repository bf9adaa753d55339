#pragma once
// A window size saved on a larger screen, or damaged or edited by hand in the
// preferences file, would put the window's buttons out of reach or leave too
// small a window to show them.

#include <QRect>
#include <QSize>

class QWidget;

// The size as it is when it fits the available area; otherwise most of the
// area, leaving room for the window's frame.
QSize SizeWithinScreen(const QSize& size, const QRect& available);

// The size a window reopens at from the width and height its preferences
// hold: no smaller than the window needs to show its controls, and within the
// free area of the screen it opens on.
QSize SavedSizeFor(const QWidget& window, int width, int height);

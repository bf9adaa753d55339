#pragma once
// A window size saved on a larger screen, or edited by hand, would put the
// window's buttons out of reach.

#include <QRect>
#include <QSize>

// The size as it is when it fits the available area; otherwise most of the
// area, leaving room for the window's frame.
QSize SizeWithinScreen(const QSize& size, const QRect& available);

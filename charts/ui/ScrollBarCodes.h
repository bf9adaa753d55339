#pragma once
// A scroll bar's user actions as the window system's scroll codes
// (MapViewRules.h): each step, page or thumb move of the bar calls the
// handler with its code and the thumb's position. A step or page is
// followed by the end code at once, a thumb move by the thumb-position code
// when the thumb is let go. A notch of the wheel over the bar steps as the
// arrows do, once for each line the system scrolls a notch.

#include <functional>

class QObject;
class QScrollBar;

void ConnectScrollCodes(QScrollBar* bar, QObject* context, std::function<void(int code, int thumbPosition)> onScroll);

// The bar's button was held when its release went elsewhere (a modal window
// took the mouse, the bar hidden): a held arrow or page area stops stepping,
// and a held thumb is let go, its move ending where it got to.
void LetScrollBarGo(QScrollBar* bar);

#pragma once
// A dialog laid inside another window, as one of its panes or pages, leaves
// Escape to that window: hiding itself would leave a hole in the window that
// nothing on screen brings back.

class QKeyEvent;
class QWidget;

// True (and the key passed on to the parent) when the dialog lies inside
// another window and the key is Escape; the dialog then handles it no further.
bool LeaveEscapeToTheWindow(const QWidget& dialog, QKeyEvent& event);

#pragma once
// Hover tips of the program's own windows. A tip stands on the screen, not
// in its window: when the window moves under a resting pointer (a layout
// change, a window placed by the program or the window manager) the tip
// goes, rather than stay beside something it no longer names.

class QPoint;
class QString;
class QWidget;

// Shows text as the owner's hover tip at the screen position.
void ShowScreenTip(QWidget* owner, const QPoint& screenPos, const QString& text);

#pragma once
// Where a resizable weather dialog opens: at the size it was last closed
// at (when one was saved), centred on its parent.

#include <QRect>

class QWidget;

// saved: the rectangle kept in the preferences, null when none was saved.
void PlaceDialog(QWidget& dialog, const QRect& saved);

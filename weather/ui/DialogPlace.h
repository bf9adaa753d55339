#pragma once
// Where a resizable weather dialog opens: at the size it was last closed
// at (when one was saved, as far as the screen holds it), centred on its
// parent.

#include <QSize>

class QWidget;

// saved: the width and height kept in the preferences, invalid when none was
// saved.
void PlaceDialog(QWidget& dialog, const QSize& saved);

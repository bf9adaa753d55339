#pragma once
// What the Updater's views share: their font, their background, and a
// drawing helper for their labels.

#include <QColor>
#include <QFont>

class QPainter;
class QWidget;

// Arial, 16 pixels, normal weight.
QFont UpdaterViewFont();
inline QColor UpdaterBackground() { return QColor(192, 192, 192); }
// Fills the view with the background and readies the painter for labels.
void BeginUpdaterPaint(QPainter& painter, QWidget* view);

#pragma once
// What the satellite windows share: the 12-point face of their texts and a
// satellite's disc with its number.

#include <QFont>

class QPainter;
class QPoint;
class QWidget;

QFont SatelliteFont(int points = 12);
// A disc of the diameter centred on the point, filled black for a used
// satellite (white number) or white in a black ring (black number).
void DrawSatelliteDisc(QPainter& painter, const QPoint& centre, int diameter, bool used);
// The text on a box of its own size in the background colour, centred on
// the point.
void DrawCentredText(QPainter& painter, const QPoint& centre, const QString& text, const QColor& ink,
                     const QColor& background);
// Tells the application the window was clicked; the in-flight pages act on it.
void AnnounceClick(QWidget* window);

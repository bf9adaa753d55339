/*
 * Painting helpers shared by the satellite windows, and the report of a click to the application.
 * The two drawing functions leave the painter's pen changed, and the disc its brush too, so a
 * caller sets its own before drawing more.
 */
#include "SatelliteDrawing.h"

#include "IApplication.h"
#include "NotifyCodes.h"

#include <QPainter>

QFont SatelliteFont(int points)
{
    QFont font("Arial");
    font.setPointSize(points);
    return font;
}

void DrawSatelliteDisc(QPainter& painter, const QPoint& centre, int diameter, bool used)
{
    painter.setPen(Qt::black);
    painter.setBrush(used ? Qt::black : Qt::white);
    painter.drawEllipse(centre, diameter / 2, diameter / 2);
}

void DrawCentredText(QPainter& painter, const QPoint& centre, const QString& text, const QColor& ink,
                     const QColor& background)
{
    // The box is measured in the painter's current font, so the caller must set the font first.
    const QSize size = painter.fontMetrics().size(Qt::TextSingleLine, text);
    const QRect box(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
    painter.fillRect(box, background);
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignCenter, text);
}

void AnnounceClick(QWidget* window)
{
    // Without an application object the click is simply not reported.
    if (IApplication* app = AfxGetApp())
        app->Notify(NOTIFY_WINDOW_CLICKED, window);
}

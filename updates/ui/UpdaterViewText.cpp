/*
 * The font is sized in pixels, so labels keep their size at any DPI, and the fill covers earlier
 * drawing.
 */
#include "UpdaterViewText.h"

#include <QPainter>
#include <QWidget>

QFont UpdaterViewFont()
{
    QFont font("Arial");
    font.setPixelSize(16);
    font.setWeight(QFont::Normal);
    return font;
}

void BeginUpdaterPaint(QPainter& painter, QWidget* view)
{
    painter.fillRect(view->rect(), UpdaterBackground());
    painter.setFont(UpdaterViewFont());
    painter.setPen(Qt::black);
}

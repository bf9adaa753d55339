#include "GPSInfoStatic.h"

#include "SatelliteDrawing.h"

#include <QPainter>

CGPSInfoStatic::CGPSInfoStatic(const QString& text, QWidget* parent) : QWidget(parent), m_text(text)
{
}

void CGPSInfoStatic::SetText(const QString& text)
{
    m_text = text;
    update();
}

void CGPSInfoStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setFont(SatelliteFont());
    painter.setPen(Qt::black);
    const int textWidth = painter.fontMetrics().horizontalAdvance(m_text);
    const int x = textWidth < width() ? width() / 2 - textWidth / 2 : 2;
    painter.drawText(QPoint(x, 2 + painter.fontMetrics().ascent()), m_text);
}

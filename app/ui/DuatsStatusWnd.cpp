/*
 * Keeps two lines of text and draws each centred in its own half of the window; setting one stores
 * it and asks for a repaint.
 */
#include "DuatsStatusWnd.h"

#include "QtText.h"

#include <QPainter>

void CDuatsStatusWnd::SetStatusText(const std::string& text)
{
    m_strStatus = text;
    update();
}

void CDuatsStatusWnd::SetProgressText(const std::string& text)
{
    m_strProgress = text;
    update();
}

void CDuatsStatusWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect top(0, 0, width(), height() / 2);
    // The bottom half takes the odd pixel: a height of 51 splits into 25 and 26.
    const QRect bottom(0, height() / 2, width(), height() - height() / 2);
    painter.drawText(top, Qt::AlignCenter, ToQString(m_strStatus));
    painter.drawText(bottom, Qt::AlignCenter, ToQString(m_strProgress));
}

#include "ButtonRepeatEx.h"

#include "GDImage.h"
#include "GDImageQt.h"
#include "RendererGlobals.h"

#include <QMouseEvent>
#include <QPainter>

CButtonRepeatEx::CButtonRepeatEx(QWidget* parent, int id, const std::string& picture,
                                 std::function<void(int id)> onCommand)
    : QWidget(parent), m_id(id), m_picture(picture), m_onCommand(std::move(onCommand))
{
    setObjectName(QString::fromStdString(picture));
}

void CButtonRepeatEx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), IsHeld() ? QColor(64, 64, 64) : QColor(96, 96, 96));
    if (const CGDImage* picture = FindIconImage(m_picture))
        painter.drawImage(rect(), GDImageToQImage(*picture));
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CButtonRepeatEx::mousePressEvent(QMouseEvent*)
{
    m_timer.start(kRepeatMs, this);
    update();
}

void CButtonRepeatEx::mouseReleaseEvent(QMouseEvent* event)
{
    m_timer.stop();
    update();
    if (rect().contains(event->position().toPoint()) && m_onCommand)
        m_onCommand(m_id);
}

void CButtonRepeatEx::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timer.timerId() && m_onCommand)
        m_onCommand(m_id);
}

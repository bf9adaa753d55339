#include "HitsWnd.h"

#include "IApplication.h"
#include "InflightCodes.h"
#include "NotifyCodes.h"

#include <QPainter>

CHitsWnd::CHitsWnd(CHitsPrefs* settings, QWidget* parent) : QWidget(parent), m_pSettings(settings)
{
    setObjectName("HITSWnd");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CHitsWnd::OnAppNotify(int code, void*)
{
    if (code == NOTIFY_GPS_POSITION)
        update();
}

void CHitsWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(40, 60, 90));
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, "3-D view");
}

void CHitsWnd::mousePressEvent(QMouseEvent* event)
{
    if (IApplication* app = AfxGetApp())
        app->Notify(inflight::kWindowPressed, static_cast<QWidget*>(this));
    QWidget::mousePressEvent(event);
}

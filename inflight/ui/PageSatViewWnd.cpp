#include "PageSatViewWnd.h"

#include "DetermineActiveWindow.h"
#include "InflightCodes.h"
#include "RendererGlobals.h"
#include "SatlliteViewWnd.h"

#include <QPainter>

CPageSatViewWnd::CPageSatViewWnd(QWidget* parent)
    : CTileDialog(parent), m_pSkyPlot(new CSatlliteViewWnd(ReceiverSourceOf(g_pMovingMapCtrl), this))
{
    m_pSkyPlot->setObjectName("SatViewWnd");
    m_pSkyPlot->show();
}

void CPageSatViewWnd::OnAppNotify(int code, void* data)
{
    if (code == inflight::kActiveWindowProbe) {
        auto* probe = static_cast<CDetermineActiveWindow*>(data);
        probe->Answer(static_cast<QWidget*>(this));
        probe->Answer(static_cast<QWidget*>(m_pSkyPlot));
    }
    m_pSkyPlot->OnAppNotify(code, data);
}

void CPageSatViewWnd::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(192, 192, 192));
}

void CPageSatViewWnd::resizeEvent(QResizeEvent*)
{
    m_pSkyPlot->setGeometry(rect());
}

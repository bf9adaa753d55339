/*
 * Fills a page with one sky plot, built by the function handed to CSingleWindowPage and reached
 * through GetSkyPlot. A window probe is answered for both the page and the plot, and every code
 * then goes on to the base class.
 */
#include "PageSatViewWnd.h"

#include "DetermineActiveWindow.h"
#include "InflightCodes.h"
#include "RendererGlobals.h"

#include <QPainter>

CPageSatViewWnd::CPageSatViewWnd(QWidget* parent)
    : CSingleWindowPage(parent, [](QWidget* page) {
          auto* skyPlot = new CSatlliteViewWnd(ReceiverSourceOf(g_pMovingMapCtrl), page);
          skyPlot->setObjectName("SatViewWnd");
          return skyPlot;
      })
{
}

void CPageSatViewWnd::OnAppNotify(int code, void* data)
{
    if (code == inflight::kActiveWindowProbe) {
        auto* probe = static_cast<CDetermineActiveWindow*>(data);
        probe->Answer(static_cast<QWidget*>(this));
        probe->Answer(static_cast<QWidget*>(GetSkyPlot()));
    }
    CSingleWindowPage::OnAppNotify(code, data);
}

void CPageSatViewWnd::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(192, 192, 192));
}

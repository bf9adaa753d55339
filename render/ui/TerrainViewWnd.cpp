#include "TerrainViewWnd.h"

#include "BuildHeap.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "HITSTerrain.h"

#include <QHideEvent>
#include <QPainter>

CTerrainViewWnd::CTerrainViewWnd(CHitsPrefs* settings, const STerrainSources& sources, QWidget* parent)
    : QWidget(parent), m_pSettings(settings), m_sources(sources)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CTerrainViewWnd::~CTerrainViewWnd() = default;

void CTerrainViewWnd::OnAppNotify(int code, void* data)
{
    if (!m_pView)
        return;
    m_pView->OnAppNotify(code, data);
    update();
}

void CTerrainViewWnd::paintEvent(QPaintEvent*)
{
    if (!m_pView)
        m_pView = std::make_unique<CHITSTerrain>(m_pSettings, m_sources);
    QPainter painter(this);
    const std::unique_ptr<CGDImage> frame = m_pView->Render(width(), height());
    if (frame)
        PaintGDImage(painter, QPoint(0, 0), *frame);
    else
        painter.fillRect(rect(), Qt::black);
}

void CTerrainViewWnd::resizeEvent(QResizeEvent*)
{
    m_pView.reset();
}

void CTerrainViewWnd::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A minimised window comes back as it was left.
    if (event->spontaneous())
        return;
    // Out of sight the view would keep its context, its target and its
    // patch's pictures and textures, some 40 MB over a cockpit page, for a
    // page the pilot may not open again. The settings keep the eye; the
    // first paint after the window is shown again builds a new view there.
    m_pView.reset();
    GiveBackFreeMemory();
}

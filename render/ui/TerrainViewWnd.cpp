#include "TerrainViewWnd.h"

#include "GDImage.h"
#include "GDImageQt.h"
#include "HITSTerrain.h"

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
        painter.drawImage(0, 0, GDImageToQImage(*frame));
    else
        painter.fillRect(rect(), Qt::black);
}

void CTerrainViewWnd::resizeEvent(QResizeEvent*)
{
    m_pView.reset();
}

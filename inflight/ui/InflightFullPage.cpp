/*
 * Clears the page to white and lets the derived class draw over it while a waypoint is set.
 */
#include "InflightFullPage.h"

#include "FontObject.h"

#include <QPainter>

namespace {

constexpr int kWeightNormal = 400;

}  // namespace

CInflightFullPage::CInflightFullPage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CInflightFullPage::SetWaypoint(const CWaypoint* point)
{
    // Only the pointer is kept, so the owner must replace it before the waypoint is used again
    // after its end.
    m_pWaypoint = point;
    update();
}

void CInflightFullPage::DrawText(QPainter& painter, int x, int y, int height, const std::string& text)
{
    // The height is the character cell's, ascent and descent together.
    const CFontObject font(height, kWeightNormal, "Arial", 0, 0, 0);
    painter.setFont(*font.GetFont());
    painter.setPen(Qt::black);
    const QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    // The 10000 pixel width leaves long text unwrapped, and the doubled height leaves room below
    // the character cell.
    painter.drawText(QRect(x, y, 10000, height * 2), Qt::AlignLeft | Qt::AlignTop, shown);
}

void CInflightFullPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_pWaypoint)
        PaintWaypoint(painter, *m_pWaypoint);
}

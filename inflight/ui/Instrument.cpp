/*
 * Gives the instruments their drawing surface and paint cycle. A resize makes a new back picture
 * and derives the text sizes before OnResized runs, and a paint calls Draw and then copies the
 * picture to the widget. Nothing is painted before the first usable resize, since the picture is
 * null until then.
 */
#include "Instrument.h"

#include "GDImageQt.h"
#include "RendererGlobals.h"

#include <QPainter>
#include <QResizeEvent>

CInstrument::CInstrument(QWidget* parent) : CTileDialog(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CInstrument::~CInstrument() = default;

CMovingMapCtrl* CInstrument::Gps()
{
    return g_pMovingMapCtrl;
}

void CInstrument::SetFixFlag(bool valid)
{
    if (m_fixFlag == (valid ? 1 : 0))
        return;
    m_fixFlag = valid ? 1 : 0;
    update();
}

void CInstrument::DrawShadowText(int x, int y, const std::string& text, int size, int face)
{
    if (!m_back)
        return;
    const bool bold = face == 1;
    const SImageSize extent = m_back->GetTextExtent(text, size, bold);
    const int left = x - extent.cx / 2;
    const int top = y - extent.cy / 2;
    // The black copies go down first, so the white text lands on top of them.
    for (const SImagePoint shadow : {SImagePoint{2, 0}, SImagePoint{1, 0}, SImagePoint{1, 1}})
        m_back->DrawText(text, {left + shadow.x, top + shadow.y}, 0x000000, size, bold, -1);
    m_back->DrawText(text, {left, top}, 0xFFFFFF, size, bold, -1);
}

void CInstrument::DrawFailureCross(CGDImage& image)
{
    image.SetThickness(5);
    image.DrawLine(0, 0, image.GetWidth(), image.GetHeight(), kFailure);
    image.DrawLine(image.GetWidth(), 0, 0, image.GetHeight(), kFailure);
    image.SetThickness(1);
}

void CInstrument::paintEvent(QPaintEvent*)
{
    if (!m_back)
        return;
    Draw();
    QPainter painter(this);
    PaintGDImage(painter, QPoint(0, 0), *m_back, -1);
}

void CInstrument::resizeEvent(QResizeEvent* event)
{
    const int width = event->size().width();
    const int height = event->size().height();
    if (width < 1 || height < 1)
        return;
    m_back = std::make_unique<CGDImage>(width, height);
    // Integer steps: a height of 240 gives a text unit of 20 and a margin of 26 / 3 = 8.
    m_textUnit = height / 12;
    m_margin = (height / 9) / 3;
    OnResized(width, height);
}

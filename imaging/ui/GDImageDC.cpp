// CGDImage on device contexts: a memory context over a copy of the pixels,
// and drawing into windows, pages and bitmaps.

#include "GDImage.h"

#include "DC.h"
#include "GDImageQt.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

CDC* CGDImage::GetDC()
{
    if (!m_pImage)
        return nullptr;
    // A second call hands out the open context rather than pulling it from
    // under its holder.
    if (m_pMemoryDC)
        return m_pMemoryDC.get();
    m_pMemoryDC = std::make_shared<CDC>(GDImageToQImage(*this, -1));
    return m_pMemoryDC.get();
}

void CGDImage::ReleaseDC()
{
    if (!m_pMemoryDC)
        return;
    const QImage bitmap = m_pMemoryDC->ReleaseBitmap().convertToFormat(QImage::Format_RGB32);
    m_pMemoryDC.reset();
    Create(bitmap.width(), bitmap.height());
    for (int y = 0; y < GetHeight(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
        for (int x = 0; x < GetWidth(); ++x)
            SetPixel(x, y, static_cast<int>(row[x] & 0xFFFFFF));
    }
    if (m_nTransparentColor != -1)
        SetTransparentColor(m_nTransparentColor);
}

void CGDImage::Draw(CDC& dc, int x, int y) const
{
    DrawBlended(dc, x, y, 100);
}

void CGDImage::DrawBlended(CDC& dc, int x, int y, int percent) const
{
    if (!m_pImage)
        return;
    QPainter& painter = dc.GetPainter();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(std::clamp(percent, 0, 100) / 100.0);
    PaintGDImage(painter, QPoint(x, y), *this, m_nTransparentColor);
    painter.restore();
}

int CGDImage::GetScreenColorDepth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

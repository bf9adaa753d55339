/*
 * Draws through a borrowed painter, or through its own painter on a bitmap it owns.
 */
#include "DC.h"

CDC::CDC(QPainter& painter) : m_pPainter(&painter) {}

CDC::CDC(QImage bitmap)
    : m_pBitmap(std::make_unique<QImage>(std::move(bitmap))),
      m_pOwnPainter(std::make_unique<QPainter>(m_pBitmap.get())),
      m_pPainter(m_pOwnPainter.get())
{
}

CDC::~CDC() = default;

QImage CDC::ReleaseBitmap()
{
    if (!m_pBitmap)
        return {};
    // The painter must let go of the bitmap before it is moved out.
    m_pOwnPainter->end();
    return std::move(*m_pBitmap);
}

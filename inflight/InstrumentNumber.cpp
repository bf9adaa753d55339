/*
 * Redraws one kept image from scratch at each call: black ground, border, then the number centred
 * across and 3 pixels from the top. The pointer handed out is to that same image, so a later call
 * changes what an earlier caller holds.
 */
#include "InstrumentNumber.h"

#include "ValueText.h"

CInstrumentNumber::CInstrumentNumber(int width, int height, int fontSize)
    : m_fontSize(fontSize), m_image(width, height)
{
}

CGDImage* CInstrumentNumber::DrawNumber(int value)
{
    const int w = m_image.GetWidth();
    const int h = m_image.GetHeight();
    constexpr int kBorder = 0x404040;
    m_image.FillAll(0x000000);
    m_image.SetThickness(6);
    m_image.DrawLine(0, 0, w, 0, kBorder);
    m_image.DrawLine(w - 1, 0, w - 1, h, kBorder);
    m_image.DrawLine(0, h - 1, w, h - 1, kBorder);
    m_image.DrawLine(0, 0, 0, h, kBorder);
    const std::string text = ValueText("%d", value);
    const SImageSize size = m_image.GetTextExtent(text, m_fontSize, false);
    m_image.DrawText(text, {w / 2 - size.cx / 2, 3}, 0xFFFF00, m_fontSize, false, -1);
    return &m_image;
}

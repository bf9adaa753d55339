#include "GDTextItem.h"

CGDTextItem::CGDTextItem(const std::string& text, const std::string& fontPath, SImageSize size, int pointSize)
    : m_strText(text), m_strFontPath(fontPath), m_size(size), m_nPointSize(pointSize), m_image(size.cx, size.cy + 1)
{
    m_image.FillAll(0);
    m_image.SetTransparentColor(0);
    m_image.RenderString(text, fontPath, pointSize, 0xFFFFFF, 0, size.cy - 1);
}

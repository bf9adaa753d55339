#include "DrawTextItem.h"

#include "GDImage.h"
#include "OGLImage.h"

namespace {

// The fill of work pictures, transparent wherever they are pasted.
constexpr int kKeyColor = 0xFAFAFF;
// The grey behind rotated label text.
constexpr int kRotatedBackground = 0x8C8C8C;

} // namespace

CDrawTextItem::CDrawTextItem(bool fixed, const std::string& text, POINT anchor, int priority, int secondKey,
                             int fontSize, int color)
    : m_text(text), m_priority(priority), m_secondKey(secondKey), m_fontSize(fontSize), m_anchor(anchor),
      m_position(anchor), m_color(color), m_fixed(fixed)
{
}

CDrawTextItem::~CDrawTextItem() = default;

void CDrawTextItem::SetSearch(int maximumRadius, int startRadius)
{
    m_maximumRadius = maximumRadius;
    m_radius = startRadius;
}

void CDrawTextItem::SetPicture(std::unique_ptr<CGDImage> picture)
{
    m_pPicture = std::move(picture);
}

RECT CDrawTextItem::GetRect() const
{
    return {m_position.x, m_position.y, m_position.x + m_size.cx, m_position.y + m_size.cy};
}

void CDrawTextItem::Measure(CGDImage& mask)
{
    if (m_pPicture && !m_rotated) {
        m_size = {m_pPicture->GetWidth(), m_pPicture->GetHeight()};
        return;
    }
    const SImageSize extent = mask.GetCachedTextExtent(m_text, m_fontSize, true);
    m_size = {extent.cx, extent.cy};
    if (!m_rotated)
        return;

    auto picture = std::make_unique<CGDImage>(extent.cx + 4, extent.cy + 2);
    picture->SetTransparentColor(kKeyColor);
    picture->FillAll(kRotatedBackground);
    picture->DrawCachedText(m_text, {2, 1}, m_color, m_fontSize, true, extent);
    picture->RotateByAngle(static_cast<int>(m_angleDeg * 100), false, kKeyColor);
    m_size = {picture->GetWidth(), picture->GetHeight()};
    m_pPicture = std::move(picture);
    NextCandidate();
}

void CDrawTextItem::NextCandidate()
{
    if (m_fixed) {
        m_position = {m_anchor.x - m_size.cx / 2, m_anchor.y - m_size.cy / 2};
        return;
    }
    // Leftwards along rows m_step apart, each from the square's right edge to
    // the label's width (plus a margin) left of it, rows going down; below
    // the square the square grows and the walk starts at its top-right corner.
    m_position.x -= m_step;
    if (m_position.x < m_anchor.x - m_radius - m_size.cx - 2 * m_step) {
        m_position.x = m_anchor.x + m_radius;
        m_position.y += m_step;
        if (m_position.y > m_anchor.y + m_radius + m_size.cy) {
            m_radius += m_step;
            m_position = {m_anchor.x + m_radius, m_anchor.y - m_radius};
        }
    }
}

bool CDrawTextItem::TryNextPosition()
{
    if (m_fixed)
        return false;
    ++m_tries;
    if (m_maximumRadius < m_radius)
        return false;
    NextCandidate();
    return true;
}

const COGLImage& CDrawTextItem::GetGLImage()
{
    if (!m_pGLImage) {
        // The key 0xFAFAFF in the texture's byte order.
        constexpr int kTextureKey = 0xFFFAFA;
        m_pGLImage = std::make_unique<COGLImage>(*m_pPicture, true, 100);
        m_pGLImage->ResizeToPowerOfTwo(false);
        m_pGLImage->MakeColorTransparent(kTextureKey);
    }
    return *m_pGLImage;
}

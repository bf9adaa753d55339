#include "ButtonLooks.h"

#include "GDImage.h"
#include "InflightButton.h"

#include <algorithm>

namespace {

constexpr int kTextureHeight = 256;
constexpr int kBackground = 0x636688;   // the cockpit's (99, 102, 136)

bool IsWide(const std::string& picture)
{
    return picture.find("wide") != std::string::npos;
}

// A rounded key face shaded from light at the top to dark at the bottom.
std::unique_ptr<CGDImage> Face(int width, int height, int top, int bottom)
{
    auto face = std::make_unique<CGDImage>(width, height);
    face->FillAll(kBackground);
    const int inset = height / 32;
    for (int y = inset; y < height - inset; ++y) {
        const double t = static_cast<double>(y) / height;
        const auto mix = [t](int a, int b, int shift) {
            const int ca = (a >> shift) & 0xFF;
            const int cb = (b >> shift) & 0xFF;
            return static_cast<int>(ca + (cb - ca) * t) << shift;
        };
        const int colour = mix(top, bottom, 16) | mix(top, bottom, 8) | mix(top, bottom, 0);
        face->DrawLine(inset, y, width - inset - 1, y, colour);
    }
    return face;
}

void Emboss(CGDImage& face, const std::string& text, int x, int y, int size, int colour)
{
    face.DrawText(text, {x, y - 1}, 0x000000, size, true, -1);
    face.DrawText(text, {x + 2, y}, 0x404040, size, true, -1);
    face.DrawText(text, {x + 1, y}, 0x404040, size, true, -1);
    face.DrawText(text, {x, y}, colour, size, true, -1);
}

std::unique_ptr<CGDImage> Render(const CInflightButton& button, int top, int bottom)
{
    const int width = IsWide(button.m_strImage) ? 2 * kTextureHeight : kTextureHeight;
    auto face = Face(width, kTextureHeight, top, bottom);
    if (button.m_strLine1.empty())
        return face;
    const int cx = width / 2;
    const int cy = kTextureHeight / 2;
    const int colour = static_cast<int>(button.m_colour);
    const SImageSize first = face->GetTextExtent(button.m_strLine1, button.m_size1, true);
    if (button.m_strLine2.empty()) {
        Emboss(*face, button.m_strLine1, cx - first.cx / 2, cy - first.cy / 2, button.m_size1, colour);
    } else {
        Emboss(*face, button.m_strLine1, cx - first.cx / 2, cy - first.cy - 5, button.m_size1, colour);
        const SImageSize second = face->GetTextExtent(button.m_strLine2, button.m_size2, true);
        Emboss(*face, button.m_strLine2, cx - second.cx / 2, cy + 6, button.m_size2, colour);
    }
    return face;
}

std::unique_ptr<CGDImage> Copy(const CGDImage& look)
{
    auto copy = std::make_unique<CGDImage>();
    copy->CopyFrom(look);
    return copy;
}

// The colour bits flipped, the alpha kept.
std::unique_ptr<CGDImage> Inverted(const CGDImage& look)
{
    auto copy = Copy(look);
    for (int y = 0; y < copy->GetHeight(); ++y) {
        for (int x = 0; x < copy->GetWidth(); ++x)
            copy->SetPixel(x, y, copy->GetPixel(x, y) ^ 0xFFFFFF);
    }
    return copy;
}

std::unique_ptr<CGDImage> Faded(const CGDImage& look)
{
    auto copy = Copy(look);
    copy->BlendWithColor(50, kBackground);
    return copy;
}

}  // namespace

CButtonLooks::CButtonLooks() = default;
CButtonLooks::~CButtonLooks() = default;

void CButtonLooks::Prepare(const CInflightButton& button)
{
    m_normal = Render(button, 0x7C84B8, 0x262A4A);
    m_pressed = Inverted(*m_normal);
    m_disabled = Faded(*m_normal);
    if (button.m_highlightable) {
        m_highlighted = Render(button, 0x5CC45C, 0x185018);
        m_highlightedPressed = Inverted(*m_highlighted);
    } else {
        m_highlighted.reset();
        m_highlightedPressed.reset();
    }
}

CGDImage* CButtonLooks::Choose(const CInflightButton& button) const
{
    if (button.m_highlighted && m_highlighted)
        return button.m_pressed ? m_highlightedPressed.get() : m_highlighted.get();
    if (button.m_pressed)
        return m_pressed.get();
    return button.m_enabled ? m_normal.get() : m_disabled.get();
}

/*
 * Draws the pictures of a touch button and keeps one per state. Choose picks the state from the
 * button's flags and drops the kept pictures when the size differs from the last one; Made then
 * fills the missing slot. The normal and highlighted faces are rendered from the caption, and the
 * pressed and disabled ones are changed copies of those. A new caption leaves the size as it was,
 * so the owner has to call Forget after one. CaptionSizeFitting scales and rounds as the renderer
 * does, so its measurements match what is drawn.
 */
#include "ButtonLooks.h"

#include "GDImage.h"
#include "InflightButton.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTextureHeight = 256;
constexpr int kCockpitBackground = 0x636688;   // the cockpit's (99, 102, 136)

bool IsWide(const std::string& picture)
{
    return picture.find("wide") != std::string::npos;
}

// The picture a key face is designed on: twice as wide for wide keys.
SImageSize DesignSize(const std::string& picture)
{
    return {IsWide(picture) ? 2 * kTextureHeight : kTextureHeight, kTextureHeight};
}

// A rounded key face shaded from light at the top to dark at the bottom; its
// rim is the design's, stretched with the face.
std::unique_ptr<CGDImage> Face(SImageSize size, SImageSize design, int top, int bottom)
{
    auto face = std::make_unique<CGDImage>(size.cx, size.cy);
    face->FillAll(kCockpitBackground);
    // The rim is 8 design pixels, scaled on each axis by itself. A 128 by 64 key of the square
    // design gets 128 * 8 / 256 = 4 pixels left and right, and 64 * 8 / 256 = 2 at top and bottom.
    const int rim = kTextureHeight / 32;
    const int insetX = size.cx * rim / design.cx;
    const int insetY = size.cy * rim / design.cy;
    for (int y = insetY; y < size.cy - insetY; ++y) {
        const double t = static_cast<double>(y) / size.cy;
        // Each colour channel is mixed alone and shifted back, so no channel spills into its
        // neighbour. Halfway down, a red of 124 going to 38 gives 81.
        const auto mix = [t](int a, int b, int shift) {
            const int ca = (a >> shift) & 0xFF;
            const int cb = (b >> shift) & 0xFF;
            return static_cast<int>(ca + (cb - ca) * t) << shift;
        };
        const int colour = mix(top, bottom, 16) | mix(top, bottom, 8) | mix(top, bottom, 0);
        face->DrawLine(insetX, y, size.cx - insetX - 1, y, colour);
    }
    return face;
}

// The black and grey copies make the relief, and the caption itself has to come last to lie over
// them. The offsets are whole pixels at every key size.
void Emboss(CGDImage& face, const std::string& text, int x, int y, int size, int colour)
{
    face.DrawText(text, {x, y - 1}, 0x000000, size, true, -1);
    face.DrawText(text, {x + 2, y}, 0x404040, size, true, -1);
    face.DrawText(text, {x + 1, y}, 0x404040, size, true, -1);
    face.DrawText(text, {x, y}, colour, size, true, -1);
}

// A caption size of the design drawn on a face of the given size.
double CaptionScale(SImageSize size, SImageSize design)
{
    // The smaller ratio wins, so the text cannot outgrow the tighter side. A 128 by 64 key of the
    // square design gives min(0.5, 0.25) = 0.25, and a caption of size 40 is drawn at 10.
    return std::min(static_cast<double>(size.cx) / design.cx, static_cast<double>(size.cy) / design.cy);
}

// The face is stretched to the key, but the caption keeps its shape: it
// grows or shrinks as the face does along its shorter stretch, so a long low
// tab or a tall narrow key reads like a square one.
std::unique_ptr<CGDImage> Render(const CInflightButton& button, SImageSize size, int top, int bottom)
{
    const SImageSize design = DesignSize(button.m_strImage);
    auto face = Face(size, design, top, bottom);
    if (button.m_strLine1.empty())
        return face;
    const double scale = CaptionScale(size, design);
    const auto scaled = [scale](int value) { return static_cast<int>(std::lround(value * scale)); };
    // At least 1, so that a very small key does not ask for text of size zero.
    const int size1 = std::max(1, scaled(button.m_size1));
    const int cx = size.cx / 2;
    const int cy = size.cy / 2;
    const int colour = static_cast<int>(button.m_colour);
    const SImageSize first = face->GetTextExtent(button.m_strLine1, size1, true);
    if (button.m_strLine2.empty()) {
        Emboss(*face, button.m_strLine1, cx - first.cx / 2, cy - first.cy / 2, size1, colour);
    } else {
        // The first line ends 5 design pixels above the middle and the second starts 6 below it,
        // which leaves a gap of 11 before scaling. The second size is read only in this branch.
        Emboss(*face, button.m_strLine1, cx - first.cx / 2, cy - first.cy - scaled(5), size1, colour);
        const int size2 = std::max(1, scaled(button.m_size2));
        const SImageSize second = face->GetTextExtent(button.m_strLine2, size2, true);
        Emboss(*face, button.m_strLine2, cx - second.cx / 2, cy + scaled(6), size2, colour);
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
    copy->Invert();
    return copy;
}

std::unique_ptr<CGDImage> Faded(const CGDImage& look)
{
    auto copy = Copy(look);
    copy->BlendWithColor(50, kCockpitBackground);
    return copy;
}

}  // namespace

CButtonLooks::CButtonLooks() = default;
CButtonLooks::~CButtonLooks() = default;

// Frees the pictures, so a pointer got from Choose must not be used after this. The size stays,
// and the next Choose makes what it needs.
void CButtonLooks::Forget()
{
    for (auto& look : m_looks)
        look.reset();
}

// Returns the kept picture or makes it at m_size, which Choose must have set before. A derived
// look first asks for its base through the same method, so showing kPressed also leaves kNormal
// made for later. The reference to the slot stays good during that inner call because the array
// never moves its elements.
CGDImage& CButtonLooks::Made(Look look, const CInflightButton& button)
{
    std::unique_ptr<CGDImage>& made = m_looks[look];
    if (made)
        return *made;
    switch (look) {
    case kPressed:
        made = Inverted(Made(kNormal, button));
        break;
    case kDisabled:
        made = Faded(Made(kNormal, button));
        break;
    case kHighlighted:
        made = Render(button, m_size, 0x5CC45C, 0x185018);
        break;
    case kHighlightedPressed:
        made = Inverted(Made(kHighlighted, button));
        break;
    default:
        made = Render(button, m_size, 0x7C84B8, 0x262A4A);
        break;
    }
    return *made;
}

// A highlight counts first, then a press, and only then whether the button is enabled. The picture
// returned stays owned by this object and lasts until Forget or a change of size.
CGDImage* CButtonLooks::Choose(const CInflightButton& button)
{
    const SCockpitRect& rect = button.m_rect;
    const SImageSize size =
        rect.Width() > 0 && rect.Height() > 0 ? SImageSize{rect.Width(), rect.Height()} : DesignSize(button.m_strImage);
    // The old pictures must go and the new size be stored before Made runs, as Made does not check
    // what size a kept picture has.
    if (size != m_size) {
        Forget();
        m_size = size;
    }
    if (button.m_highlighted && button.m_highlightable)
        return &Made(button.m_pressed ? kHighlightedPressed : kHighlighted, button);
    if (button.m_pressed)
        return &Made(kPressed, button);
    return &Made(button.m_enabled ? kNormal : kDisabled, button);
}

// Steps down one design size at a time and stops at the first that fits. `smallest` is returned
// without being measured, so a caption may still be too wide at that size. With no lines at all
// the answer is `largest`.
int CaptionSizeFitting(const std::string& picture, SImageSize size, const std::vector<std::string>& lines,
                       int largest, int smallest)
{
    // The room for both sides together, in drawn pixels: a centred line keeps about 3 on each
    // side.
    constexpr int kSideRoomPx = 6;
    const double scale = CaptionScale(size, DesignSize(picture));
    // Serves only to measure text; nothing is drawn on it.
    CGDImage measure(1, 1);
    const auto fits = [&](int designSize) {
        const int drawn = std::max(1, static_cast<int>(std::lround(designSize * scale)));
        return std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return measure.GetTextExtent(line, drawn, true).cx <= size.cx - kSideRoomPx;
        });
    };
    int designSize = largest;
    while (designSize > smallest && !fits(designSize))
        --designSize;
    return designSize;
}

// Text of CGDImage through libgd's FreeType renderer. The image names its
// faces by their Windows names; FontFaces says which installed font draws
// each, found through fontconfig.

#include "GDImage.h"

#include "FontFaces.h"
#include "GDTextItemList.h"
#include "GlyphCache.h"
#include "TextExtentCache.h"

#include <gd.h>

#include <cstdint>
#include <map>
#include <mutex>

namespace {

// Once, before any thread renders: faces by fontconfig pattern, and the
// renderer's font cache set up while no other thread can race for it.
void PrepareRenderer()
{
    static const bool ready = [] {
        gdFTUseFontConfig(1);
        return gdFontCacheSetup() == 0;
    }();
    (void)ready;
}

// Measures (no image) or draws the text; false when the renderer fails.
bool StringFT(gdImagePtr image, int color, const std::string& font, int pointSize, int x, int y,
              const std::string& text, int (&box)[8])
{
    PrepareRenderer();
    std::string pattern = FontPatternOf(font);
    std::string utf8 = FontTextOf(font, text);
    return gdImageStringFT(image, box, color, pattern.data(), pointSize, 0, x, y, utf8.data()) == nullptr;
}

// The font file the kept glyphs serve the text from, with the text as the
// renderer takes it; empty when they do not serve it.
std::string PlainFontFile(const std::string& face, const std::string& text, std::string& utf8)
{
    utf8 = FontTextOf(face, text);
    return CGlyphCache::IsPlain(utf8) ? CGDImage::FontFileOf(face) : std::string();
}

// The text's size from the kept glyphs, when it is a text they measure.
bool MeasurePlain(const std::string& face, int pointSize, const std::string& text, SImageSize& size)
{
    std::string utf8;
    const std::string file = PlainFontFile(face, text, utf8);
    return !file.empty() && CGlyphCache::Shared().Measure(file, pointSize, utf8, size);
}

// The text drawn from the kept glyphs, when it is a text they draw.
bool DrawPlain(gdImagePtr image, int color, const std::string& face, int pointSize, int x, int y,
               const std::string& text)
{
    std::string utf8;
    const std::string file = PlainFontFile(face, text, utf8);
    return !file.empty() && CGlyphCache::Shared().Draw(image, color, file, pointSize, x, y, utf8);
}

} // namespace

void CGDImage::FontSetUp()
{
    switch (m_nFontKind) {
    case 1:
        m_strBoldFontPath = kFaceArialBold;
        m_strFontPath = kFaceArial;
        break;
    case 2:
        m_strFontPath = kFaceSymbols;
        break;
    case 3:
        m_strFontPath = kFaceCourier;
        break;
    default:
        break;
    }
}

bool CGDImage::RenderString(const std::string& text, const std::string& font, int pointSize, int color, int x, int y)
{
    if (!m_pImage)
        return false;
    int box[8];
    gdImageAlphaBlending(m_pImage, 1);
    const bool drawn =
        DrawPlain(m_pImage, color, font, pointSize, x, y, text) || StringFT(m_pImage, color, font, pointSize, x, y, text, box);
    gdImageAlphaBlending(m_pImage, 0);
    return drawn;
}

std::string CGDImage::FontFileOf(const std::string& face)
{
    // Kept to the end: build threads may still measure as the program ends.
    static auto* const lock = new std::mutex;
    static auto* const files = new std::map<std::string, std::string>;
    const std::lock_guard<std::mutex> hold(*lock);
    auto [at, added] = files->try_emplace(face);
    if (added) {
        PrepareRenderer();
        std::string pattern = FontPatternOf(face);
        gdFTStringExtra extra{};
        extra.flags = gdFTEX_RETURNFONTPATHNAME;
        int box[8];
        char sample[] = "0";
        if (gdImageStringFTEx(nullptr, box, 0, pattern.data(), 10, 0, 0, 0, sample, &extra) == nullptr && extra.fontpath)
            at->second = extra.fontpath;
        if (extra.fontpath)
            gdFree(extra.fontpath);
    }
    return at->second;
}

SImageSize CGDImage::GetTextExtent(const std::string& text, int pointSize, bool bold)
{
    FontSetUp();
    const std::string& face = FontFor(bold);
    CTextExtentCache& measured = CTextExtentCache::Shared();
    SImageSize size;
    if (measured.Find(face, pointSize, text, size))
        return size;
    if (!MeasurePlain(face, pointSize, text, size)) {
        int box[8];
        if (!StringFT(nullptr, 0, face, pointSize, 0, 0, text, box))
            return {0, 0};
        size = {box[4] + 1, 1 - box[5]};
    }
    measured.Store(face, pointSize, text, size);
    return size;
}

void CGDImage::DrawText(const std::string& text, SImagePoint point, int color, int pointSize, bool bold,
                        int background)
{
    if (!m_pImage)
        return;
    const SImageSize size = GetTextExtent(text, pointSize, bold);
    if (background != -1)
        DrawRectangle({point.x, point.y, point.x + size.cx, point.y + size.cy}, background, true);
    RenderString(text, FontFor(bold), pointSize, color, point.x, point.y + size.cy);
}

CGDImage* CGDImage::GetTextImage(const std::string& text, int pointSize, bool bold, SImageSize size)
{
    FontSetUp();
    return g_pTextItems ? g_pTextItems->GetTextImage(text, FontFor(bold), size, pointSize) : nullptr;
}

SImageSize CGDImage::GetCachedTextExtent(const std::string& text, int pointSize, bool bold)
{
    FontSetUp();
    const SImageSize cached = g_pTextItems ? g_pTextItems->GetTextSize(text, FontFor(bold), pointSize) : SImageSize{};
    return cached == SImageSize{} ? GetTextExtent(text, pointSize, bold) : cached;
}

void CGDImage::DrawCachedText(const std::string& text, SImagePoint point, int color, int pointSize, bool bold,
                              SImageSize size)
{
    if (point.x + size.cx < 0 || point.y + size.cy < 0 || point.x >= GetWidth() || point.y >= GetHeight())
        return;
    if (const CGDImage* rendered = GetTextImage(text, pointSize, bold, size))
        DrawTextImage(*rendered, point.x, point.y, color);
}

void CGDImage::DrawTextImage(const CGDImage& textImage, int x, int y, int color)
{
    int fromX = 0;
    int fromY = 0;
    if (x < 0) {
        fromX = -x;
        x = 0;
    }
    if (y < 0) {
        fromY = -y;
        y = 0;
    }
    const int endX = std::min(x + textImage.GetWidth() - fromX, GetWidth());
    const int endY = std::min(y + textImage.GetHeight() - fromY, GetHeight());
    if (x >= GetWidth() || y >= GetHeight() || endX < 0 || endY < 0)
        return;
    const int skip = textImage.m_nTransparentColor;
    for (int row = y; row < endY; ++row) {
        const int* coverage = textImage.Row(fromY + row - y);
        int* pixels = Row(row);
        for (int col = x; col < endX; ++col) {
            const int glyph = coverage[fromX + col - x];
            if (glyph == skip)
                continue;
            const double alpha = (glyph & 0xFF) / 255.0;
            if (alpha == 1) {
                pixels[col] = color;
                continue;
            }
            const auto blend = [&](int shift) {
                return int(alpha * ((color >> shift) & 0xFF) + (1 - alpha) * ((pixels[col] >> shift) & 0xFF));
            };
            pixels[col] = static_cast<int>((static_cast<std::uint32_t>(pixels[col]) & 0xFF000000u)
                                           | std::uint32_t(blend(16)) << 16 | std::uint32_t(blend(8)) << 8
                                           | std::uint32_t(blend(0)));
        }
    }
}

#include "GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_SIZES_H

#include <gd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// The renderer lays text out at this resolution whatever the picture's, and
// scales the result to the picture's.
constexpr int kMetricDpi = 300;
constexpr int kPictureDpi = 96;

constexpr char kFirstPlain = ' ';
constexpr char kLastPlain = '~';
constexpr int kPlainCount = kLastPlain - kFirstPlain + 1;

struct SGlyph {
    FT_UInt index = 0;
    FT_Pos bearingY = 0;
    FT_Pos advance = 0;
};

// A glyph's coverage at the picture's resolution, 0 to 255, row by row, with
// its place from the pen.
struct SGlyphPicture {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<unsigned char> coverage;
};

// The character map the renderer picks: the first that is Unicode or a
// symbol or Adobe map. Only a Unicode one takes ASCII text as it stands.
bool PicksUnicode(FT_Face face)
{
    for (int i = 0; i < face->num_charmaps; ++i) {
        switch (face->charmaps[i]->encoding) {
        case FT_ENCODING_UNICODE: return true;
        case FT_ENCODING_MS_SYMBOL:
        case FT_ENCODING_ADOBE_CUSTOM:
        case FT_ENCODING_ADOBE_STANDARD: return false;
        default: break;
        }
    }
    return false;
}

// PostScript fonts take their kerning from a file beside them.
bool IsPostScript(const std::string& fontFile)
{
    return fontFile.find(".pfa") != std::string::npos || fontFile.find(".pfb") != std::string::npos;
}

std::size_t SlotOf(char character)
{
    return static_cast<std::size_t>(character - kFirstPlain);
}

// The glyph's coverage as the renderer blends it into a true-colour picture
// with blending on: 128 alpha levels, clipped to the picture's clip.
void BlendGlyph(gdImagePtr picture, int color, const SGlyphPicture& glyph, int penX, int penY)
{
    for (int row = 0; row < glyph.rows; ++row) {
        const int y = penY + row;
        if (y > picture->cy2 || y < picture->cy1)
            continue;
        for (int col = 0; col < glyph.width; ++col) {
            int level = glyph.coverage[std::size_t(row * glyph.width + col)] * gdAlphaMax / 255;
            if (level == 0)
                continue;
            level = gdAlphaMax - level;
            const int x = penX + col;
            if (x > picture->cx2 || x < picture->cx1)
                continue;
            int& pixel = picture->tpixels[y][x];
            const int painted = (level << 24) + (color & 0xFFFFFF);
            pixel = gdTrueColorGetAlpha(pixel) != gdAlphaTransparent ? gdAlphaBlend(pixel, painted) : painted;
        }
    }
}

} // namespace

struct CGlyphCache::SLibrary {
    FT_Library library = nullptr;

    SLibrary()
    {
        if (FT_Init_FreeType(&library) != 0)
            library = nullptr;
    }
    ~SLibrary()
    {
        if (library)
            FT_Done_FreeType(library);
    }
};

struct CGlyphCache::SFont {
    // One point size at one resolution, with what its glyphs gave.
    struct SSize {
        FT_Size size = nullptr;
        std::array<std::optional<SGlyph>, kPlainCount> glyphs;
        std::array<std::optional<SGlyphPicture>, kPlainCount> pictures;
    };

    FT_Face face = nullptr;
    bool kerns = false;
    // By point size and resolution.
    std::map<std::pair<int, int>, SSize> sizes;

    ~SFont()
    {
        // Its sizes go with the face.
        if (face)
            FT_Done_Face(face);
    }

    // The size made active, set up on first use; null when it cannot be.
    SSize* Activate(int pointSize, int dpi)
    {
        auto [at, added] = sizes.try_emplace({pointSize, dpi});
        SSize& sized = at->second;
        if (added && FT_New_Size(face, &sized.size) == 0) {
            FT_Activate_Size(sized.size);
            if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(pointSize) * 64, dpi, dpi) != 0) {
                FT_Done_Size(sized.size);
                sized.size = nullptr;
            }
        }
        if (!sized.size)
            return nullptr;
        FT_Activate_Size(sized.size);
        return &sized;
    }

    // The character's glyph in the active size, loaded as the renderer
    // loads it; null when it cannot be loaded.
    const SGlyph* GlyphOf(SSize& sized, char character)
    {
        std::optional<SGlyph>& glyph = sized.glyphs[SlotOf(character)];
        if (!glyph) {
            const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(character));
            if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0)
                return nullptr;
            glyph = SGlyph{index, face->glyph->metrics.horiBearingY, face->glyph->metrics.horiAdvance};
        }
        return &*glyph;
    }

    // The character's glyph picture in the active size, rendered as the
    // renderer renders it; null when it cannot be.
    const SGlyphPicture* PictureOf(SSize& sized, char character)
    {
        std::optional<SGlyphPicture>& kept = sized.pictures[SlotOf(character)];
        if (kept)
            return &*kept;
        const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(character));
        FT_Glyph image = nullptr;
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0 || FT_Get_Glyph(face->glyph, &image) != 0)
            return nullptr;
        if (image->format != FT_GLYPH_FORMAT_BITMAP && FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
            FT_Done_Glyph(image);
            return nullptr;
        }
        const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(image);
        if (bitmap->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap->bitmap.num_grays != 256) {
            FT_Done_Glyph(image);
            return nullptr;
        }
        SGlyphPicture picture{bitmap->left, bitmap->top, static_cast<int>(bitmap->bitmap.width),
                              static_cast<int>(bitmap->bitmap.rows), {}};
        picture.coverage.reserve(std::size_t(picture.width) * std::size_t(picture.rows));
        for (int row = 0; row < picture.rows; ++row) {
            const unsigned char* line = bitmap->bitmap.buffer + row * bitmap->bitmap.pitch;
            picture.coverage.insert(picture.coverage.end(), line, line + picture.width);
        }
        FT_Done_Glyph(image);
        kept = std::move(picture);
        return &*kept;
    }
};

CGlyphCache& CGlyphCache::Shared()
{
    // Kept to the end: build threads may still measure as the program ends.
    static CGlyphCache* const cache = new CGlyphCache;
    return *cache;
}

CGlyphCache::CGlyphCache() : m_library(std::make_unique<SLibrary>()) {}

CGlyphCache::~CGlyphCache()
{
    // Faces before the library that made them.
    m_fonts.clear();
}

bool CGlyphCache::IsPlain(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c >= kFirstPlain && c <= kLastPlain && c != '&'; });
}

CGlyphCache::SFont* CGlyphCache::FontOf(const std::string& fontFile)
{
    auto [at, added] = m_fonts.try_emplace(fontFile);
    if (!added)
        return at->second.get();
    if (!m_library->library || IsPostScript(fontFile))
        return nullptr;
    auto font = std::make_unique<SFont>();
    if (FT_New_Face(m_library->library, fontFile.c_str(), 0, &font->face) != 0) {
        font->face = nullptr;
        return nullptr;
    }
    if (!PicksUnicode(font->face) || FT_Select_Charmap(font->face, FT_ENCODING_UNICODE) != 0)
        return nullptr;
    FT_Set_Transform(font->face, nullptr, nullptr);
    font->kerns = !FT_IS_FIXED_WIDTH(font->face) && FT_HAS_KERNING(font->face);
    at->second = std::move(font);
    return at->second.get();
}

bool CGlyphCache::KernedAdvances(SFont& font, int pointSize, const std::string& text, std::vector<long>& advances,
                                 std::vector<long>* bearingsY)
{
    SFont::SSize* sized = font.Activate(pointSize, kMetricDpi);
    if (!sized)
        return false;
    advances.resize(text.size());
    if (bearingsY)
        bearingsY->resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const SGlyph* glyph = font.GlyphOf(*sized, text[i]);
        if (!glyph)
            return false;
        FT_Pos advance = glyph->advance;
        // The kerning with the next glyph widens or narrows this one's advance.
        if (font.kerns && i + 1 < text.size()) {
            const SGlyph* next = font.GlyphOf(*sized, text[i + 1]);
            if (!next)
                return false;
            FT_Vector kerning{0, 0};
            if (glyph->index != 0 && next->index != 0)
                FT_Get_Kerning(font.face, glyph->index, next->index, FT_KERNING_DEFAULT, &kerning);
            advance += kerning.x;
        }
        advances[i] = advance;
        if (bearingsY)
            (*bearingsY)[i] = glyph->bearingY;
    }
    return true;
}

bool CGlyphCache::Measure(const std::string& fontFile, int pointSize, const std::string& text, SImageSize& size)
{
    if (!IsPlain(text))
        return false;
    const std::lock_guard<std::mutex> hold(m_lock);
    SFont* font = FontOf(fontFile);
    std::vector<long> advances;
    std::vector<long> bearingsY;
    if (!font || !KernedAdvances(*font, pointSize, text, advances, &bearingsY))
        return false;
    // In 1/64 metric pixels along the baseline, y down: the right end of the
    // furthest advance and the top of the tallest glyph. An empty text has
    // both at the origin.
    FT_Pos pen = 0;
    FT_Pos right = 0;
    FT_Pos top = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        right = i == 0 ? pen + advances[i] : std::max(right, pen + advances[i]);
        top = i == 0 ? -bearingsY[i] : std::min(top, -bearingsY[i]);
        pen += advances[i];
    }
    const double scale = static_cast<double>(kPictureDpi) / (64 * kMetricDpi);
    size = {static_cast<int>(static_cast<double>(right) * scale) + 1,
            1 - static_cast<int>(static_cast<double>(top) * scale)};
    return true;
}

bool CGlyphCache::Draw(gdImageStruct* picture, int color, const std::string& fontFile, int pointSize, int x, int y,
                       const std::string& text)
{
    // An alpha in the colour, or a negative one (no smoothing), the renderer
    // draws itself.
    if (!picture || !picture->trueColor || !picture->alphaBlendingFlag || color < 0 || gdTrueColorGetAlpha(color) != 0 ||
        !IsPlain(text))
        return false;
    const std::lock_guard<std::mutex> hold(m_lock);
    SFont* font = FontOf(fontFile);
    std::vector<long> advances;
    if (!font || !KernedAdvances(*font, pointSize, text, advances, nullptr))
        return false;
    SFont::SSize* sized = font->Activate(pointSize, kPictureDpi);
    if (!sized)
        return false;
    // Every glyph first: a text that cannot be drawn whole is left to the
    // renderer untouched.
    std::vector<const SGlyphPicture*> glyphs(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(glyphs[i] = font->PictureOf(*sized, text[i])))
            return false;
    FT_Pos pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The pen at the metric size, scaled as the renderer scales it and
        // cut to a whole pixel.
        const int penX = static_cast<int>(x + static_cast<double>(pen) * kPictureDpi / (kMetricDpi * 64) + glyphs[i]->left);
        BlendGlyph(picture, color, *glyphs[i], penX, y - glyphs[i]->top);
        pen += advances[i];
    }
    return true;
}

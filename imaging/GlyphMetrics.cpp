#include "GlyphMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <algorithm>
#include <array>
#include <optional>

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

} // namespace

struct CGlyphMetrics::SLibrary {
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

struct CGlyphMetrics::SFont {
    struct SSize {
        FT_Size size = nullptr;
        std::array<std::optional<SGlyph>, kPlainCount> glyphs;
    };

    FT_Face face = nullptr;
    bool kerns = false;
    std::map<int, SSize> sizes;

    ~SFont()
    {
        // Its sizes go with the face.
        if (face)
            FT_Done_Face(face);
    }

    // The size made active, set up on first use; null when it cannot be.
    SSize* Activate(int pointSize)
    {
        auto [at, added] = sizes.try_emplace(pointSize);
        SSize& sized = at->second;
        if (added && FT_New_Size(face, &sized.size) == 0) {
            FT_Activate_Size(sized.size);
            if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(pointSize) * 64, kMetricDpi, kMetricDpi) != 0) {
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
        std::optional<SGlyph>& glyph = sized.glyphs[static_cast<std::size_t>(character - kFirstPlain)];
        if (!glyph) {
            const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(character));
            if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0)
                return nullptr;
            glyph = SGlyph{index, face->glyph->metrics.horiBearingY, face->glyph->metrics.horiAdvance};
        }
        return &*glyph;
    }
};

CGlyphMetrics& CGlyphMetrics::Shared()
{
    // Kept to the end: build threads may still measure as the program ends.
    static CGlyphMetrics* const metrics = new CGlyphMetrics;
    return *metrics;
}

CGlyphMetrics::CGlyphMetrics() : m_library(std::make_unique<SLibrary>()) {}

CGlyphMetrics::~CGlyphMetrics()
{
    // Faces before the library that made them.
    m_fonts.clear();
}

bool CGlyphMetrics::IsPlain(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c >= kFirstPlain && c <= kLastPlain && c != '&'; });
}

CGlyphMetrics::SFont* CGlyphMetrics::FontOf(const std::string& fontFile)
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

bool CGlyphMetrics::Measure(const std::string& fontFile, int pointSize, const std::string& text, SImageSize& size)
{
    if (!IsPlain(text))
        return false;
    const std::lock_guard<std::mutex> hold(m_lock);
    SFont* font = FontOf(fontFile);
    SFont::SSize* sized = font ? font->Activate(pointSize) : nullptr;
    if (!sized)
        return false;
    // In 1/64 metric pixels along the baseline, y down: the right end of the
    // furthest advance and the top of the tallest glyph. An empty text has
    // both at the origin.
    FT_Pos pen = 0;
    FT_Pos right = 0;
    FT_Pos top = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const SGlyph* glyph = font->GlyphOf(*sized, text[i]);
        if (!glyph)
            return false;
        FT_Pos advance = glyph->advance;
        // The kerning with the next glyph widens or narrows this one's advance.
        if (font->kerns && i + 1 < text.size()) {
            const SGlyph* next = font->GlyphOf(*sized, text[i + 1]);
            if (!next)
                return false;
            FT_Vector kerning{0, 0};
            if (glyph->index != 0 && next->index != 0)
                FT_Get_Kerning(font->face, glyph->index, next->index, FT_KERNING_DEFAULT, &kerning);
            advance += kerning.x;
        }
        right = i == 0 ? pen + advance : std::max(right, pen + advance);
        top = i == 0 ? -glyph->bearingY : std::min(top, -glyph->bearingY);
        pen += advance;
    }
    const double scale = static_cast<double>(kPictureDpi) / (64 * kMetricDpi);
    size = {static_cast<int>(static_cast<double>(right) * scale) + 1,
            1 - static_cast<int>(static_cast<double>(top) * scale)};
    return true;
}

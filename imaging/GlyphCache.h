#pragma once
// Measures and draws a line of text as the image's font renderer (libgd over
// FreeType) does, from glyph metrics and glyph pictures kept per font file and
// point size. The renderer sets up two new sizes of its face and loads and
// hints every glyph twice on every call; a map build measures thousands of
// labels and draws the boxes of its VORs, whose glyphs never change. The sums
// follow the renderer's own: each glyph's advance, kerned to the next, and its
// bearings at the renderer's 300 dpi metric size, scaled to the 96 dpi
// picture; each glyph's coverage blended in the renderer's 128 alpha levels.
//
// Only text the renderer lays out plainly is handled here: printable ASCII
// with no '&' (which may begin an entity), in a font whose character map is
// Unicode, drawn in an opaque colour on a true-colour picture. Anything else
// is left to the renderer. Threads measure and draw at once (map builds run
// on their own), so every call takes the lock.

#include "ImageGeometry.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct gdImageStruct;

class CGlyphCache {
public:
    // The cache the program's pictures measure and draw through.
    static CGlyphCache& Shared();

    CGlyphCache();
    ~CGlyphCache();
    CGlyphCache(const CGlyphCache&) = delete;
    CGlyphCache& operator=(const CGlyphCache&) = delete;

    // Whether the text is one handled here in a font that takes it.
    static bool IsPlain(const std::string& text);
    // The text's size as the renderer gives it; false when the text is not
    // plain, or the font file cannot be read or is not one handled here.
    bool Measure(const std::string& fontFile, int pointSize, const std::string& text, SImageSize& size);
    // Draws the text with its baseline starting at x, y into the picture,
    // blending as the renderer does with the picture's blending on; false,
    // with nothing drawn, when the text, font, colour or picture is not one
    // handled here.
    bool Draw(gdImageStruct* picture, int color, const std::string& fontFile, int pointSize, int x, int y,
              const std::string& text);

private:
    struct SFont;
    struct SLibrary;

    // The font of the file, opened on first use; null when unusable.
    SFont* FontOf(const std::string& fontFile);
    // The advance of each glyph of the text at the metric size, kerned to
    // the next glyph; false when a glyph cannot be loaded.
    static bool KernedAdvances(SFont& font, int pointSize, const std::string& text, std::vector<long>& advances,
                               std::vector<long>* bearingsY);

    std::mutex m_lock;
    std::unique_ptr<SLibrary> m_library;
    std::map<std::string, std::unique_ptr<SFont>> m_fonts;
};

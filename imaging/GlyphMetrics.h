#pragma once
// Measures a line of text as the image's font renderer (libgd over FreeType)
// measures it, from glyph metrics kept per font file and point size. The
// renderer sets up a new size of its face and loads and hints every glyph
// twice on every call; a map's first build measures thousands of labels
// whose glyphs never change. The sum follows the renderer's own: each
// glyph's advance, kerned to the next, and its bearings at the renderer's
// 300 dpi metric size, scaled to the 96 dpi picture and cut to whole pixels.
//
// Only text the renderer lays out plainly is measured here: printable ASCII
// with no '&' (which may begin an entity), in a font whose character map is
// Unicode. Anything else is left to the renderer. Threads measure at once
// (map builds run on their own), so every call takes the lock.

#include "ImageGeometry.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

class CGlyphMetrics {
public:
    // The metrics the program's pictures measure through.
    static CGlyphMetrics& Shared();

    CGlyphMetrics();
    ~CGlyphMetrics();
    CGlyphMetrics(const CGlyphMetrics&) = delete;
    CGlyphMetrics& operator=(const CGlyphMetrics&) = delete;

    // Whether the text is one measured here in a font that takes it.
    static bool IsPlain(const std::string& text);
    // The text's size as the renderer gives it; false when the text is not
    // plain, or the font file cannot be read or is not one measured here.
    bool Measure(const std::string& fontFile, int pointSize, const std::string& text, SImageSize& size);

private:
    struct SFont;
    struct SLibrary;

    // The font of the file, opened on first use; null when unusable.
    SFont* FontOf(const std::string& fontFile);

    std::mutex m_lock;
    std::unique_ptr<SLibrary> m_library;
    std::map<std::string, std::unique_ptr<SFont>> m_fonts;
};

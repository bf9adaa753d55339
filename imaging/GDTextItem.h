#pragma once
// One text rendered once in one face and size: white glyphs (antialiased into
// grey levels) on 0, with 0 as the transparent colour, so that a pixel's low
// byte reads as the glyph's coverage.

#include "CoreObject.h"
#include "GDImage.h"

#include <string>

class CGDTextItem : public CCoreObject {
public:
    // Renders the text into a size.cx x (size.cy + 1) image, baseline at
    // row size.cy - 1.
    CGDTextItem(const std::string& text, const std::string& fontPath, SImageSize size, int pointSize);

    std::string m_strText;
    std::string m_strFontPath;
    SImageSize m_size;
    int m_nPointSize;
    CGDImage m_image;
};

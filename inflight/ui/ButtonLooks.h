#pragma once
// The pictures of one touch button: its face with an embossed caption, and
// the pressed (colours inverted), disabled (faded) and highlighted (green)
// versions of it, made once per caption and key size, pixel for pixel.

#include "ImageGeometry.h"

#include <memory>

class CGDImage;
class CInflightButton;

class CButtonLooks {
public:
    CButtonLooks();
    ~CButtonLooks();
    CButtonLooks(const CButtonLooks&) = delete;
    CButtonLooks& operator=(const CButtonLooks&) = delete;

    // Renders the looks of the button's picture name and caption at the size
    // of its rectangle (the picture's design size while it has none).
    void Prepare(const CInflightButton& button);
    // Renders them again when the button's rectangle has changed size.
    void Fit(const CInflightButton& button);
    // The look for the button's current state; null before Prepare.
    CGDImage* Choose(const CInflightButton& button) const;

private:
    SImageSize m_size;   // what the looks were made for
    std::unique_ptr<CGDImage> m_normal;
    std::unique_ptr<CGDImage> m_pressed;
    std::unique_ptr<CGDImage> m_disabled;
    std::unique_ptr<CGDImage> m_highlighted;
    std::unique_ptr<CGDImage> m_highlightedPressed;
};

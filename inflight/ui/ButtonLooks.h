#pragma once
// The pictures of one touch button: its face with an embossed caption, and
// the pressed (colours inverted), disabled (faded) and highlighted (green)
// versions of it, pixel for pixel. Each is made when it is first shown, at
// the size the button is drawn: a window builds its keys before it lays them
// out, and most keys never show most of their states.

#include "ImageGeometry.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CGDImage;
class CInflightButton;

// The largest caption size, from `largest` down to `smallest`, at which
// every line of a caption fits across a face of the picture drawn at `size`.
int CaptionSizeFitting(const std::string& picture, SImageSize size, const std::vector<std::string>& lines,
                       int largest, int smallest);

class CButtonLooks {
public:
    CButtonLooks();
    ~CButtonLooks();
    CButtonLooks(const CButtonLooks&) = delete;
    CButtonLooks& operator=(const CButtonLooks&) = delete;

    // The button's caption or picture changed: the looks made so far go.
    void Forget();
    // The look for the button's current state at the size of its rectangle
    // (the picture's design size while it has none), made when first asked
    // for and again when the rectangle has changed size.
    CGDImage* Choose(const CInflightButton& button);

private:
    enum Look { kNormal, kPressed, kDisabled, kHighlighted, kHighlightedPressed, kLooks };
    CGDImage& Made(Look look, const CInflightButton& button);

    SImageSize m_size;   // what the looks held were made for
    std::array<std::unique_ptr<CGDImage>, kLooks> m_looks;
};

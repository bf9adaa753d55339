#pragma once
// The taken pixels of a label mask as one bit a pixel, so that a label's
// candidate place is tested a machine word of pixels at a time: a crowded
// map tries thousands of places for each label that finds none.

#include "PixelTypes.h"

#include <cstdint>
#include <vector>

class CGDImage;

class CTakenBits {
public:
    // Nothing taken.
    CTakenBits(int width, int height);

    // The shape placed with its top-left pixel at (x, y), as a picture
    // pasted there would take it: its pixels of its transparent colour leave
    // the bits as they are; the others are taken where they hold takenColor
    // and free elsewhere. Pixels outside the mask are left out.
    void Paste(const CGDImage& shape, int x, int y, int takenColor);
    // Whether a pixel of the rectangle is taken; one reaching outside the
    // mask counts as taken.
    bool AnyTaken(const RECT& rect) const;
    // Marks the rectangle's pixels inside the mask taken.
    void Take(const RECT& rect);

private:
    // The bits of word index covering columns [left, right) of that word.
    static std::uint64_t WordBits(int word, int left, int right);

    int m_width;
    int m_height;
    int m_wordsPerRow;
    std::vector<std::uint64_t> m_bits;
};

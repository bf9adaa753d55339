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

    // The pixels of the area that hold the colour in the mask are taken,
    // the others free.
    void Copy(const CGDImage& mask, int takenColor, const RECT& area);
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

/*
 * Packs a pixel mask into 64-bit words, with every row starting on a new word. Column c is bit c %
 * 64 of word c / 64, a layout that all methods must share. Paste goes pixel by pixel, while
 * AnyTaken and Take handle up to 64 columns at once through the masks of WordBits.
 */
#include "TakenBits.h"

#include "GDImage.h"

#include <algorithm>

// Rounded up to whole words: a width of 100 takes two words a row. The members are initialised in
// the order the class declares them, so m_bits has to stay declared after the sizes it uses.
CTakenBits::CTakenBits(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_wordsPerRow((m_width + 63) / 64),
      m_bits(static_cast<std::size_t>(m_wordsPerRow) * m_height)
{
}

void CTakenBits::Paste(const CGDImage& shape, int x, int y, int takenColor)
{
    // A transparent colour of -1 means that no pixel is skipped.
    const int skip = shape.GetTransparentColor();
    const int right = std::min(x + shape.GetWidth(), m_width);
    const int bottom = std::min(y + shape.GetHeight(), m_height);
    for (int row = std::max(y, 0); row < bottom; ++row) {
        std::uint64_t* bits = &m_bits[static_cast<std::size_t>(row) * m_wordsPerRow];
        for (int column = std::max(x, 0); column < right; ++column) {
            const int pixel = shape.GetPixel(column - x, row - y);
            if (skip != -1 && pixel == skip)
                continue;
            const std::uint64_t bit = std::uint64_t(1) << (column % 64);
            // A paste can also free pixels taken earlier, so the order of Paste and Take calls
            // matters.
            bits[column / 64] = pixel == takenColor ? bits[column / 64] | bit : bits[column / 64] & ~bit;
        }
    }
}

std::uint64_t CTakenBits::WordBits(int word, int left, int right)
{
    // For columns 60 to 69, word 0 gives bits 60 to 63 and word 1 gives bits 0 to 5.
    const int from = std::max(left - word * 64, 0);
    const int to = std::min(right - word * 64, 64);
    // Shifting a 64-bit value by 64 is undefined, so a word covered to its end is a case of its
    // own.
    const std::uint64_t below = to == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << to) - 1;
    return below & ~((std::uint64_t(1) << from) - 1);
}

bool CTakenBits::AnyTaken(const RECT& rect) const
{
    // Tested before emptiness, so even an empty rectangle counts as taken when it reaches outside.
    if (rect.left < 0 || rect.top < 0 || rect.right > m_width || rect.bottom > m_height)
        return true;
    if (rect.left >= rect.right)
        return false;
    const int firstWord = rect.left / 64;
    const int lastWord = (rect.right - 1) / 64;
    for (int y = rect.top; y < rect.bottom; ++y) {
        const std::uint64_t* row = &m_bits[static_cast<std::size_t>(y) * m_wordsPerRow];
        for (int word = firstWord; word <= lastWord; ++word)
            if (row[word] & WordBits(word, rect.left, rect.right))
                return true;
    }
    return false;
}

void CTakenBits::Take(const RECT& rect)
{
    const int left = std::max<int>(rect.left, 0);
    const int top = std::max<int>(rect.top, 0);
    const int right = std::min<int>(rect.right, m_width);
    const int bottom = std::min<int>(rect.bottom, m_height);
    // Clipping a rectangle that lies wholly outside leaves its limits crossed or equal, and
    // nothing is marked.
    if (right <= left || bottom <= top)
        return;
    for (int y = top; y < bottom; ++y) {
        std::uint64_t* row = &m_bits[static_cast<std::size_t>(y) * m_wordsPerRow];
        for (int word = left / 64; word <= (right - 1) / 64; ++word)
            row[word] |= WordBits(word, left, right);
    }
}

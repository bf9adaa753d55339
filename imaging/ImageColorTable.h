#pragma once
// The distinct colours of an image (keyed on the low 24 bits) with their pixel
// counts: a three-level table by blue, green and red byte in which only the
// levels that hold colours exist, and the array of the colours found.

#include "CoreObject.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

class CGDImage;

class CImageColorTable : public CCoreObject {
public:
    // Counts every pixel. The colours are listed walking blue, then green,
    // then red upwards; with ordered they are then sorted by descending count.
    CImageColorTable(const CGDImage& image, bool ordered);
    ~CImageColorTable() override;

    int GetCount() const { return static_cast<int>(m_colors.size()); }
    // Entry i, or entry 0 when i is not below the count (0 for no colours).
    int ColorAt(int i) const;
    // The position of the pixel's colour; 0 when the table does not hold it.
    int IndexOf(int pixel) const;
    // The nibble-coded size of the pixels, in bytes: a pixel whose colour
    // stands at positions 0 to 7 takes half a byte, 8 to 63 one byte, later
    // ones a byte and a half (truncated).
    int EstimateNibbleBytes() const;

private:
    using Leaf = std::array<int, 256>;
    using Middle = std::array<std::unique_ptr<Leaf>, 256>;

    int CountOf(int color) const;
    void SortByCount();

    std::array<std::unique_ptr<Middle>, 256> m_root;
    std::vector<int> m_colors;
    std::unordered_map<int, int> m_positions;
};

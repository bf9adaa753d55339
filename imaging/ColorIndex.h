#pragma once
// The colours of an image numbered for lookup: a three-level table keyed by
// the blue, green and red byte leads from a colour to its number, and the
// colour array from a number back to its colour. Numbers run 0, 1, 2 ... in
// the order blue, then green, then red ascending.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CGDImage;

class CColorIndex {
public:
    // Indexes the colours (low 24 bits) of every pixel of the image.
    explicit CColorIndex(const CGDImage& image);

    int GetCount() const { return static_cast<int>(m_colors.size()); }
    // The colour of number n, 0x00RRGGBB.
    int GetColor(int n) const { return m_colors[n]; }
    // The colour's number; -1 for a colour the image does not have.
    int IndexOf(int color) const;

private:
    // 32-bit entries: a photograph can have more than 65,535 colours.
    static constexpr std::int32_t kAbsent = -1;
    using RedEntries = std::array<std::int32_t, 256>;
    using GreenLevel = std::array<std::unique_ptr<RedEntries>, 256>;

    // Marks the colour present, making the levels it needs.
    void Mark(int color);
    void Number();

    std::array<std::unique_ptr<GreenLevel>, 256> m_blue;
    std::vector<int> m_colors;
};

#pragma once
// The items under the pointer of a finished map build, read from its tip
// picture and kept as runs along each row: the picture takes four bytes a
// pixel at the build's size (10 MB behind the planner's map), while all but
// the items' footprints holds the one value of no item.

#include <cstdint>
#include <vector>

class CGDImage;

class CTipHits {
public:
    explicit CTipHits(const CGDImage& picture);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // The picture's pixel at x, y (inside it).
    int GetPixel(int x, int y) const;

private:
    int m_width;
    int m_height;
    // Where each row's runs begin in the lists below; one more entry ends
    // the last row.
    std::vector<std::uint32_t> m_rowRuns;
    std::vector<std::int32_t> m_runStartX;
    std::vector<std::int32_t> m_runValue;
};

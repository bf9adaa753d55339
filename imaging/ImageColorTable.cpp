#include "ImageColorTable.h"

#include "GDImage.h"

#include <utility>

CImageColorTable::CImageColorTable(const CGDImage& image, bool ordered)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned pixel = static_cast<unsigned>(image.GetPixel(x, y));
            auto& middle = m_root[pixel & 0xFF];
            if (!middle)
                middle = std::make_unique<Middle>();
            auto& leaf = (*middle)[(pixel >> 8) & 0xFF];
            if (!leaf)
                leaf = std::make_unique<Leaf>(Leaf{});
            ++(*leaf)[(pixel >> 16) & 0xFF];
        }
    }
    for (int blue = 0; blue < 256; ++blue) {
        if (!m_root[blue])
            continue;
        for (int green = 0; green < 256; ++green) {
            const auto& leaf = (*m_root[blue])[green];
            if (!leaf)
                continue;
            for (int red = 0; red < 256; ++red)
                if ((*leaf)[red])
                    m_colors.push_back(red * 65536 + green * 256 + blue);
        }
    }
    if (ordered)
        SortByCount();
    // The colours are distinct, so a map gives the same answer as a linear
    // search from the front, without a pass over the array per pixel.
    for (int i = 0; i < GetCount(); ++i)
        m_positions.emplace(m_colors[i], i);
}

CImageColorTable::~CImageColorTable() = default;

int CImageColorTable::CountOf(int color) const
{
    return (*(*m_root[color & 0xFF])[(color >> 8) & 0xFF])[(color >> 16) & 0xFF];
}

// An exchange sort, kept as it is because the order it leaves among equal
// counts is written into stored palettes.
void CImageColorTable::SortByCount()
{
    const int count = GetCount();
    std::vector<int> counts(count);
    for (int i = 0; i < count; ++i)
        counts[i] = CountOf(m_colors[i]);
    for (int j = 0; j < count; ++j) {
        for (int k = j + 1; k < count; ++k) {
            if (counts[j] < counts[k]) {
                std::swap(counts[j], counts[k]);
                std::swap(m_colors[j], m_colors[k]);
            }
        }
    }
}

int CImageColorTable::ColorAt(int i) const
{
    if (m_colors.empty())
        return 0;
    return i >= 0 && i < GetCount() ? m_colors[i] : m_colors[0];
}

int CImageColorTable::IndexOf(int pixel) const
{
    auto found = m_positions.find(pixel & 0xFFFFFF);
    return found == m_positions.end() ? 0 : found->second;
}

int CImageColorTable::EstimateNibbleBytes() const
{
    double bytes = 0;
    for (int i = 0; i < GetCount(); ++i)
        bytes += CountOf(m_colors[i]) * (i < 8 ? 0.5 : i < 64 ? 1.0 : 1.5);
    return static_cast<int>(bytes);
}

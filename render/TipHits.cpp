/*
 * Encodes a picture as runs of equal pixels and looks single pixels up by binary search within a
 * row; the picture is not needed after construction.
 */
#include "TipHits.h"

#include "GDImage.h"

#include <algorithm>

CTipHits::CTipHits(const CGDImage& picture) : m_width(picture.GetWidth()), m_height(picture.GetHeight())
{
    m_rowRuns.reserve(std::size_t(std::max(m_height, 0)) + 1);
    for (int y = 0; y < m_height; ++y) {
        m_rowRuns.push_back(static_cast<std::uint32_t>(m_runStartX.size()));
        const int* row = picture.PixelRow(y);
        for (int x = 0; x < m_width; ++x) {
            // A new row starts a run even when its first pixel equals the last one above.
            if (x > 0 && row[x] == row[x - 1])
                continue;
            m_runStartX.push_back(x);
            m_runValue.push_back(row[x]);
        }
    }
    m_rowRuns.push_back(static_cast<std::uint32_t>(m_runStartX.size()));
    m_runStartX.shrink_to_fit();
    m_runValue.shrink_to_fit();
}

// In a row 5 5 7 7 the runs start at 0 and 2; for x = 1 the search stops at 2 and steps back to
// the run of 5.
int CTipHits::GetPixel(int x, int y) const
{
    const auto first = m_runStartX.begin() + m_rowRuns[std::size_t(y)];
    const auto last = m_runStartX.begin() + m_rowRuns[std::size_t(y) + 1];
    // The last run that starts at x or before it; every row's first starts at 0.
    const auto run = std::upper_bound(first, last, x) - 1;
    return m_runValue[std::size_t(run - m_runStartX.begin())];
}

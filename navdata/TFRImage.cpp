#include "TFRImage.h"

#include <algorithm>
#include <cmath>

CTFRImage::CTFRImage(int width, int height)
{
    if (width < 1 || height < 1)
        return;
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

void CTFRImage::FillAll(int value)
{
    std::fill(m_pixels.begin(), m_pixels.end(), value);
}

int CTFRImage::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return -1;
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

void CTFRImage::SetPixel(int x, int y, int value)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_pixels[static_cast<std::size_t>(y) * m_width + x] = value;
}

void CTFRImage::DrawFilledPolygon(const POINT* points, int count, int value)
{
    if (!points || count < 1 || m_pixels.empty())
        return;
    // Coordinates may lie anywhere in the int range, so the arithmetic is wide.
    std::int64_t minY = points[0].y;
    std::int64_t maxY = points[0].y;
    for (int i = 1; i < count; ++i) {
        minY = std::min<std::int64_t>(minY, points[i].y);
        maxY = std::max<std::int64_t>(maxY, points[i].y);
    }
    const std::int64_t lastRow = maxY;
    minY = std::max<std::int64_t>(minY, 0);
    maxY = std::min<std::int64_t>(maxY, m_height - 1);

    std::vector<double> crossings;
    for (std::int64_t y = minY; y <= maxY; ++y) {
        crossings.clear();
        for (int i = 0; i < count; ++i) {
            const POINT& a = points[i == 0 ? count - 1 : i - 1];
            const POINT& b = points[i];
            if (a.y == b.y)
                continue;
            const POINT& low = a.y < b.y ? a : b;
            const POINT& high = a.y < b.y ? b : a;
            // An edge owns its upper end but not its lower one, so a vertex
            // shared by two edges is crossed once; the polygon's last row
            // takes the lower ends too, or it would stay empty.
            const bool crosses = (y >= low.y && y < high.y) || (y == lastRow && y > low.y && y <= high.y);
            if (!crosses)
                continue;
            const double t = static_cast<double>(y - low.y) / static_cast<double>(std::int64_t{high.y} - low.y);
            crossings.push_back(std::floor(low.x + t * (static_cast<double>(high.x) - low.x) + 0.5));
        }
        std::sort(crossings.begin(), crossings.end());
        std::int32_t* row = m_pixels.data() + static_cast<std::size_t>(y) * m_width;
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const double left = std::max(crossings[k], 0.0);
            const double right = std::min(crossings[k + 1], static_cast<double>(m_width - 1));
            for (auto x = static_cast<std::int64_t>(left); x <= right; ++x)
                row[x] = value;
        }
    }
}

bool CTFRImage::Equals(const CTFRImage& other) const
{
    return m_width == other.m_width && m_height == other.m_height && m_pixels == other.m_pixels;
}

int CTFRImageList::AddIfAbsent(CTFRImage* image)
{
    if (!image)
        return -1;
    for (int i = 0; i < GetSize(); ++i) {
        if (GetImage(i)->Equals(*image)) {
            delete image;
            return i;
        }
    }
    return Add(image);
}

CTFRImage* CTFRImageList::GetImage(int index) const
{
    if (index < 0 || index >= GetSize())
        return nullptr;
    return static_cast<CTFRImage*>(GetAt(index));
}

#include "XMProductType6.h"

#include "ChartCoordObject.h"
#include "ChartPoint.h"

#include <string>

namespace {
// Far more than a sky full of thunderstorms paints; a raster beyond this is
// damaged, not stormy, and would only fill memory with points.
constexpr int kMaxStrikes = 250000;
}

CXMProductType6::CXMProductType6(const std::uint8_t* block, std::size_t length) : CXMRaster(block, length)
{
    m_valid = false;
    if (!IsCurrent() || m_pixels.empty())
        return;
    double west = 0;
    double east = 0;
    double north = 0;
    double south = 0;
    // A mirrored or collapsed frame would put the strikes in the wrong places.
    if (!GetUsableFrame(west, east, north, south)) {
        MarkDamaged(6, "lightning raster has no usable frame");
        return;
    }
    const CChartCoordObject mapping(CChartRect(west, east, north, south), RECT{0, 0, m_width, m_height});
    for (std::int32_t row = 0; row < m_height; ++row) {
        for (std::int32_t column = 0; column < m_width; ++column) {
            if (m_pixels[std::size_t(row) * std::size_t(m_width) + std::size_t(column)] != 1)
                continue;
            if (m_strikes.GetSize() == kMaxStrikes) {
                m_strikes.DeleteAll();
                LogBadBlock(6, "lightning raster has more than " + std::to_string(kMaxStrikes) + " strikes");
                return;
            }
            auto* strike = new CChartPoint;
            mapping.PixelToPoint(POINT{column, row}, *strike);
            m_strikes.Add(strike);
        }
    }
    m_valid = m_strikes.GetSize() > 0;
}

CXMProductType6::~CXMProductType6()
{
    m_strikes.DeleteAll();
}

#include "XMProductType9.h"

#include "XMWindPoint.h"

#include <climits>
#include <cmath>
#include <numbers>
#include <string>

namespace {

// The sphere the grid positions are worked out on.
constexpr double kEarthRadiusKm = 6367.47;
constexpr double kMetresPerDegree = 2 * std::numbers::pi * kEarthRadiusKm / 360 * 1000;
// Values at or below this are missing.
constexpr int kMissingBelow = -99999;

double MetresPerDegreeLongitude(double latitude)
{
    return std::cos(latitude * std::numbers::pi / 180) * kMetresPerDegree;
}

// A grid value truncated toward zero; a value no wind can have counts as missing.
int WindComponent(double value)
{
    if (!std::isfinite(value) || value <= double(INT_MIN) || value >= double(INT_MAX))
        return int(CXMGrib::kMissing);
    return int(value);
}

} // namespace

CXMProductType9::CXMProductType9(const std::uint8_t* block, std::size_t length)
{
    SXMBlockHeader header;
    const bool decoded = ReadCompressedPayload(block, length, kXMLimitWinds, header, m_payload);
    m_compressedLength = header.compressedLength;
    m_uncompressedLength = header.uncompressedLength;
    m_headerByte14 = header.byte14;
    m_altitudeLevel = std::int8_t(header.byte15);
    if (!decoded)
        return;

    m_uGrid = CXMGrib(m_payload.data(), m_payload.size());
    if (!m_uGrid.IsValid()) {
        MarkDamaged(9, "u grid: " + m_uGrid.GetError());
        return;
    }
    const std::size_t vOffset = std::size_t(m_uGrid.GetTotalLength());
    m_vGrid = CXMGrib(m_payload.data() + vOffset, m_payload.size() - vOffset);
    if (!m_vGrid.IsValid()) {
        MarkDamaged(9, "v grid: " + m_vGrid.GetError());
        return;
    }
    const long points = long(m_uGrid.GetNx()) * m_uGrid.GetNy();
    if (m_vGrid.GetNx() != m_uGrid.GetNx() || m_vGrid.GetNy() != m_uGrid.GetNy()) {
        MarkDamaged(9, "u and v grids differ in size");
        return;
    }
    // Every real grid spends at least a bit a point (a value or a bitmap
    // bit); a larger one is a damaged message that would only fill memory.
    if (points > 8 * long(m_payload.size())) {
        MarkDamaged(9, "grid of " + std::to_string(points) + " points is larger than its payload can code");
        return;
    }
    MakeWindPoints();
    m_valid = true;
}

CXMProductType9::~CXMProductType9()
{
    m_windPoints.DeleteAll();
}

void CXMProductType9::MakeWindPoints()
{
    const int nx = m_uGrid.GetNx();
    const int ny = m_uGrid.GetNy();
    const double la1 = m_uGrid.GetLa1();
    const double loV = m_uGrid.GetLoV();
    const double dx = m_uGrid.GetDx();
    const double dy = m_uGrid.GetDy();
    // An approximation of the Lambert grid: rows of equal latitude whose
    // first point keeps its distance from the orientation meridian.
    const double firstColumnOffset = (loV - m_uGrid.GetLo1()) * MetresPerDegreeLongitude(la1);
    for (int row = 0; row < ny; ++row) {
        const double latitude = la1 + row * dy / kMetresPerDegree;
        const double metresPerDegree = MetresPerDegreeLongitude(latitude);
        const double firstLongitude = loV - firstColumnOffset / metresPerDegree;
        for (int column = 0; column < nx; ++column) {
            const double longitude = firstLongitude + column * dx / metresPerDegree;
            const long index = long(row) * nx + column;
            const int u = WindComponent(m_uGrid.GetValue(index));
            const int v = WindComponent(m_vGrid.GetValue(index));
            // A point needs both components: one alone is no wind.
            if (u > kMissingBelow && v > kMissingBelow && std::isfinite(longitude))
                m_windPoints.Add(new CXMWindPoint(CChartPoint(latitude, longitude), u, v));
        }
    }
}

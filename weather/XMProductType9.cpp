#include "XMProductType9.h"

#include "LambertProjection.h"
#include "XMWindPoint.h"

#include <climits>
#include <cmath>
#include <string>

namespace {

// Values at or below this are missing.
constexpr int kMissingBelow = -99999;
// Resolution and component flag: u and v run along the grid's x and y, not
// east and north.
constexpr int kComponentsAlongGrid = 0x08;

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
    const CLambertProjection projection(m_uGrid.GetGrid());
    if (!projection.IsValid()) {
        MarkDamaged(9, "standard parallels " + std::to_string(m_uGrid.GetGrid().GetLatin1()) + " and "
                           + std::to_string(m_uGrid.GetGrid().GetLatin2()) + " make no Lambert cone");
        return;
    }
    MakeWindPoints(projection);
    m_valid = true;
}

CXMProductType9::~CXMProductType9()
{
    m_windPoints.DeleteAll();
}

void CXMProductType9::MakeWindPoints(const CLambertProjection& projection)
{
    const int nx = m_uGrid.GetNx();
    const int ny = m_uGrid.GetNy();
    const bool alongGrid = (m_uGrid.GetGrid().GetResolutionFlags() & kComponentsAlongGrid) != 0;
    for (int row = 0; row < ny; ++row) {
        for (int column = 0; column < nx; ++column) {
            const CChartPoint position = projection.GetGridPoint(column, row);
            const long index = long(row) * nx + column;
            double east = m_uGrid.GetValue(index);
            double north = m_vGrid.GetValue(index);
            if (alongGrid && east > kMissingBelow && north > kMissingBelow) {
                const double turn = projection.GetGridTurn(position.GetLongitude());
                const double alongX = east;
                east = std::cos(turn) * alongX - std::sin(turn) * north;
                north = std::sin(turn) * alongX + std::cos(turn) * north;
            }
            const int u = WindComponent(east);
            const int v = WindComponent(north);
            // A point needs both components: one alone is no wind.
            if (u > kMissingBelow && v > kMissingBelow && std::isfinite(position.GetLatitude())
                && std::isfinite(position.GetLongitude()))
                m_windPoints.Add(new CXMWindPoint(position, u, v));
        }
    }
}

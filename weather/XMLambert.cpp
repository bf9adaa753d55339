#include "XMLambert.h"

#include "GribBytes.h"

namespace {

// Coordinates are thousandths of a degree with GRIB's sign bit. The products
// give northern latitudes and longitudes east in 0 to 360.
long Millidegrees(const unsigned char* grid, std::size_t offset)
{
    return ReadBigEndian(grid, offset, 3, true);
}

double WestOfGreenwichNegative(double longitude)
{
    return longitude > 180 ? longitude - 360 : longitude;
}

} // namespace

CXMLambert::CXMLambert(const unsigned char* grid)
    : m_nx(static_cast<int>(ReadBigEndian(grid, 0, 2, false)))
    , m_ny(static_cast<int>(ReadBigEndian(grid, 2, 2, false)))
    , m_la1(Millidegrees(grid, 4) / 1000.0)
    , m_lo1(WestOfGreenwichNegative(Millidegrees(grid, 7) / 1000.0))
    , m_resolutionFlags(grid[10])
    // The integer division keeps whole degrees of the orientation meridian.
    , m_loV(WestOfGreenwichNegative(static_cast<double>(Millidegrees(grid, 11) / 1000)))
    , m_dx(static_cast<int>(ReadBigEndian(grid, 14, 3, false)))
    , m_dy(static_cast<int>(ReadBigEndian(grid, 17, 3, false)))
    , m_projectionCentre(grid[20])
    , m_scanningMode(grid[21])
    , m_latin1(ReadBigEndian(grid, 22, 3, false))
    , m_latin2(ReadBigEndian(grid, 25, 3, false))
    , m_southPoleLatitude(ReadBigEndian(grid, 28, 3, false))
    , m_southPoleLongitude(ReadBigEndian(grid, 31, 3, false))
{
}

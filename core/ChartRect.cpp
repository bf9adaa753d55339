#include "ChartRect.h"

#include "Archive.h"
#include "ChartPoint.h"
#include "GreatCircle.h"
#include "LatLonText.h"

IMPLEMENT_SERIAL(CChartRect, CCoreObject, VERSIONABLE_SCHEMA | 1)

namespace {
// Statute miles per nautical mile, the program's distance conversion factor.
constexpr double kStatuteMilesPerNm = 1.150779;
constexpr double kAcresPerSquareMile = 640;
} // namespace

CChartRect::CChartRect(double west, double east, double north, double south)
    : m_west(west), m_east(east), m_north(north), m_south(south)
{
}

CChartRect::CChartRect(const CChartPoint& northWest, const CChartPoint& southEast)
    : CChartRect(northWest.GetLongitude(), southEast.GetLongitude(),
                 northWest.GetLatitude(), southEast.GetLatitude())
{
}

void CChartRect::Set(double west, double east, double north, double south)
{
    m_west = west;
    m_east = east;
    m_north = north;
    m_south = south;
}

bool CChartRect::ContainsPoint(const CChartPoint& point) const
{
    const double lon = point.GetLongitude();
    const double lat = point.GetLatitude();
    return m_west <= lon && lon <= m_east && m_south <= lat && lat <= m_north;
}

bool CChartRect::ContainsRect(const CChartRect& other) const
{
    return m_west < other.m_west && m_east > other.m_east
        && m_north > other.m_north && m_south < other.m_south;
}

bool CChartRect::Intersects(const CChartRect& other) const
{
    return m_west <= other.m_east && other.m_west <= m_east
        && m_south <= other.m_north && other.m_south <= m_north;
}

CChartPoint CChartRect::GetCenter() const
{
    return CChartPoint((m_north + m_south) / 2, (m_west + m_east) / 2);
}

std::string CChartRect::FormatWest() const
{
    return FormatDegreesMinutes(m_west, 'E', 'W', 3);
}

std::string CChartRect::FormatEast() const
{
    return FormatDegreesMinutes(m_east, 'E', 'W', 3);
}

std::string CChartRect::FormatNorth() const
{
    return FormatDegreesMinutes(m_north, 'N', 'S', 2);
}

std::string CChartRect::FormatSouth() const
{
    return FormatDegreesMinutes(m_south, 'N', 'S', 2);
}

double CChartRect::GetAreaSquareMiles() const
{
    const CChartPoint northWest(m_north, m_west);
    const double widthNm = GreatCircleDistanceNm(northWest, CChartPoint(m_north, m_east));
    const double heightNm = GreatCircleDistanceNm(northWest, CChartPoint(m_south, m_west));
    return widthNm * kStatuteMilesPerNm * heightNm * kStatuteMilesPerNm;
}

double CChartRect::GetAreaAcres() const
{
    return GetAreaSquareMiles() * kAcresPerSquareMile;
}

bool CChartRect::operator==(const CChartRect& other) const
{
    return m_west == other.m_west && m_east == other.m_east
        && m_north == other.m_north && m_south == other.m_south;
}

void CChartRect::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_west << m_east << m_north << m_south;
    else
        ar >> m_west >> m_east >> m_north >> m_south;
}

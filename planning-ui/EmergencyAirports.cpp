/*
 * Keeps the airports near the aircraft and a filtered, sorted view of them. Fill starts over and
 * widens the box until a row passes, while Refresh keeps the box and exchanges only the airports
 * that entered or left it. Both store the fix first, because the box, the sorting by distance or
 * course and the member cell texts measure from m_reference. m_airports owns the waypoints and
 * m_rows borrows pointers to them, so a row has to go no later than its waypoint.
 */
#include "EmergencyAirports.h"

#include "AirportListBase.h"
#include "AptFilterPrefs.h"
#include "ChartRect.h"
#include "Course.h"
#include "Distance.h"
#include "GreatCircle.h"
#include "Waypoint.h"
#include "WaypointFacts.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace {

// Closer than this (about 300 ft) the course to an airport swings all round
// the compass with the last digit of the position.
constexpr double kSamePlaceNm = 0.05;

}  // namespace

CEmergencyAirports::CEmergencyAirports(AirportSearch search, const CAptFilterPrefs* filter)
    : m_search(std::move(search)), m_pFilter(filter)
{
}

CEmergencyAirports::~CEmergencyAirports()
{
    m_airports.DeleteAll();
}

bool CEmergencyAirports::PassesFilter(const CWaypoint& airport, const CAptFilterPrefs* filter)
{
    if (!filter)
        return true;
    const int flags = airport.GetAirportType();
    // The runway must be longer than the minimum: with 3000 set, one of 3000 ft is left out and
    // one of 3001 ft passes.
    if (filter->GetMinRunwayFlag() && airport.GetLongestRunway() <= filter->GetMinRunwayLength())
        return false;
    if (filter->GetShowControlled() && !(flags & CAirportListBase::kControlled))
        return false;
    if (filter->GetShowServices() && !(flags & CAirportListBase::kServices))
        return false;
    return filter->GetShowPrivate() || !(flags & CAirportListBase::kPrivate);
}

CChartRect CEmergencyAirports::BoxAround(const CChartPoint& centre) const
{
    // The half size is in degrees both ways, so the box narrows in miles away from the equator: at
    // latitude 60, 1/6 degree is about 10 nm north and south but 5 nm east and west.
    return CChartRect(centre.GetLongitude() - m_dHalfSizeDeg, centre.GetLongitude() + m_dHalfSizeDeg,
                      centre.GetLatitude() + m_dHalfSizeDeg, centre.GetLatitude() - m_dHalfSizeDeg);
}

void CEmergencyAirports::Clear()
{
    m_rows.clear();
    m_airports.DeleteAll();
}

void CEmergencyAirports::AddRowIfPasses(CWaypoint* airport)
{
    if (PassesFilter(*airport, m_pFilter))
        m_rows.push_back(airport);
}

void CEmergencyAirports::Fill(const CChartPoint& aircraft)
{
    Clear();
    m_reference = aircraft;
    while (m_search) {
        const int first = m_airports.GetSize();
        m_search(BoxAround(m_reference), m_airports);
        for (int i = first; i < m_airports.GetSize(); ++i)
            AddRowIfPasses(static_cast<CWaypoint*>(m_airports.GetAt(i)));
        if (!m_rows.empty())
            break;
        // The grown size stays for later calls until ResetBox. With the nearest passing airport
        // 0.4 degree north, the searches at 1/6 and 2/6 give no row and the one at 3/6 ends the
        // loop.
        m_dHalfSizeDeg += kStepDeg;
        // The wider search returns the inner airports again, so those already held are deleted
        // first or they would be there twice.
        Clear();
        if (m_dHalfSizeDeg > kMaxHalfSizeDeg)
            break;
    }
    Sort();
}

void CEmergencyAirports::Refresh(const CChartPoint& aircraft)
{
    m_reference = aircraft;
    CCoreList found;
    if (m_search)
        m_search(BoxAround(m_reference), found);
    std::unordered_set<std::string> inBox;
    for (int i = 0; i < found.GetSize(); ++i)
        inBox.insert(static_cast<CWaypoint*>(found.GetAt(i))->GetIdent());

    // The airports that left the box go, with their rows.
    std::unordered_set<std::string> kept;
    // Backwards, so that RemoveAt shifts only entries already visited.
    for (int i = m_airports.GetSize() - 1; i >= 0; --i) {
        auto* airport = static_cast<CWaypoint*>(m_airports.GetAt(i));
        if (inBox.count(airport->GetIdent())) {
            // The old waypoint object stays, so its row pointer remains valid; the filter is not
            // asked again for it.
            kept.insert(airport->GetIdent());
            continue;
        }
        // Erased before the delete below, or the row would point to a freed waypoint.
        m_rows.erase(std::remove(m_rows.begin(), m_rows.end(), airport), m_rows.end());
        m_airports.RemoveAt(i);
        delete airport;
    }
    for (int i = 0; i < found.GetSize(); ++i) {
        auto* airport = static_cast<CWaypoint*>(found.GetAt(i));
        // The insert succeeds only for an identifier not held yet, which also stops a second copy
        // within the same search; the losing waypoint has no owner and is deleted.
        if (kept.insert(airport->GetIdent()).second) {
            m_airports.Add(airport);
            AddRowIfPasses(airport);
        } else {
            delete airport;
        }
    }
    // By now each found waypoint is in m_airports or deleted, so the local list must let go of its
    // pointers without deleting them.
    found.RemoveAll();
    Sort();
}

void CEmergencyAirports::SortByColumn(int column)
{
    // The complement marks the reverse order and works for column 0 too, where a minus sign would
    // not. From key 1, a click on column 1 gives ~1 = -2, and the next gives 1 again.
    m_nSortKey = m_nSortKey == column ? ~column : column;
    Sort();
}

void CEmergencyAirports::Sort()
{
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [this](const CWaypoint* a, const CWaypoint* b) { return CompareRows(*a, *b) < 0; });
}

double CEmergencyAirports::DistanceNm(const CChartPoint& from, const CWaypoint& airport)
{
    return GreatCircleDistanceNm(from, airport.GetPosition());
}

CCourse CEmergencyAirports::CourseTo(const CChartPoint& from, const CWaypoint& airport)
{
    double distanceNm = 0;
    const double trueCourse = GreatCircleCourse(from, airport.GetPosition(), distanceNm);
    return CCourse(trueCourse, airport.GetMagVar(), CCourse::TrueCourse);
}

double CEmergencyAirports::MagneticCourse(const CChartPoint& from, const CWaypoint& airport)
{
    return CourseTo(from, airport).GetValue(CCourse::MagneticCourse);
}

int CEmergencyAirports::CompareRows(const CWaypoint& a, const CWaypoint& b) const
{
    // A complemented key sorts its column the other way round.
    return m_nSortKey < 0 ? CompareAscending(~m_nSortKey, b, a) : CompareAscending(m_nSortKey, a, b);
}

int CEmergencyAirports::CompareAscending(int column, const CWaypoint& a, const CWaypoint& b) const
{
    switch (column) {
    case NameColumn:
        return std::strcmp(a.GetName().c_str(), b.GetName().c_str());
    case HeadingColumn:
        return static_cast<int>(MagneticCourse(a) - MagneticCourse(b));
    case RunwayColumn:
        return a.GetLongestRunway() - b.GetLongestRunway();
    case TypeColumn:
        return a.GetAirportType() - b.GetAirportType();
    default:
        // Within a hundredth of a mile counts as the same distance.
        return static_cast<int>((DistanceNm(a) - DistanceNm(b)) * 100);
    }
}

const char* CEmergencyAirports::TypeText(int airportFlags)
{
    // The first match wins: an airport both private and with services reads Services.
    if (airportFlags & CAirportListBase::kControlled)
        return "Controlled";
    if (airportFlags & CAirportListBase::kServices)
        return "Services";
    if (airportFlags & CAirportListBase::kPrivate)
        return "Private";
    return "No Services";
}

std::string CEmergencyAirports::CellText(const CChartPoint& from, const CWaypoint& airport, int column)
{
    switch (column) {
    case NameColumn:
        return airport.GetName() + " (" + airport.GetIdent() + ")";
    case DistanceColumn:
        return CDistance(DistanceNm(from, airport), CDistance::NauticalMiles).Format(CDistance::NauticalMiles);
    case HeadingColumn:
        // Over the airport there is no course to it: any number would send
        // the pilot off the wrong way.
        if (DistanceNm(from, airport) < kSamePlaceNm)
            return "-";
        return CourseTo(from, airport).Format(CCourse::MagneticCourse);
    case RunwayColumn:
        return RunwayLengthText(airport.GetLongestRunway(), " ft");
    case TypeColumn:
        return TypeText(airport.GetAirportType());
    default:
        return {};
    }
}

/*
 * Maps the trip's points to list rows and back, with one extra row standing at the insertion
 * index. Both PointOfRow and SelectSpan work from GetInsertionRow, so rows before it show the
 * point of the same number and rows after it the point one lower. Nothing is cached: the trip is
 * read afresh on each call, and a selection is kept in the points themselves.
 */
#include "RouteListRows.h"

#include "EntireRouteList.h"
#include "Waypoint.h"

#include <algorithm>

int CRouteListRows::GetRowCount() const
{
    return m_trip.GetWaypointCount() + 1;
}

int CRouteListRows::GetInsertionRow() const
{
    // An index past the last point counts like -1, so the insertion row stays inside the list.
    const int insert = m_trip.GetInsertIndex();
    return insert < 0 || insert > m_trip.GetWaypointCount() ? m_trip.GetWaypointCount() : insert;
}

int CRouteListRows::PointOfRow(int row) const
{
    const int insertion = GetInsertionRow();
    if (row == insertion || row < 0 || row >= GetRowCount())
        return -1;
    // With the insertion row at 2, row 1 shows point 1 and row 3 shows point 2.
    return row > insertion ? row - 1 : row;
}

bool CRouteListRows::SelectSpan(int y1, int y2, int scrollRows, int clientHeight)
{
    m_trip.ClearPointFlags();
    // Heights 40 and 10 in a list scrolled by 3 rows select rows 3 to 5.
    const int top = std::max(0, std::min(y1, y2));
    const int bottom = std::min(clientHeight, std::max(y1, y2));
    for (int row = top / kRowHeight + scrollRows; row <= bottom / kRowHeight + scrollRows; ++row) {
        // A gesture on the insertion row takes the point shown below it.
        const int point = row > GetInsertionRow() ? row - 1 : row;
        if (point >= 0 && point < m_trip.GetWaypointCount())
            m_trip.GetWaypointAt(point)->SetSelected(1);
    }
    const int first = y1 / kRowHeight + scrollRows;
    return first == y2 / kRowHeight + scrollRows && first == GetInsertionRow();
}

std::string CRouteListRows::RowText(const CWaypoint& point)
{
    if (point.GetType() == CWaypoint::kFix && point.GetIdent().empty())
        return "Turn - " + point.GetTrimmedAirwayName();
    std::string text = point.GetIdent();
    if (!point.GetStar().empty())
        text += " (" + point.GetStar() + ")";
    if (!point.GetSid().empty())
        text += " (" + point.GetSid() + ")";
    return text;
}

std::string CRouteListRows::RowIcon(const CWaypoint& point)
{
    switch (point.GetType()) {
    case CWaypoint::kAirport: {
        const int flags = point.GetAirportType();
        // Tested in this order, so an airport with several flags set takes the icon of the lowest
        // one.
        if (flags & 1)
            return "aptctrlmedium.png";
        if (flags & 2)
            return "aptsvcmedium.png";
        if (flags & 4)
            return "aptpvtmedium.png";
        return "aptnosvcmedium.png";
    }
    case CWaypoint::kVOR:
        return "vor2.png";
    case CWaypoint::kNDB:
        return "ndb1.png";
    case CWaypoint::kFix:
        return "wpt.png";
    case CWaypoint::kUserPoint:
        return "waypoint.png";
    default:
        return {};
    }
}

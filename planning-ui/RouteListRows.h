#pragma once
// The rows of the route list: one per trip point plus the insertion row,
// which stands where the next point will go (the trip's insertion index, or
// after the last point when that is -1); the rows after it show the point
// before them. Selecting rows selects the trip's points themselves.

#include <string>

class CEntireRouteList;
class CWaypoint;

class CRouteListRows {
public:
    static constexpr int kRowHeight = 16;

    explicit CRouteListRows(CEntireRouteList& trip) : m_trip(trip) {}

    int GetRowCount() const;
    int GetInsertionRow() const;
    // The trip point a row shows; -1 for the insertion row and beyond the end.
    int PointOfRow(int row) const;

    // Selects the points of every row between two client heights (either
    // order, held to the client) with the list scrolled by scrollRows; every
    // other point is cleared. True when both ends lie on the insertion row.
    bool SelectSpan(int y1, int y2, int scrollRows, int clientHeight);

    // What a point's row reads: a fix without identifier is the turn on its
    // airway; procedures follow in brackets.
    static std::string RowText(const CWaypoint& point);
    // The icon of a point's row; empty for none.
    static std::string RowIcon(const CWaypoint& point);

private:
    CEntireRouteList& m_trip;
};

#pragma once
// The peer the navigation lists are measured against: the same records held
// in an in-memory SQLite 3 database, one table with an index on the list and
// identifier, an R*Tree of positions per list, and prepared statements. Its
// answers are new waypoints, as the lists' are, built from the row alone and
// with the same fields filled (an airport's identifiers, texts and numbers).

#include "Types.h"

#include <memory>
#include <string>
#include <vector>

class CChartPoint;
class CChartRect;
class CCoreList;
class CNavInfoData;
class CUserWaypointList;
class CWaypoint;
struct sqlite3;
struct sqlite3_stmt;

class CSqliteNavMirror {
public:
    // Copies every record of the lists, each through its list's waypoint
    // (so that a fix's row holds the variation its waypoint takes).
    explicit CSqliteNavMirror(const std::vector<const CNavInfoData*>& lists);
    ~CSqliteNavMirror();
    CSqliteNavMirror(const CSqliteNavMirror&) = delete;
    CSqliteNavMirror& operator=(const CSqliteNavMirror&) = delete;

    // The first record of the list with the identifier; null for none.
    CWaypoint* FindIdent(int list, const std::string& ident) const;
    // Appends the records of the list inside the box.
    void AddInRect(int list, const CChartRect& box, CCoreList& out) const;
    // The count records of the list nearest the point, nearest first: boxes
    // double from half a degree until one holds enough within its circle.
    void AddNearest(int list, const CChartPoint& point, size_t count, CCoreList& out) const;

    // Copies the user waypoints into a table of their own, in list order.
    void AddUserPoints(const CUserWaypointList& points);
    // The user waypoints whose identifier or name holds the text, without
    // regard to case, in list order, as type-7 points.
    CCoreList* FindUserPointsContaining(const std::string& text) const;

private:
    sqlite3_stmt* Prepare(const std::string& sql) const;
    void Execute(const std::string& sql) const;
    // airport: the row holds the airport columns too.
    static CWaypoint* WaypointOfRow(sqlite3_stmt* row, bool airport);
    static void BindBox(sqlite3_stmt* query, const CChartRect& box);

    sqlite3* m_db = nullptr;
    // One per list: whether its rows are airports'.
    std::vector<bool> m_airportRows;
    // One per list: the row of an identifier and of an id, the rows inside a
    // box, and the ids and positions alone.
    std::vector<sqlite3_stmt*> m_byIdent;
    std::vector<sqlite3_stmt*> m_byId;
    std::vector<sqlite3_stmt*> m_inBox;
    std::vector<sqlite3_stmt*> m_idsInBox;
    sqlite3_stmt* m_userContaining = nullptr;
};

/*
 * Copies every record of the given waypoint lists into an in-memory SQLite database and answers
 * ident, rectangle, nearest and text searches from that copy. The constructor loads one shared
 * point table and one R-tree per list, then prepares the statements, held in vectors indexed by
 * list number. A search binds its values, steps through the rows, has WaypointOfRow build a new
 * CWaypoint from each, and resets the statement for the next call. The const searches therefore
 * share statement state, and two of the same kind on one list must not overlap. AddUserPoints has
 * to run before FindUserPointsContaining, whose statement it prepares.
 */
#include "SqliteNavMirror.h"

#include "ChartRect.h"
#include "CoreList.h"
#include "GreatCircle.h"
#include "NavInfoData.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"
#include "Waypoint.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

// WaypointOfRow reads these columns by position, so a change of order here must be made there too.
// The airport columns begin with the same six.
constexpr const char* kRowColumns = "p.ident, p.name, p.lat, p.lon, p.type, p.magvar";
// An airport's waypoint carries its other identifiers and texts and its
// numbers too: its rows are read with these, as its list fills them.
constexpr const char* kAirportColumns = "p.ident, p.name, p.lat, p.lon, p.type, p.magvar, p.icao, p.ata, p.third, "
                                        "p.elevation, p.runway, p.airporttype";

// List 0 gives "area0". SQL cannot bind a table name as a parameter, so the name is joined into
// the statement text.
std::string AreaTable(int list)
{
    return "area" + std::to_string(list);
}

} // namespace

CSqliteNavMirror::CSqliteNavMirror(const std::vector<const CNavInfoData*>& lists)
{
    if (sqlite3_open(":memory:", &m_db) != SQLITE_OK)
        throw std::runtime_error("sqlite3_open failed");
    Execute("CREATE TABLE point (id INTEGER PRIMARY KEY, list INTEGER, ident TEXT, name TEXT, lat REAL, lon REAL, "
            "type INTEGER, magvar INTEGER, icao TEXT, ata TEXT, third TEXT, elevation INTEGER, runway INTEGER, "
            "airporttype INTEGER)");
    // One transaction spans the whole load; otherwise each insert would commit by itself.
    Execute("BEGIN");
    sqlite3_stmt* insert = Prepare("INSERT INTO point VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The id runs on across lists: if list 0 has 3 records, list 1 starts at 3. An id thus names
    // one point in the shared table, and the R-tree joins need no test of the list number.
    std::int64_t id = 0;
    for (size_t list = 0; list < lists.size(); ++list) {
        const std::string area = AreaTable(static_cast<int>(list));
        Execute("CREATE VIRTUAL TABLE " + area + " USING rtree(id, minLat, maxLat, minLon, maxLon)");
        sqlite3_stmt* insertArea = Prepare("INSERT INTO " + area + " VALUES (?, ?, ?, ?, ?)");
        const std::unique_ptr<CWaypoint> first(lists[list]->CreateWaypoint(0));
        // The first record decides for the whole list which columns are read later. A null first
        // waypoint counts as not an airport.
        m_airportRows.push_back(first && first->GetType() == CWaypoint::kAirport);
        for (int r = 0; r < lists[list]->GetRecordCount(); ++r, ++id) {
            const std::unique_ptr<CWaypoint> waypoint(lists[list]->CreateWaypoint(r));
            const CChartPoint& at = waypoint->GetPosition();
            sqlite3_bind_int64(insert, 1, id);
            sqlite3_bind_int(insert, 2, static_cast<int>(list));
            // SQLITE_TRANSIENT makes SQLite copy the text at once, so the string need not live
            // until the step.
            sqlite3_bind_text(insert, 3, waypoint->GetIdent().c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 4, waypoint->GetName().c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 5, at.GetLatitude());
            sqlite3_bind_double(insert, 6, at.GetLongitude());
            sqlite3_bind_int(insert, 7, waypoint->GetType());
            sqlite3_bind_int(insert, 8, waypoint->GetMagVar());
            sqlite3_bind_text(insert, 9, waypoint->GetIcao().c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 10, waypoint->GetAtaIdent().c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 11, waypoint->GetThirdName().c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 12, waypoint->GetElevation());
            sqlite3_bind_int(insert, 13, waypoint->GetLongestRunway());
            sqlite3_bind_int(insert, 14, waypoint->GetAirportType());
            sqlite3_step(insert);
            sqlite3_reset(insert);
            sqlite3_bind_int64(insertArea, 1, id);
            // A point is stored as a box without extent: minimum and maximum get the same
            // coordinate.
            sqlite3_bind_double(insertArea, 2, at.GetLatitude());
            sqlite3_bind_double(insertArea, 3, at.GetLatitude());
            sqlite3_bind_double(insertArea, 4, at.GetLongitude());
            sqlite3_bind_double(insertArea, 5, at.GetLongitude());
            sqlite3_step(insertArea);
            sqlite3_reset(insertArea);
        }
        sqlite3_finalize(insertArea);
    }
    sqlite3_finalize(insert);
    Execute("COMMIT");
    // Built after the load, so the inserts need not maintain it. Its two columns are the ones the
    // ident query compares.
    Execute("CREATE INDEX point_ident ON point (list, ident)");
    // The placeholders stand in the order south, north, west, east, which BindBox follows.
    const std::string inside = " WHERE a.minLat >= ? AND a.maxLat <= ? AND a.minLon >= ? AND a.maxLon <= ?";
    for (size_t list = 0; list < lists.size(); ++list) {
        const std::string area = AreaTable(static_cast<int>(list));
        const std::string columns = std::string("SELECT ") + (m_airportRows[list] ? kAirportColumns : kRowColumns);
        m_inBox.push_back(Prepare(columns + " FROM " + area + " a JOIN point p ON p.id = a.id" + inside));
        m_idsInBox.push_back(Prepare("SELECT a.id, a.minLat, a.minLon FROM " + area + " a" + inside));
        // Without an ORDER BY, a duplicated ident yields whichever matching row SQLite reaches
        // first.
        m_byIdent.push_back(Prepare(columns + " FROM point p WHERE p.list = " + std::to_string(list) +
                                    " AND p.ident = ? LIMIT 1"));
        m_byId.push_back(Prepare(columns + " FROM point p WHERE p.id = ?"));
    }
}

// Statements go before the connection, because sqlite3_close refuses to close while any of them is
// still open.
CSqliteNavMirror::~CSqliteNavMirror()
{
    for (const auto* statements : {&m_inBox, &m_idsInBox, &m_byIdent, &m_byId})
        for (sqlite3_stmt* statement : *statements)
            sqlite3_finalize(statement);
    sqlite3_finalize(m_userContaining);
    sqlite3_close(m_db);
}

// The caller owns the statement and must finalize it. Bad SQL throws with SQLite's own message.
sqlite3_stmt* CSqliteNavMirror::Prepare(const std::string& sql) const
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    return statement;
}

void CSqliteNavMirror::Execute(const std::string& sql) const
{
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
}

// The airport flag must match the columns the query selected: 6 to 11 exist only in airport rows.
// The caller owns the new waypoint.
CWaypoint* CSqliteNavMirror::WaypointOfRow(sqlite3_stmt* row, bool airport)
{
    // The row's texts, in place until the next step.
    const auto text = [&](int column) {
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        // A NULL column becomes an empty view. The byte count is asked for after the text, so it
        // measures the UTF-8 form just fetched.
        return value ? std::string_view(value, size_t(sqlite3_column_bytes(row, column))) : std::string_view();
    };
    auto* waypoint =
        new CWaypoint(text(0), text(1), CChartPoint(sqlite3_column_double(row, 2), sqlite3_column_double(row, 3)),
                      sqlite3_column_int(row, 4), sqlite3_column_int(row, 5), airport ? sqlite3_column_int(row, 11) : 0,
                      airport ? -1 : 0);
    if (airport) {
        waypoint->SetIcao(text(6));
        waypoint->SetAtaIdent(text(7));
        waypoint->SetThirdName(text(8));
        waypoint->SetElevation(sqlite3_column_int(row, 9));
        waypoint->SetLongestRunway(sqlite3_column_int(row, 10));
    }
    return waypoint;
}

void CSqliteNavMirror::BindBox(sqlite3_stmt* query, const CChartRect& box)
{
    sqlite3_bind_double(query, 1, box.GetSouth());
    sqlite3_bind_double(query, 2, box.GetNorth());
    sqlite3_bind_double(query, 3, box.GetWest());
    sqlite3_bind_double(query, 4, box.GetEast());
}

CWaypoint* CSqliteNavMirror::FindIdent(int list, const std::string& ident) const
{
    sqlite3_stmt* query = m_byIdent[size_t(list)];
    // SQLITE_STATIC avoids a copy; ident outlives the step that reads it.
    sqlite3_bind_text(query, 1, ident.c_str(), static_cast<int>(ident.size()), SQLITE_STATIC);
    CWaypoint* found = sqlite3_step(query) == SQLITE_ROW ? WaypointOfRow(query, m_airportRows[size_t(list)]) : nullptr;
    // The reset follows the building of the waypoint, since it invalidates the row's texts.
    sqlite3_reset(query);
    return found;
}

void CSqliteNavMirror::AddInRect(int list, const CChartRect& box, CCoreList& out) const
{
    sqlite3_stmt* query = m_inBox[size_t(list)];
    BindBox(query, box);
    while (sqlite3_step(query) == SQLITE_ROW)
        out.Add(WaypointOfRow(query, m_airportRows[size_t(list)]));
    sqlite3_reset(query);
}

// Searches boxes of doubling size, 0.5 to 32, until the nearest count points are certain, and adds
// them nearest first. If the largest box holds fewer, those are added.
void CSqliteNavMirror::AddNearest(int list, const CChartPoint& point, size_t count, CCoreList& out) const
{
    constexpr double kNmPerDegree = 60.0;
    sqlite3_stmt* query = m_idsInBox[size_t(list)];
    std::vector<std::pair<double, std::int64_t>> byDistance;
    for (double h = 0.5; h <= 32; h *= 2) {
        // A larger box finds the earlier points again, so keeping them would give duplicates.
        byDistance.clear();
        BindBox(query, point.GetRectAround(h, h));
        while (sqlite3_step(query) == SQLITE_ROW)
            byDistance.emplace_back(
                GreatCircleDistanceNm(point, CChartPoint(sqlite3_column_double(query, 1), sqlite3_column_double(query, 2))),
                sqlite3_column_int64(query, 0));
        sqlite3_reset(query);
        if (byDistance.size() < count && h < 32)
            continue;
        const size_t kept = std::min(count, byDistance.size());
        // Pairs compare by distance, then id, so equal distances put the lower id first.
        std::partial_sort(byDistance.begin(), byDistance.begin() + long(kept), byDistance.end());
        byDistance.resize(kept);
        // A point outside the box could be nearer than one in its corner, so results count only
        // within the distance the box surely covers, taken at its poleward edge where degrees of
        // longitude are shortest. At latitude 50 with h 0.5 this is about 18.9 nm: a last hit at
        // 25 nm forces h 1, which reaches about 37.4 nm and ends the search. When latitude plus h
        // passes 90 the value is negative and the box keeps growing.
        const double reachNm = kNmPerDegree * h * std::cos((std::fabs(point.GetLatitude()) + h) * M_PI / 180) * 0.99;
        if (kept == count && byDistance.back().first <= reachNm)
            break;
    }
    // Full rows are read only now, for the kept ids, not for every candidate in the boxes.
    sqlite3_stmt* byId = m_byId[size_t(list)];
    for (const auto& [distance, id] : byDistance) {
        sqlite3_bind_int64(byId, 1, id);
        if (sqlite3_step(byId) == SQLITE_ROW)
            out.Add(WaypointOfRow(byId, m_airportRows[size_t(list)]));
        sqlite3_reset(byId);
    }
}

// Can run once per object: a second CREATE TABLE of the same name fails and throws. Later changes
// to the list do not reach the copy.
void CSqliteNavMirror::AddUserPoints(const CUserWaypointList& points)
{
    Execute("CREATE TABLE userpoint (id INTEGER PRIMARY KEY, ident TEXT, name TEXT, lat REAL, lon REAL, magvar INTEGER)");
    Execute("BEGIN");
    sqlite3_stmt* insert = Prepare("INSERT INTO userpoint VALUES (?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < points.GetSize(); ++i) {
        const CUserWaypoint* point = points.GetUserWaypoint(i);
        // The list index serves as id, so ordering by id gives the list's own order.
        sqlite3_bind_int(insert, 1, i);
        sqlite3_bind_text(insert, 2, point->GetIdent().c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, point->GetName().c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 4, point->GetPosition().GetLatitude());
        sqlite3_bind_double(insert, 5, point->GetPosition().GetLongitude());
        sqlite3_bind_int(insert, 6, point->GetMagVar());
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Execute("COMMIT");
    // No index serves a search inside the texts: every row is read, as the
    // list reads every point.
    m_userContaining = Prepare("SELECT ident, name, lat, lon, 7, magvar FROM userpoint "
                               "WHERE instr(upper(ident), ?1) > 0 OR instr(upper(name), ?1) > 0 ORDER BY id");
}

// Matches the text anywhere in ident or name, ignoring ASCII case: "lak" becomes "LAK" and is
// found in "BLUE LAKE". The query's constant 7 fills the type column, so each result has that
// type. The caller owns the returned list, which is empty when nothing matches.
CCoreList* CSqliteNavMirror::FindUserPointsContaining(const std::string& text) const
{
    std::string upper = text;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    sqlite3_bind_text(m_userContaining, 1, upper.c_str(), static_cast<int>(upper.size()), SQLITE_STATIC);
    auto* found = new CCoreList;
    while (sqlite3_step(m_userContaining) == SQLITE_ROW)
        found->Add(WaypointOfRow(m_userContaining, false));
    sqlite3_reset(m_userContaining);
    return found;
}

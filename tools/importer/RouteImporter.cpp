/*
 * Turns the airway and procedure sources into tables with one row per point. Airways are written
 * in the order of the source rows, each point carrying the minimum altitude of the segment that
 * leads to it. Departures and arrivals share one routine: it first collects the points of each
 * procedure's body route by computer code, then writes them out for each airport the procedure
 * serves. Coordinates come from the shared context, so positions, navaids and airports must have
 * been imported before.
 */
#include "RouteImporter.h"

#include "SourceTable.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

namespace {

const char* const kAirwaySegments = "faa-nasr-csv-2025-03-20/AWY_SEG_ALT.csv";

// Holds all that differs between departures and arrivals, so that ImportProcedureKind can serve
// both.
struct SProcedureSource {
    const char* routes;
    const char* airports;
    const char* codeColumn;   // the procedure's computer code, "NAME9.FIX" or "FIX.NAME9"
    const char* table;
};

const SProcedureSource kDepartures{"faa-nasr-csv-2025-03-20/DP_RTE.csv", "faa-nasr-csv-2025-03-20/DP_APT.csv",
                                   "DP_COMPUTER_CODE", "sids.csv"};
const SProcedureSource kArrivals{"faa-nasr-csv-2025-03-20/STAR_RTE.csv", "faa-nasr-csv-2025-03-20/STAR_APT.csv",
                                 "STAR_COMPUTER_CODE", "stars.csv"};

// The code the source gives every procedure that has none.
const char* const kNoCode = "NOT ASSIGNED";

bool IsVorType(const std::string& type)
{
    return type == "VOR" || type == "VOR/DME" || type == "VORTAC" || type == "TACAN";
}

// Victor and T routes are low, jet and Q routes high.
int AirwayClass(const std::string& airway)
{
    return !airway.empty() && (airway[0] == 'J' || airway[0] == 'Q') ? 2 : 1;
}

// The procedure's name with its number: the part of the computer code that ends in a digit.
std::string ProcedureName(const std::string& code)
{
    // "ALPHA1.BRAVO" and "BRAVO.ALPHA1" both give "ALPHA1". A code without a dot is returned
    // whole, and the first part is used when the second does not end in a digit.
    const size_t dot = code.find('.');
    const std::string first = code.substr(0, dot), second = dot == std::string::npos ? "" : code.substr(dot + 1);
    return !second.empty() && std::isdigit(static_cast<unsigned char>(second.back())) ? second : first;
}

} // namespace

bool ImportAirways(SImportContext& context, std::string& error)
{
    CSourceTable table;
    if (!table.Read(context.root, kAirwaySegments,
                    {"AWY_LOCATION", "AWY_ID", "POINT_SEQ", "FROM_POINT", "FROM_PT_TYPE", "AWY_SEG_GAP_FLAG",
                     "MIN_ENROUTE_ALT", "GPS_MIN_ENROUTE_ALT", "MIN_ENROUTE_ALT_OPPOSITE"},
                    context.log, error))
        return false;
    SCsvTable& airways = context.Table("airways.csv", {"airway", "class", "point", "lat", "lon", "kind", "mea"});
    std::string previousAirway;
    bool segmentOpen = false;   // the row before is a point of the same airway, joined to this one
    // The altitude read from the row before, held until the next point is written.
    std::string pendingMea;
    for (size_t r = 0; r < table.RowCount(); ++r) {
        const std::string airway = table.Text(r, "AWY_ID"), location = table.Text(r, "AWY_LOCATION");
        const std::string point = table.Text(r, "FROM_POINT"), type = table.Text(r, "FROM_PT_TYPE");
        // The location is part of the key, so airways with the same identifier in two locations
        // are not joined.
        if (airway + location != previousAirway)
            segmentOpen = false;
        previousAirway = airway + location;
        const auto place = context.PlaceOf(point);
        if (!place) {
            context.log.Skip(table.Name(), table.LineOf(r), airway + " " + point + ": no position");
            // Without this the next point would take an altitude that belongs to a segment from
            // some earlier point.
            segmentOpen = false;
            continue;
        }
        // An empty altitude means that no segment leads to this point, while "0" means a segment
        // without a known altitude. For points A (3000, no gap), B (5000, gap) and C the column
        // reads empty, 3000, empty.
        airways.rows.push_back({airway, std::to_string(AirwayClass(airway)), point, Degrees(place->latitude),
                                Degrees(place->longitude), IsVorType(type) ? "1" : "0",
                                segmentOpen ? pendingMea : std::string()});
        // The altitudes of a row are those of the segment to the next point.
        std::optional<double> mea;
        // The first column that holds a number wins, in this order of preference.
        for (const char* column : {"MIN_ENROUTE_ALT", "GPS_MIN_ENROUTE_ALT", "MIN_ENROUTE_ALT_OPPOSITE"})
            if (!mea)
                mea = table.Number(r, column);
        pendingMea = std::to_string(std::lround(mea.value_or(0)));
        segmentOpen = table.Text(r, "AWY_SEG_GAP_FLAG") != "Y";
    }
    return true;
}

namespace {

// Both sources are read before the table is made. The airport source says who is served, the route
// source which points are flown; the computer code links the two.
bool ImportProcedureKind(SImportContext& context, const SProcedureSource& source, std::string& error)
{
    CSourceTable served, routes;
    if (!served.Read(context.root, source.airports, {source.codeColumn, "ARPT_ID"}, context.log, error) ||
        !routes.Read(context.root, source.routes,
                     {source.codeColumn, "ROUTE_PORTION_TYPE", "ROUTE_NAME", "POINT_SEQ", "POINT"}, context.log,
                     error))
        return false;

    // The first body route of each procedure, its points in flying order: the
    // source lists them from the procedure's far end.
    struct SPoint {
        double sequence;
        std::string ident;
        int line;
    };
    // The body route chosen for each code; rows of its other bodies are ignored.
    std::map<std::string, std::string> bodyOf;
    std::map<std::string, std::vector<SPoint>> points;
    for (size_t r = 0; r < routes.RowCount(); ++r) {
        if (routes.Text(r, "ROUTE_PORTION_TYPE") != "BODY")
            continue;
        const std::string code = routes.Text(r, source.codeColumn), body = routes.Text(r, "ROUTE_NAME");
        if (code == kNoCode) {
            // Procedures without a code share this one: their points would mix.
            context.log.Skip(routes.Name(), routes.LineOf(r), "a procedure without a computer code");
            continue;
        }
        // The emplace keeps an entry that is already there and returns it, so the first body seen
        // for a code stays and a later, different one is passed over.
        if (bodyOf.emplace(code, body).first->second != body)
            continue;
        const auto sequence = routes.Number(r, "POINT_SEQ");
        if (!sequence) {
            context.log.Skip(routes.Name(), routes.LineOf(r), code + ": bad point sequence");
            continue;
        }
        // The source line is kept because a missing position is found only later, when the
        // airports are gone through.
        points[code].push_back({*sequence, routes.Text(r, "POINT"), routes.LineOf(r)});
    }
    // Sequences 10, 20, 30 come out as 30, 20, 10. The stable sort leaves points with equal
    // numbers in their source order.
    for (auto& [code, list] : points)
        std::stable_sort(list.begin(), list.end(), [](const SPoint& a, const SPoint& b) { return a.sequence > b.sequence; });

    SCsvTable& table = context.Table(source.table, {"airport", "procedure", "second", "fix", "lat", "lon"});
    // Pairs of airport and code already written, so that a source that lists a pair more than once
    // still gives its points once.
    std::set<std::pair<std::string, std::string>> written;
    for (size_t r = 0; r < served.RowCount(); ++r) {
        const std::string code = served.Text(r, source.codeColumn);
        const auto airport = context.airports.find(served.Text(r, "ARPT_ID"));
        const auto route = points.find(code);
        // An unknown airport or a code without collected points is passed over without a log line.
        // The pair is recorded only after both were found.
        if (airport == context.airports.end() || route == points.end() ||
            !written.emplace(airport->second.key, code).second)
            continue;
        for (const SPoint& point : route->second) {
            const auto place = context.PlaceOf(point.ident);
            // Only this point is dropped; the rest of the procedure is still written, in order.
            if (!place) {
                context.log.Skip(routes.Name(), point.line, code + " " + point.ident + ": no position");
                continue;
            }
            table.rows.push_back({airport->second.key, ProcedureName(code), "", point.ident, Degrees(place->latitude),
                                  Degrees(place->longitude)});
        }
    }
    return true;
}

} // namespace

// Must follow ImportAirports, as only airports found in the context get procedures. Arrivals are
// not read when departures fail.
bool ImportProcedures(SImportContext& context, std::string& error)
{
    return ImportProcedureKind(context, kDepartures, error) && ImportProcedureKind(context, kArrivals, error);
}

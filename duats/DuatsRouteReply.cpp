/*
 * Turns the planner's text table into the first leg of a trip. The parser cuts the text into
 * lines, looks for entry marks and reads the kind and position below each into a list of points.
 * The builder then searches the global navigation list for each point's kind and adds what it
 * finds to the leg, in table order. The trip is cleared only once at least one entry has been
 * read, so unreadable text leaves it alone. A navigation list that is not there simply yields no
 * candidates.
 */
#include "DuatsRouteReply.h"

#include "AirportList.h"
#include "ChartRect.h"
#include "CoreList.h"
#include "EntireRouteList.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "RouteList.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// Both are half sides in degrees, so a match box is 0.02 degrees across and a variation box one
// degree.
constexpr double kMatchBox = 0.01;
constexpr double kVariationBox = 0.5;

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Empty pieces are kept: "a::b" gives "a", "" and "b". The result holds at least one part, even
// for empty text, so callers may use the first without a test.
std::vector<std::string> SplitAt(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The latitude and longitude tokens of a position line; false with fewer
// than two tokens.
bool PositionTokens(const std::string& line, std::string& latitude, std::string& longitude)
{
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos)
        return false;
    const std::vector<std::string> tokens = SplitAt(line.substr(first), ' ');
    if (tokens.size() < 2)
        return false;
    latitude = tokens[0];
    // Two spaces between the numbers leave an empty second token; the longitude is then the third.
    longitude = tokens[1].empty() && tokens.size() > 2 ? tokens[2] : tokens[1];
    return true;
}

// Not a number, endless, past a pole or past the date line: the host's
// text is damaged there.
bool IsPlaceOnEarth(double latitude, double longitude)
{
    return std::isfinite(latitude) && std::isfinite(longitude) && std::fabs(latitude) <= 90 &&
           std::fabs(longitude) <= 180;
}

CChartRect BoxAround(const SDuatsRoutePoint& entry, double halfSide)
{
    // The order is west, east, north, south. Longitude -97.5 with a half side of 0.01 gives the
    // edges -97.51 and -97.49.
    return CChartRect(entry.longitude - halfSide, entry.longitude + halfSide, entry.latitude + halfSide,
                      entry.latitude - halfSide);
}

// The first candidate of the kind around the point, or a new point for the
// planner's own waypoints; null when nothing is there.
CWaypoint* FindPoint(const SDuatsRoutePoint& entry)
{
    const CChartPoint point(entry.latitude, entry.longitude);
    const CChartRect box = BoxAround(entry, kMatchBox);
    CCoreList candidates;
    switch (entry.kind) {
    case SDuatsRoutePoint::kAirport:
        // The global pointer is loaded once, so the test and the call use the same list. The other
        // kinds do likewise.
        if (const CAirportList* airports = theAirportList.load())
            airports->AddInRect(box, candidates);
        break;
    case SDuatsRoutePoint::kVOR:
        if (const CVORList* vors = theVORList.load())
            vors->AddInRect(box, candidates, 0);
        break;
    case SDuatsRoutePoint::kNDB:
        if (const CNDBList* ndbs = theNDBList.load())
            ndbs->AddInRect(box, candidates);
        break;
    case SDuatsRoutePoint::kFix:
        if (const CWPTList* fixes = theWPTList.load())
            fixes->AddInRect(box, candidates);
        break;
    default: {
        // A new point has no variation of its own and borrows that of the first airport within
        // half a degree; it stays 0 when there is none. The airports serve only for this and are
        // dropped before the point is made.
        int variation = 0;
        if (const CAirportList* airports = theAirportList.load()) {
            airports->AddInRect(BoxAround(entry, kVariationBox), candidates);
            if (candidates.GetSize() > 0)
                variation = static_cast<CWaypoint*>(candidates.GetAt(0))->GetMagVar();
            candidates.DeleteAll();
        }
        const char* ident = entry.kind == SDuatsRoutePoint::kRnav ? "RNAV" : "Wpt";
        return new CWaypoint(ident, "", point, CWaypoint::kPositionPoint, variation, 0, 0);
    }
    }
    CWaypoint* first = nullptr;
    if (candidates.GetSize() > 0) {
        first = static_cast<CWaypoint*>(candidates.GetAt(0));
        // The chosen point leaves the list before DeleteAll, which would otherwise take it along
        // with the rest; the caller gets it.
        candidates.RemoveAt(0);
    }
    candidates.DeleteAll();
    return first;
}

} // namespace

int DuatsRouteKind(const std::string& typeLine)
{
    if (typeLine.size() <= 10)
        return 0;
    std::size_t typeColumn = 3;
    std::size_t kindColumn = 10;
    const std::size_t dot = typeLine.find('.');
    // Columns count from the entry number's dot: "1. RNAV" has it at 1, giving type column 3, and
    // "12. RNAV" has it at 2, giving 4. The upper limit keeps the dot that belongs to "Wpt." from
    // being taken for it: in a line that starts with three spaces and "Wpt." it stands at 6, and
    // the default columns hold.
    if (dot != std::string::npos && dot >= 1 && dot <= 4) {
        typeColumn = dot + 2;
        kindColumn = dot + 9;
    }
    const std::string type = typeColumn < typeLine.size() ? typeLine.substr(typeColumn, 4) : std::string();
    // The type is tested before the kind column, so whatever stands further right in these two
    // sorts of line does not count.
    if (type == "RNAV")
        return SDuatsRoutePoint::kRnav;
    if (type == "Wpt.")
        return SDuatsRoutePoint::kWaypoint;
    // substr throws when it starts past the end, and a dot at 4 puts this column at 13 while the
    // line may have only 11 characters. The kind is then empty and falls through to the last case.
    const std::string kind = kindColumn < typeLine.size() ? typeLine.substr(kindColumn, 3) : std::string();
    if (kind == "Apt")
        return SDuatsRoutePoint::kAirport;
    if (kind == "   ")
        return SDuatsRoutePoint::kNDB;
    if (kind == "Int")
        return SDuatsRoutePoint::kFix;
    return SDuatsRoutePoint::kVOR;
}

double DuatsRouteAngle(const std::string& token)
{
    const std::vector<std::string> parts = SplitAt(token, ':');
    if (parts.size() < 2)
        return 0;
    // "35:30:36" gives 35 + 30/60 + 36/3600 = 35.51 degrees.
    double value = std::atof(parts[0].c_str()) + std::atof(parts[1].c_str()) / 60;
    if (parts.size() > 2)
        value += std::atof(parts[2].c_str()) / 3600;
    return value;
}

std::vector<SDuatsRoutePoint> ParseDuatsRouteReply(const std::string& text)
{
    std::vector<SDuatsRoutePoint> points;
    const std::vector<std::string> lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A line shorter than four characters compares as different, so blank lines are passed
        // over here.
        if (lines[i].compare(0, 4, "---+") != 0)
            continue;
        const int kind = i + 1 < lines.size() ? DuatsRouteKind(lines[i + 1]) : 0;
        const std::size_t positionLine = i + 3;
        std::string latitude;
        std::string longitude;
        if (kind != 0 && positionLine < lines.size() && PositionTokens(lines[positionLine], latitude, longitude)) {
            const double lat = DuatsRouteAngle(latitude);
            const double lon = DuatsRouteAngle(longitude);
            // Zero is also what an unreadable angle gives, so a zero in either drops the entry.
            // The sign turns here: a west longitude of "97:30" is stored as -97.5.
            if (lat != 0 && lon != 0 && IsPlaceOnEarth(lat, lon))
                points.push_back({kind, lat, -lon});
        }
        i = positionLine;
    }
    return points;
}

bool BuildRouteFromDuatsReply(const std::string& text, int altitudeHundredsFt, CEntireRouteList& trip)
{
    const std::vector<SDuatsRoutePoint> entries = ParseDuatsRouteReply(text);
    if (entries.empty())
        return false;
    trip.Clear();
    CRouteList& leg = *trip.GetLegAt(0);
    for (const SDuatsRoutePoint& entry : entries) {
        if (CWaypoint* point = FindPoint(entry))
            leg.Add(point);
    }
    // Hundreds become feet: 85 is set as 8500. The answer is true even when no entry matched a
    // point and the leg stays empty.
    leg.SetAltitude(altitudeHundredsFt * 100, true);
    return true;
}

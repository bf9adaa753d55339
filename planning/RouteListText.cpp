// A route typed the way it is written on a flight plan: identifiers of
// airports, navaids, fixes and user waypoints, airway names between them and
// shorthand tokens ("*G", "*V", "*J") that ask a route builder for the stretch.

#include "RouteList.h"

#include "AirportList.h"
#include "AirwayList.h"
#include "ChartRect.h"
#include "CourseTurn.h"
#include "GreatCircle.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "PlainCheckPtList.h"
#include "RouteBuilder.h"
#include "Token.h"
#include "UserWaypointList.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

// Tokens this short are never looked up: two-letter NDB idents would match
// far too often.
constexpr size_t kShortestIdent = 3;
constexpr double kNoDistanceNm = 9999999;
constexpr double kFarSegmentNm = 99999;
// A navaid or fix stands at an airway point when it lies this close.
constexpr double kNavaidBoxDeg = 0.001;
// A fix on an airway that turns less than this is not worth naming.
constexpr double kStraightDeg = 2;
constexpr long kHighestShorthandFt = 99999;

bool IsShorthand(const std::string& token)
{
    return token.size() >= 2 && token[0] == '*';
}

// Moves the points of a new list into the vector and deletes the list.
void TakePoints(CCoreList* list, std::vector<CWaypoint*>& into)
{
    if (!list)
        return;
    for (int i = 0; i < list->GetSize(); ++i)
        into.push_back(static_cast<CWaypoint*>(list->GetAt(i)));
    list->RemoveAll();
    delete list;
}

// The airports a route word names. The airport index also holds the city
// each airport serves, and a city names every airport of it: Bellingham its
// international field and seven private strips, seaplane bases and hospital
// pads alike. Taking the first would send the route to any one of them, so a
// city counts only when it names one airport; an identifier or the airport's
// own name always counts.
void TakeAirportsNamedBy(const std::string& token, CCoreList* list, std::vector<CWaypoint*>& into)
{
    std::vector<CWaypoint*> found;
    TakePoints(list, found);
    const auto named = [&token](const CWaypoint* airport) {
        return airport->GetIdent() == token || airport->GetIcao() == token || airport->GetAtaIdent() == token ||
               airport->GetName() == token;
    };
    const auto byCityOnly = std::partition(found.begin(), found.end(), named);
    if (byCityOnly != found.begin() || found.size() > 1) {
        std::for_each(byCityOnly, found.end(), [](CWaypoint* airport) { delete airport; });
        found.erase(byCityOnly, found.end());
    }
    into.insert(into.end(), found.begin(), found.end());
}

CChartPoint SegmentStart(const CAirwayList& airways, DWORD segment)
{
    return {airways.GetSegmentStartLatitude(static_cast<int>(segment)),
            airways.GetSegmentStartLongitude(static_cast<int>(segment))};
}

CChartPoint SegmentEnd(const CAirwayList& airways, DWORD segment)
{
    return {airways.GetSegmentEndLatitude(static_cast<int>(segment)),
            airways.GetSegmentEndLongitude(static_cast<int>(segment))};
}

bool SamePosition(const CChartPoint& a, const CChartPoint& b)
{
    return a.GetLatitude() == b.GetLatitude() && a.GetLongitude() == b.GetLongitude();
}

// The position in the list of the segment starting nearest the point; of
// equally near ones the last.
int NearestSegmentStart(const CAirwayList& airways, const CAirwayList::Numbers& segments, const CChartPoint& point)
{
    int nearest = -1;
    double bestNm = kFarSegmentNm;
    for (size_t i = 0; i < segments.size(); ++i) {
        const double distanceNm = GreatCircleDistanceNm(SegmentStart(airways, segments[i]), point);
        if (distanceNm <= bestNm) {
            bestNm = distanceNm;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

// Where the airway first meets the next one: the end of one of its segments
// that is also the end of one of the other's. False when they never meet.
bool FindJunction(const CAirwayList& airways, const std::string& airway, const std::string& nextAirway,
                  CChartPoint& junction)
{
    const CAirwayList::Numbers first = airways.FindSegmentsOfAirway(airway);
    const CAirwayList::Numbers second = airways.FindSegmentsOfAirway(nextAirway);
    for (DWORD a : first) {
        const CChartPoint end = SegmentEnd(airways, a);
        for (DWORD b : second) {
            if (SamePosition(end, SegmentEnd(airways, b))) {
                junction = end;
                return true;
            }
        }
    }
    return false;
}

// True when the airway's segment nearest the target starts where the one
// nearest the point starts: the point already stands on the airway's last
// stretch to the target, so following it adds no point in between.
bool LeadsStraightTo(const CAirwayList& airways, const std::string& airway, const CChartPoint& from,
                     const CChartPoint& to)
{
    const CAirwayList::Numbers segments = airways.FindSegmentsOfAirway(airway);
    const int nearFrom = NearestSegmentStart(airways, segments, from);
    const int nearTo = NearestSegmentStart(airways, segments, to);
    return nearFrom >= 0 && nearTo >= 0 &&
           SamePosition(SegmentStart(airways, segments[nearFrom]), SegmentStart(airways, segments[nearTo]));
}

// The airway points, in order, of the chain of its segments from the one
// starting at entry to the one ending at exit; empty when the segments
// never lead there. False when no segment starts at entry or ends at exit.
bool FindStretch(const CAirwayList& airways, const CAirwayList::Numbers& segments, const CChartPoint& entry,
                 const CChartPoint& exit, std::vector<CChartPoint>& positions)
{
    CPlainCheckPtList::Indices fromSet, toSet;
    for (size_t i = 0; i < segments.size(); ++i) {
        if (SamePosition(SegmentStart(airways, segments[i]), entry))
            fromSet.push_back(static_cast<int>(i));
        if (SamePosition(SegmentEnd(airways, segments[i]), exit))
            toSet.push_back(static_cast<int>(i));
    }
    positions.clear();
    if (fromSet.empty() || toSet.empty())
        return false;
    CPlainCheckPtList search(airways);
    std::istringstream chain(search.FindChain(segments, fromSet, toSet));
    int last = -1;
    for (int index = 0; chain >> index; last = index)
        positions.push_back(SegmentStart(airways, segments[index]));
    if (last >= 0)
        positions.push_back(SegmentEnd(airways, segments[last]));
    return true;
}

// The VOR, else the fix, at an airway point; null when neither is there.
CWaypoint* NavaidAt(const CChartPoint& point)
{
    const CChartRect box(point.GetLongitude() - kNavaidBoxDeg, point.GetLongitude() + kNavaidBoxDeg,
                         point.GetLatitude() + kNavaidBoxDeg, point.GetLatitude() - kNavaidBoxDeg);
    CCoreList found;
    if (const CVORList* vors = theVORList.load())
        vors->AddInRect(box, found, 0);
    if (const CWPTList* fixes = theWPTList.load())
        fixes->AddInRect(box, found);
    CWaypoint* first = found.IsEmpty() ? nullptr : static_cast<CWaypoint*>(found.GetAt(0));
    if (first)
        found.RemoveAt(0);
    found.DeleteAll();
    return first;
}

double CourseBetween(const CWaypoint& from, const CWaypoint& to)
{
    double ignoredNm = 0;
    return GreatCircleCourse(from.GetPosition(), to.GetPosition(), ignoredNm);
}

// Drops the fixes where the airway runs on almost straight; navaids and the
// two ends stay.
void Straighten(CCoreList& points)
{
    int i = 1;
    while (i + 1 < points.GetSize()) {
        auto* point = static_cast<CWaypoint*>(points.GetAt(i));
        if (point->GetType() == CWaypoint::kFix) {
            const double turn = CourseTurnDeg(CourseBetween(*static_cast<CWaypoint*>(points.GetAt(i - 1)), *point),
                                              CourseBetween(*point, *static_cast<CWaypoint*>(points.GetAt(i + 1))));
            if (std::fabs(turn) < kStraightDeg) {
                points.RemoveAt(i);
                delete point;
                continue;
            }
        }
        ++i;
    }
}

// The stretch a shorthand token asks for between two points; altitudeFt
// takes the altitude an airway token names.
CCoreList* BuildShorthand(const std::string& token, const CWaypoint& previous, const CWaypoint& next, int& altitudeFt)
{
    const char kind = token[1];
    if (kind != 'G' && kind != 'V' && kind != 'J')
        return nullptr;
    if (kind == 'G')
        return theRouteBuilder ? theRouteBuilder->BuildGpsSegment(previous, next) : nullptr;
    int tokenAltitudeFt = -1;
    const size_t dash = token.find('-');
    if (dash != std::string::npos) {
        // Only an altitude an aircraft flies at counts; a negative one, a
        // number past what an int holds, or one that goes on past a mark
        // ("4,500" read as 4) would become the leg's altitude.
        const char* first = token.c_str() + dash + 1;
        const char* last = token.c_str() + token.size();
        long named = 0;
        const auto [stop, error] = std::from_chars(first, last, named);
        if (error == std::errc() && stop == last && named > 0 && named <= kHighestShorthandFt) {
            tokenAltitudeFt = static_cast<int>(named);
            altitudeFt = tokenAltitudeFt;
        }
    }
    if (!theRouteBuilder)
        return nullptr;
    const int airwayClass = kind == 'V' ? IRouteBuilder::kLowAirwayClass : IRouteBuilder::kHighAirwayClass;
    // Without an altitude of its own the token is flown at the leg's.
    CCoreList* stretch = theRouteBuilder->BuildAirwaySegment(previous, next, airwayClass, tokenAltitudeFt, altitudeFt);
    // A way over the airways always adds the points where it joins and
    // leaves them: nothing added means none was found (the builder has said
    // why), and the token was not used, so that the route is not taken.
    if (stretch && stretch->IsEmpty()) {
        delete stretch;
        return nullptr;
    }
    return stretch;
}

} // namespace

CWaypoint* CRouteList::FindPointByName(const std::string& token, const CChartPoint* near,
                                       const CUserWaypointList* userPoints)
{
    if (token.size() < kShortestIdent)
        return nullptr;
    std::vector<CWaypoint*> candidates;
    if (const CVORList* vors = theVORList.load())
        TakePoints(vors->FindAllExact(token), candidates);
    if (const CAirportList* airports = theAirportList.load())
        TakeAirportsNamedBy(token, airports->FindAllExact(token), candidates);
    if (userPoints)
        TakePoints(userPoints->FindContaining(token), candidates);
    if (const CNDBList* ndbs = theNDBList.load())
        TakePoints(ndbs->FindAllExact(token), candidates);
    if (const CWPTList* fixes = theWPTList.load())
        TakePoints(fixes->FindAllExact(token), candidates);
    if (candidates.empty())
        return nullptr;

    // Near a previous point an ident that several regions share means the
    // nearest navaid or fix; airports only win when nothing else is known.
    size_t winner = 0;
    if (near) {
        double bestNm = kNoDistanceNm;
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (candidates[i]->GetType() == CWaypoint::kAirport)
                continue;
            const double distanceNm = GreatCircleDistanceNm(candidates[i]->GetPosition(), *near);
            if (distanceNm <= bestNm) {
                bestNm = distanceNm;
                winner = i;
            }
        }
    }
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (i != winner)
            delete candidates[i];
    }
    return candidates[winner];
}

CCoreList* CRouteList::ExpandAirway(const std::string& airway, const CWaypoint& from, const CChartPoint& to)
{
    const CAirwayList* airways = theAirwayList.load();
    if (!airways)
        return nullptr;
    const CAirwayList::Numbers segments = airways->FindSegmentsOfAirway(airway);
    const int nearFrom = NearestSegmentStart(*airways, segments, from.GetPosition());
    const int nearTo = NearestSegmentStart(*airways, segments, to);
    if (nearFrom < 0 || nearTo < 0)
        return nullptr;

    const CChartPoint entry = SegmentStart(*airways, segments[nearFrom]);
    const CChartPoint exit = SegmentStart(*airways, segments[nearTo]);
    std::vector<CChartPoint> positions;
    bool found = FindStretch(*airways, segments, entry, exit, positions);
    // The data holds each segment once, in one direction: an airway flown
    // the other way is the stretch from the exit back to the entry.
    if (positions.empty() && FindStretch(*airways, segments, exit, entry, positions)) {
        found = true;
        std::reverse(positions.begin(), positions.end());
    }
    if (!found)
        return nullptr;
    auto* points = new CCoreList;
    for (const CChartPoint& position : positions) {
        if (CWaypoint* navaid = NavaidAt(position))
            points->Add(navaid);
    }
    Straighten(*points);
    return points;
}

CCoreList* CRouteList::ExpandAirwayJunction(const std::string& airway, const CWaypoint& from,
                                            const std::string& nextAirway)
{
    const CAirwayList* airways = theAirwayList.load();
    CChartPoint junction;
    if (!airways || !FindJunction(*airways, airway, nextAirway, junction))
        return nullptr;
    return ExpandAirway(airway, from, junction);
}

std::vector<std::string> CRouteList::SetFromRouteString(const std::string& text, const CUserWaypointList* userPoints)
{
    const CAirwayList* airways = theAirwayList.load();
    if (!airways)
        return {};
    std::string upper = text;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Two blanks in a row are no word the pilot typed, nor any word's
    // neighbour.
    const CTokenList tokens(upper, ' ');
    std::vector<std::string> words;
    for (int k = 0; k < tokens.GetSize(); ++k) {
        if (!tokens.GetToken(k).empty())
            words.push_back(tokens.GetToken(k));
    }
    const int count = static_cast<int>(words.size());
    int altitudeFt = m_nAltitude;
    DeleteAll();

    std::vector<CWaypoint*> found(static_cast<size_t>(count), nullptr);
    const CWaypoint* last = nullptr;
    for (int k = 0; k < count; ++k) {
        found[k] = FindPointByName(words[k], last ? &last->GetPosition() : nullptr, userPoints);
        if (found[k])
            last = found[k];
    }

    std::vector<std::string> unused;
    for (int k = 0; k < count; ++k) {
        if (found[k]) {
            Add(found[k]);
            continue;
        }
        const std::string& token = words[k];
        CCoreList* stretch = nullptr;
        bool used = false;
        if (k > 0 && k < count - 1 && !IsEmpty()) {
            const CWaypoint& previous = *GetPointAt(GetUpperBound());
            const CWaypoint* next = found[k + 1];
            if (next && IsShorthand(token))
                stretch = BuildShorthand(token, previous, *next, altitudeFt);
            else if (next)
                stretch = ExpandAirway(token, previous, next->GetPosition());
            else
                stretch = ExpandAirwayJunction(token, previous, words[k + 1]);
            used = stretch != nullptr;
            // A builder may rightly find nothing to add between its two
            // points; an airway that gives no point was followed only when
            // the point before already stands on its last stretch to the
            // next point or junction.
            if (stretch && stretch->IsEmpty() && !IsShorthand(token)) {
                CChartPoint target;
                if (next)
                    target = next->GetPosition();
                used = (next || FindJunction(*airways, token, words[k + 1], target)) &&
                       LeadsStraightTo(*airways, token, previous.GetPosition(), target);
            }
        }
        if (!used)
            unused.push_back(token);
        if (!stretch)
            continue;
        for (int i = 0; i < stretch->GetSize(); ++i)
            Add(stretch->GetAt(i));
        stretch->RemoveAll();
        delete stretch;
    }
    RemoveDuplicates();
    SetAltitude(altitudeFt, true);
    return unused;
}

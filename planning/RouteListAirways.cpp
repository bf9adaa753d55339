// The airway labels of a route leg: which airway joins two consecutive
// navaids or fixes, and its minimum en-route altitude.

#include "RouteList.h"

#include "AirwayList.h"
#include "CourseTurn.h"
#include "GreatCircle.h"
#include "NavListGlobals.h"
#include "Waypoint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// An altitude of 17999 ft searches the low airways, 18000 ft already the high ones.
constexpr int kHighAirwayFloorFt = 18000;
constexpr int kLowAirways = 1;
constexpr int kHighAirways = 0;
// An airway runs on when its next segment keeps within this many degrees of
// the one before.
constexpr double kCourseToleranceDeg = 3;
// Segment ends this close in latitude and longitude are the same point.
constexpr double kSamePositionDeg = 0.00001;
// Bounds the first step only; later steps are held to the distance the step before them left.
constexpr double kSearchLimitNm = 1000;
// Real airways end long before this; a damaged airway file must not walk on
// without end.
constexpr int kMaxSteps = 2000;

// Points that belong to a SID or STAR are refused even when they are navaids or fixes, so no
// airway label is put on a stretch that touches a procedure.
bool JoinedByAirways(const CWaypoint& point)
{
    const int type = point.GetType();
    return (type == CWaypoint::kVOR || type == CWaypoint::kNDB || type == CWaypoint::kFix) &&
           point.GetSid().empty() && point.GetStar().empty();
}

std::string StoredName(const SAirwaySegmentEnd& end)
{
    // The length is bounded by the field, because a name that fills it has no terminating null.
    return std::string(end.airwayName, strnlen(end.airwayName, sizeof end.airwayName));
}

// One step of the walk along one airway from `from` towards `to`.
std::string WalkAirway(const CAirwayList& airways, const CChartPoint& from, const CChartPoint& to, int& meaFt,
                       const std::string& filter, double course, int altitudeFt, double limitNm, int steps)
{
    // Each step is one level of recursion, so this also bounds the stack depth.
    if (steps > kMaxSteps)
        return {};
    const int airwayClass = altitudeFt < kHighAirwayFloorFt ? kLowAirways : kHighAirways;
    for (DWORD number : airways.FindSegmentPointsAt(from, airwayClass)) {
        const SAirwaySegmentEnd* end = airways.GetSegmentPointAt(static_cast<int>(number));
        if (!end)
            continue;
        const std::string name = StoredName(*end);
        // The first step may start with an empty filter and try any airway; the recursion passes
        // the name it chose, which keeps the rest of the walk on that airway.
        if (!filter.empty() && filter != name)
            continue;
        const CChartPoint next(end->otherLatitude, end->otherLongitude);
        if (next.GetLatitude() == from.GetLatitude() && next.GetLongitude() == from.GetLongitude())
            continue;   // a segment of no length leads nowhere
        double ignored = 0;
        const double nextCourse = GreatCircleCourse(from, next, ignored);
        // The comparison is with the previous step, so a bend may add up: courses of 90, 92, 94
        // and 96 degrees all pass, though the last is 6 off the first. Written as a negation so
        // that a course that is not a number is skipped too.
        if (!(std::fabs(CourseTurnDeg(course, nextCourse)) < kCourseToleranceDeg))
            continue;
        const double leftNm = GreatCircleDistanceNm(next, to);
        if (leftNm > limitNm)
            return {};
        if (std::fabs(next.GetLatitude() - to.GetLatitude()) <= kSamePositionDeg &&
            std::fabs(next.GetLongitude() - to.GetLongitude()) <= kSamePositionDeg) {
            // The last segment reports its own minimum altitude; the steps before it raise that as
            // the recursion returns.
            meaFt = end->meaFt;
            return name;
        }
        // Kept apart from meaFt so that a branch that fails leaves the caller's value alone and
        // the loop can try the next segment. The distance left becomes the next limit, cut to
        // whole miles: with 57.8 nm left, the next segment must end within 57 nm of the target.
        int restMeaFt = 0;
        std::string answer = WalkAirway(airways, next, to, restMeaFt, name, nextCourse, altitudeFt,
                                        std::trunc(leftNm), steps + 1);
        if (!answer.empty()) {
            // Segments of 3000, 5000 and 4000 ft answer 5000: the last gives 4000, the middle one
            // raises it to 5000 and the first leaves it there.
            meaFt = std::max(restMeaFt, static_cast<int>(end->meaFt));
            return answer;
        }
    }
    return {};
}

} // namespace

// Pairs each route point with the next and passes over computed points between them, so a top of
// climb does not split an airway. The planned altitude of the first point of the pair decides
// between low and high airways.
void CRouteList::AssignAirways()
{
    std::vector<CWaypoint*> points;
    for (int i = 0; i < GetSize(); ++i) {
        if (i == 0 || GetPointAt(i)->IsRoutePoint())
            points.push_back(GetPointAt(i));
    }
    for (size_t r = 0; r + 1 < points.size(); ++r) {
        CWaypoint* from = points[r];
        const CWaypoint* to = points[r + 1];
        int meaFt = 0;
        std::string airway;
        if (JoinedByAirways(*from) && JoinedByAirways(*to)) {
            double ignored = 0;
            const double course = GreatCircleCourse(from->GetPosition(), to->GetPosition(), ignored);
            airway = FindAirwayBetween(from->GetPosition(), to->GetPosition(), meaFt, "", course,
                                       static_cast<int>(from->GetPlannedAltitude()), kSearchLimitNm);
        }
        // Set even when no airway was found, so that a label from an earlier run does not linger.
        from->SetAirwayName(airway);
        from->SetAirwayMEA(airway.empty() ? 0 : meaFt);
    }
}

// Gathers the points by the same rule as AssignAirways, so each label is judged against the
// stretch it was made for.
std::string CRouteList::GetBelowMea() const
{
    std::vector<CWaypoint*> points;
    for (int i = 0; i < GetSize(); ++i) {
        if (i == 0 || GetPointAt(i)->IsRoutePoint())
            points.push_back(GetPointAt(i));
    }
    return DescribeBelowMea(points);
}

std::string CRouteList::DescribeBelowMea(const std::vector<CWaypoint*>& routePoints)
{
    // Each stretch is flown at the planned altitude of the point it leads to.
    std::string text;
    for (size_t r = 0; r + 1 < routePoints.size(); ++r) {
        const CWaypoint& from = *routePoints[r];
        const double plannedFt = routePoints[r + 1]->GetPlannedAltitude();
        // A minimum equal to the planned altitude is good enough: with 8000 ft planned, 8000
        // passes and 9000 is reported.
        if (from.GetTrimmedAirwayName().empty() || from.GetAirwayMEA() <= plannedFt)
            continue;
        char line[256];
        std::snprintf(line, sizeof line, "%s from %s to %s has a minimum en-route altitude of %d ft, above the %.0f ft planned",
                      from.GetTrimmedAirwayName().c_str(), from.GetIdent().c_str(),
                      routePoints[r + 1]->GetIdent().c_str(), from.GetAirwayMEA(), plannedFt);
        text += (text.empty() ? "" : "; ") + std::string(line);
    }
    return text;
}

std::string CRouteList::FindAirwayBetween(const CChartPoint& from, const CChartPoint& to, int& meaFt,
                                          const std::string& filter, double course, int altitudeFt,
                                          double limitNm) const
{
    // Loaded once, so the whole walk uses one list. While there is none, the answer is empty and
    // meaFt keeps its value.
    const CAirwayList* airways = theAirwayList.load();
    if (!airways)
        return {};
    return WalkAirway(*airways, from, to, meaFt, filter, course, altitudeFt == -1 ? m_nAltitude : altitudeFt, limitNm,
                      0);
}

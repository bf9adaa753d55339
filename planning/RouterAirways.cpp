// The airway builder of CRouter: enter the airways near the departure, leave
// them near the destination, the shortest way between, straightened.

#include "Router.h"

#include "AirwayList.h"
#include "AirwayRouter.h"
#include "ChartRect.h"
#include "CoreList.h"
#include "CourseTurn.h"
#include "GreatCircle.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kAirwayEndsWanted = 2;
// Entries and exits must lie within 30 degrees of the direct course while
// the boxes are small; beyond, any will do.
constexpr double kOnCourseDeg = 30;
constexpr double kBoxStepDeg = 0.1;
constexpr double kOnCourseBoxLimitDeg = 1.0;
constexpr double kAnyCourseBoxLimitDeg = 2.0;
// A fix whose course changes by less than this is on a straight stretch.
constexpr double kStraightStretchDeg = 2;
constexpr double kNavaidBoxHalfSizeDeg = 0.001;
constexpr double kNoScore = 999999;

CChartRect BoxAround(const CChartPoint& point, double halfSizeDeg)
{
    return CChartRect(point.GetLongitude() - halfSizeDeg, point.GetLongitude() + halfSizeDeg,
                      point.GetLatitude() + halfSizeDeg, point.GetLatitude() - halfSizeDeg);
}

double CourseDeg(const CChartPoint& from, const CChartPoint& to)
{
    double distanceNm = 0;
    return GreatCircleCourse(from, to, distanceNm);
}

bool Within(double fromDeg, double toDeg, double limitDeg)
{
    return std::fabs(CourseTurnDeg(fromDeg, toDeg)) < limitDeg;
}

double LengthNm(const CCoreList& points)
{
    double lengthNm = 0;
    for (int i = 1; i < points.GetSize(); ++i)
        lengthNm += GreatCircleDistanceNm(static_cast<CWaypoint*>(points.GetAt(i - 1))->GetPosition(),
                                          static_cast<CWaypoint*>(points.GetAt(i))->GetPosition());
    return lengthNm;
}

} // namespace

void CRouter::Tell(const std::string& text) const
{
    if (m_tell)
        m_tell(text);
}

CWaypoint* CRouter::FindNavaidAt(const CChartPoint& position) const
{
    const int graphPoint = m_pAirways ? m_pAirways->FindGraphPoint(position) : -1;
    return graphPoint < 0 ? LookUpNavaidAt(position) : FindNavaidAt(graphPoint, position);
}

CWaypoint* CRouter::FindNavaidAt(int graphPoint, const CChartPoint& position) const
{
    auto [at, added] = m_navaidsAt.try_emplace(graphPoint);
    if (added)
        at->second.reset(LookUpNavaidAt(position));
    if (!at->second)
        return nullptr;
    auto* copy = new CWaypoint;
    copy->CopyFrom(*at->second);
    return copy;
}

CWaypoint* CRouter::LookUpNavaidAt(const CChartPoint& position) const
{
    const CChartRect box = BoxAround(position, kNavaidBoxHalfSizeDeg);
    CCoreList found;
    if (m_pVORs)
        m_pVORs->AddInRect(box, found, 0);
    if (m_pFixes)
        m_pFixes->AddInRect(box, found);
    if (found.IsEmpty())
        return nullptr;
    auto* first = static_cast<CWaypoint*>(found.GetAt(0));
    found.RemoveAt(0);
    found.DeleteAll();
    return first;
}

void CRouter::DropUnnamedPoints(CCoreList& points) const
{
    for (int i = 0; i < points.GetSize();) {
        const std::unique_ptr<CWaypoint> navaid(FindNavaidAt(*static_cast<CChartPoint*>(points.GetAt(i))));
        if (navaid && navaid->GetIdent().empty()) {
            delete points.GetAt(i);
            points.RemoveAt(i);
        } else {
            ++i;
        }
    }
}

void CRouter::PickAirwayEnds(CCoreList& points, CCoreList& ends, bool atDeparture, bool withCourse) const
{
    const CChartPoint& departure = m_pDeparture->GetPosition();
    const CChartPoint& destination = m_pDestination->GetPosition();
    double directNm = 0;
    const double directCourse = GreatCircleCourse(departure, destination, directNm);
    const double limitNm = 1.5 * directNm;

    for (int pass = 0; pass < kAirwayEndsWanted; ++pass) {
        double bestScore = kNoScore;
        int best = -1;
        for (int i = 0; i < points.GetSize(); ++i) {
            const CChartPoint& point = *static_cast<CChartPoint*>(points.GetAt(i));
            double score = 0;
            if (atDeparture) {
                double fromNm = 0;
                const double course = GreatCircleCourse(departure, point, fromNm);
                if (withCourse && !Within(directCourse, course, kOnCourseDeg))
                    continue;
                score = fromNm + GreatCircleDistanceNm(point, destination);
            } else {
                double toNm = 0;
                const double course = GreatCircleCourse(point, destination, toNm);
                if (withCourse && !Within(directCourse, course, kOnCourseDeg))
                    continue;
                score = 2 * toNm;
            }
            if (score < bestScore && score < limitNm) {
                bestScore = score;
                best = i;
            }
        }
        if (best >= 0) {
            ends.Add(points.GetAt(best));
            points.RemoveAt(best);
        }
    }
}

CCoreList* CRouter::FindAirwayEnds(bool atDeparture, int classFlag) const
{
    auto* ends = new CCoreList;
    if (!m_pAirways)
        return ends;
    const CChartPoint& around = atDeparture ? m_pDeparture->GetPosition() : m_pDestination->GetPosition();
    // The box grows by repeated addition, so the limits are approached from
    // below: ten boxes on course, then up to nineteen at any course.
    for (const bool withCourse : {true, false}) {
        const double limitDeg = withCourse ? kOnCourseBoxLimitDeg : kAnyCourseBoxLimitDeg;
        for (double halfSize = kBoxStepDeg; halfSize < limitDeg && ends->GetSize() < kAirwayEndsWanted;) {
            CCoreList* points = m_pAirways->GetPointsInRect(BoxAround(around, halfSize), classFlag);
            halfSize += kBoxStepDeg;
            DropUnnamedPoints(*points);
            if (!points->IsEmpty()) {
                ends->DeleteAll();
                PickAirwayEnds(*points, *ends, atDeparture, withCourse);
            }
            SafeDeleteList(points);
        }
        if (!ends->IsEmpty())
            break;
    }
    return ends;
}

void CRouter::BuildAirwayRoute(int classFlag, int altitudeFt, bool tellWhy, int legAltitudeFt)
{
    // Without an altitude asked for, the airways are those the leg can fly
    // at its own altitude; the length is checked all the same.
    const bool asked = altitudeFt != kNoAltitude;
    const int searchFt = asked ? altitudeFt : legAltitudeFt > 0 ? legAltitudeFt : kNoAltitude;
    const double directNm =
        GreatCircleDistanceNm(m_pDeparture->GetPosition(), m_pDestination->GetPosition());

    const std::unique_ptr<CCoreList, void (*)(CCoreList*)> entries(FindAirwayEnds(true, classFlag), SafeDeleteList);
    if (entries->IsEmpty()) {
        if (tellWhy)
            Tell(kNoDeparturePoint);
        return;
    }
    const std::unique_ptr<CCoreList, void (*)(CCoreList*)> exits(FindAirwayEnds(false, classFlag), SafeDeleteList);
    if (exits->IsEmpty()) {
        if (tellWhy)
            Tell(kNoDestinationPoint);
        return;
    }

    // Every entry with every exit, one search from each entry to all the
    // exits; the shortest candidate that goes somewhere. An entry that is
    // also an exit goes nowhere yet joins the airways: its one point is the
    // shortest candidate there is, and no way round a loop beats it.
    std::vector<CChartPoint> exitPoints;
    for (int x = 0; x < exits->GetSize(); ++x)
        exitPoints.push_back(*static_cast<CChartPoint*>(exits->GetAt(x)));
    std::vector<std::unique_ptr<CCoreList, void (*)(CCoreList*)>> candidates;
    CCoreList* chosen = nullptr;
    double bestNm = kNoScore;
    for (int e = 0; e < entries->GetSize(); ++e) {
        const CChartPoint& entry = *static_cast<CChartPoint*>(entries->GetAt(e));
        const std::vector<std::vector<int>> ways = AirwayRouter().FindGraphPaths(entry, exitPoints, classFlag, searchFt);
        for (size_t x = 0; x < exitPoints.size(); ++x) {
            const bool inPlace = entry == exitPoints[x];
            candidates.emplace_back(inPlace ? BuildAirwayPath(entry, exitPoints[x], classFlag, searchFt)
                                            : NavaidPath(entry, ways[x]),
                                    SafeDeleteList);
            const double lengthNm = LengthNm(*candidates.back());
            const bool usable = inPlace ? !candidates.back()->IsEmpty() : lengthNm > 0;
            if (usable && lengthNm < bestNm) {
                bestNm = lengthNm;
                chosen = candidates.back().get();
            }
        }
    }
    if (!chosen)
        chosen = candidates.front().get();
    // No way over the airways joins any entry to any exit: a leg left
    // direct without a word would pass for an airway route.
    if (chosen->IsEmpty()) {
        if (!tellWhy)
            return;
        // Kept to the leg's altitude, the pilot hears whether higher it
        // would have been found.
        bool foundHigher = false;
        for (int e = 0; !asked && searchFt != kNoAltitude && !foundHigher && e < entries->GetSize(); ++e) {
            const CChartPoint& entry = *static_cast<CChartPoint*>(entries->GetAt(e));
            for (const std::vector<int>& way : AirwayRouter().FindGraphPaths(entry, exitPoints, classFlag, kNoAltitude))
                foundHigher = foundHigher || !way.empty();
        }
        Tell(foundHigher ? kBelowMea + std::to_string(searchFt) + kBelowMeaEnd : std::string(kRouteTooLong));
        return;
    }

    AddEndPoints(*chosen);
    // A roundabout way is refused unless it was asked for at an altitude.
    if (2 * directNm < LengthNm(*chosen) && !asked) {
        Tell(kRouteTooLong);
        return;
    }
    for (int i = 1; i + 1 < chosen->GetSize(); ++i)
        m_pOutput->Add(chosen->GetAt(i));
    // The output took the inner points; the end copies go with the candidate.
    if (chosen->GetSize() > 2)
        chosen->RemoveAt(1, chosen->GetSize() - 2);
}

CCoreList* CRouter::BuildAirwayPath(const CChartPoint& entry, const CChartPoint& exit, int classFlag,
                                    int altitudeFt)
{
    if (entry == exit) {
        auto* route = new CCoreList;
        if (CWaypoint* navaid = FindNavaidAt(entry))
            route->Add(navaid);
        return route;
    }
    return NavaidPath(entry, AirwayRouter().FindGraphPath(entry, exit, classFlag, altitudeFt));
}

CAirwayRouter& CRouter::AirwayRouter()
{
    if (!m_pAirwayRouter)
        m_pAirwayRouter = std::make_unique<CAirwayRouter>(m_pAirways);
    return *m_pAirwayRouter;
}

CCoreList* CRouter::NavaidPath(const CChartPoint& entry, const std::vector<int>& way) const
{
    // The search knows its points by number: their navaids need no search
    // by position. The entry keeps its own position, as given.
    auto* route = new CCoreList;
    for (size_t i = 0; i < way.size(); ++i) {
        const CChartPoint& position = i == 0 ? entry : m_pAirways->GetGraphPoint(way[i]);
        if (CWaypoint* navaid = FindNavaidAt(way[i], position))
            route->Add(navaid);
    }

    // A fix on a straight stretch adds nothing to fly by; navaids stay.
    for (int i = 1; i + 1 < route->GetSize();) {
        auto* point = static_cast<CWaypoint*>(route->GetAt(i));
        const CChartPoint& before = static_cast<CWaypoint*>(route->GetAt(i - 1))->GetPosition();
        const CChartPoint& after = static_cast<CWaypoint*>(route->GetAt(i + 1))->GetPosition();
        if (point->GetType() == CWaypoint::kFix &&
            Within(CourseDeg(before, point->GetPosition()), CourseDeg(point->GetPosition(), after),
                   kStraightStretchDeg)) {
            delete point;
            route->RemoveAt(i);
        } else {
            ++i;
        }
    }
    return route;
}

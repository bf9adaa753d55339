#include "AirwayRouter.h"

#include "AirwayList.h"
#include "ChartPoint.h"
#include "GreatCircle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The straight line through the earth between two points, in nautical
// miles of arc: never more than the great circle between them, and with no
// trigonometry to work out.
double ChordNm(const SUnitVector& a, const SUnitVector& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) * kNmPerRadian;
}

} // namespace

CAirwayRouter::CAirwayRouter(const CAirwayList* airways) : m_pAirways(airways)
{
}

CCoreList* CAirwayRouter::FindPath(const CChartPoint& start, const CChartPoint& target, int classFlag,
                                   int altitudeFt)
{
    auto* path = new CCoreList;
    if (start == target) {
        path->Add(new CChartPoint(start));
        return path;
    }
    const std::vector<int> way = FindGraphPath(start, target, classFlag, altitudeFt);
    if (way.empty())
        return path;
    path->Add(new CChartPoint(start));
    for (auto point = way.begin() + 1; point != way.end(); ++point)
        path->Add(new CChartPoint(m_pAirways->GetGraphPoint(*point)));
    return path;
}

std::vector<int> CAirwayRouter::FindGraphPath(const CChartPoint& start, const CChartPoint& target, int classFlag,
                                              int altitudeFt)
{
    return FindGraphPaths(start, {target}, classFlag, altitudeFt).front();
}

std::vector<std::vector<int>> CAirwayRouter::FindGraphPaths(const CChartPoint& start,
                                                            const std::vector<CChartPoint>& targets, int classFlag,
                                                            int altitudeFt)
{
    m_nOpened = 0;
    std::vector<std::vector<int>> ways(targets.size());
    const int startPoint = m_pAirways ? m_pAirways->FindGraphPoint(start) : -1;
    if (startPoint < 0)
        return ways;
    // Targets that are no graph point, or the start itself, need no search.
    std::vector<int> targetPoints;
    std::vector<size_t> searched;
    for (size_t t = 0; t < targets.size(); ++t) {
        const int targetPoint = m_pAirways->FindGraphPoint(targets[t]);
        if (targetPoint == startPoint) {
            ways[t] = {startPoint};
        } else if (targetPoint >= 0) {
            targetPoints.push_back(targetPoint);
            searched.push_back(t);
        }
    }
    if (targetPoints.empty())
        return ways;
    std::vector<std::vector<int>> found = Search(startPoint, targetPoints, classFlag, altitudeFt);
    for (size_t i = 0; i < searched.size(); ++i)
        ways[searched[i]] = std::move(found[i]);
    return ways;
}

std::vector<int> CAirwayRouter::WayTo(int point, int startPoint) const
{
    std::vector<int> way;
    for (; point != startPoint; point = m_points[size_t(point)].previous)
        way.push_back(point);
    way.push_back(startPoint);
    std::reverse(way.begin(), way.end());
    return way;
}

CAirwayRouter::SPointState& CAirwayRouter::StateOf(int point)
{
    SPointState& state = m_points[size_t(point)];
    if (m_searchOf[size_t(point)] != m_nSearch) {
        m_searchOf[size_t(point)] = m_nSearch;
        state = {std::numeric_limits<double>::infinity(), kLeftUnknown, -1, kNotListed};
    }
    return state;
}

std::vector<std::vector<int>> CAirwayRouter::Search(int startPoint, const std::vector<int>& targetPoints,
                                                    int classFlag, int altitudeFt)
{
    // A new search number makes every state stale; when the numbers run
    // out, the states are reset once.
    const size_t pointCount = size_t(m_pAirways->GetGraphPointCount());
    if (++m_nSearch == 0 || m_searchOf.size() != pointCount) {
        m_nSearch = 1;
        if (m_searchOf.size() != pointCount)
            m_points.reset(new SPointState[pointCount]);
        m_searchOf.assign(pointCount, 0);
    }
    m_workList.RemoveAll();
    const CAirwayLandmarks& landmarks = m_pAirways->GetGraphLandmarks(classFlag);
    // The least still to fly from a point to the nearest target: for each
    // target the longer of two lower bounds. Worked out once for each point
    // the search reaches.
    const auto leastLeftNm = [&](int point, SPointState& state) {
        if (state.leftNm != kLeftUnknown)
            return state.leftNm;
        double leastNm = std::numeric_limits<double>::infinity();
        for (const int target : targetPoints)
            leastNm = std::min(leastNm, std::max(ChordNm(m_pAirways->GetGraphVector(point),
                                                         m_pAirways->GetGraphVector(target)),
                                                 landmarks.LowerBoundNm(point, target)));
        return state.leftNm = leastNm;
    };
    // A point from which the landmarks say no target can be reached is never
    // listed: nothing beyond it leads anywhere, and among points of infinite
    // estimate the work list's order would mean nothing.
    constexpr double kNoWayNm = std::numeric_limits<double>::infinity();
    SPointState& first = StateOf(startPoint);
    first.costNm = 0;
    if (const double leftNm = leastLeftNm(startPoint, first); leftNm < kNoWayNm)
        first.listed = m_workList.Insert(startPoint, leftNm, 0);

    std::vector<std::vector<int>> ways(targetPoints.size());
    size_t left = targetPoints.size();
    int point = 0;
    CRouterWorkList::Ticket ticket = 0;
    while (m_workList.TakeFirst(point, ticket)) {
        SPointState& taken = StateOf(point);
        // An entry left behind by a later listing of its point is stale.
        if (taken.listed != ticket)
            continue;
        taken.listed = kNotListed;
        // A target's way is taken as the search first reaches it.
        for (size_t t = 0; t < targetPoints.size(); ++t) {
            if (targetPoints[t] == point && ways[t].empty()) {
                ways[t] = WayTo(point, startPoint);
                --left;
            }
        }
        if (left == 0)
            break;
        ++m_nOpened;
        for (const SAirwayEdge& edge : m_pAirways->GetGraphEdges(point, classFlag)) {
            if (!CAirwayList::EdgeAllows(edge, altitudeFt))
                continue;
            const double costNm = taken.costNm + edge.lengthNm;
            SPointState& next = StateOf(edge.toPoint);
            if (!(costNm < next.costNm))
                continue;
            const double leftNm = leastLeftNm(edge.toPoint, next);
            if (!(leftNm < kNoWayNm))
                continue;
            next.costNm = costNm;
            next.previous = point;
            next.listed = m_workList.Insert(edge.toPoint, costNm + leftNm, costNm);
        }
    }
    return ways;
}

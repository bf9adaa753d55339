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
    std::vector<int> way;
    const int startPoint = m_pAirways ? m_pAirways->FindGraphPoint(start) : -1;
    const int targetPoint = m_pAirways ? m_pAirways->FindGraphPoint(target) : -1;
    if (startPoint < 0 || targetPoint < 0)
        return way;
    if (startPoint == targetPoint)
        return {startPoint};
    if (!Search(startPoint, targetPoint, classFlag, altitudeFt))
        return way;
    for (int point = targetPoint; point != startPoint; point = m_points[size_t(point)].previous)
        way.push_back(point);
    way.push_back(startPoint);
    std::reverse(way.begin(), way.end());
    return way;
}

CAirwayRouter::SPointState& CAirwayRouter::StateOf(int point)
{
    SPointState& state = m_points[size_t(point)];
    if (state.search != m_nSearch)
        state = {std::numeric_limits<double>::infinity(), -1, kNotListed, m_nSearch};
    return state;
}

bool CAirwayRouter::Search(int startPoint, int targetPoint, int classFlag, int altitudeFt)
{
    // A new search number makes every state stale; when the numbers run
    // out, the states are reset once.
    if (++m_nSearch == 0 || m_points.size() != size_t(m_pAirways->GetGraphPointCount())) {
        m_nSearch = 1;
        m_points.assign(size_t(m_pAirways->GetGraphPointCount()), {0, -1, kNotListed, 0});
    }
    m_workList.RemoveAll();
    const SUnitVector& to = m_pAirways->GetGraphVector(targetPoint);
    const CAirwayLandmarks& landmarks = m_pAirways->GetGraphLandmarks(classFlag);
    // The least still to fly from a point: the longer of two lower bounds.
    const auto leastLeftNm = [&](int point) {
        return std::max(ChordNm(m_pAirways->GetGraphVector(point), to), landmarks.LowerBoundNm(point, targetPoint));
    };
    SPointState& first = StateOf(startPoint);
    first.costNm = 0;
    first.listed = m_workList.Insert(startPoint, leastLeftNm(startPoint));

    int point = 0;
    CRouterWorkList::Ticket ticket = 0;
    while (m_workList.TakeFirst(point, ticket)) {
        SPointState& taken = StateOf(point);
        // An entry left behind by a later listing of its point is stale.
        if (taken.listed != ticket)
            continue;
        taken.listed = kNotListed;
        if (point == targetPoint)
            return true;
        for (const SAirwayEdge& edge : m_pAirways->GetGraphEdges(point, classFlag)) {
            if (!CAirwayList::EdgeAllows(edge, altitudeFt))
                continue;
            const double costNm = taken.costNm + edge.lengthNm;
            SPointState& next = StateOf(edge.toPoint);
            if (!(costNm < next.costNm))
                continue;
            next.costNm = costNm;
            next.previous = point;
            next.listed = m_workList.Insert(edge.toPoint, costNm + leastLeftNm(edge.toPoint));
        }
    }
    return false;
}

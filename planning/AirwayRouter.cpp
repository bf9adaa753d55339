#include "AirwayRouter.h"

#include "AirwayList.h"
#include "AirwayRouteSegment.h"
#include "ChartPoint.h"
#include "CoreList.h"
#include "GreatCircle.h"

#include <vector>

CAirwayRouter::CAirwayRouter(const CAirwayList* airways) : m_pAirways(airways)
{
}

size_t CAirwayRouter::SPointHash::operator()(const PointKey& key) const
{
    return std::hash<double>()(key.first) * 31 + std::hash<double>()(key.second);
}

CAirwayRouter::PointKey CAirwayRouter::KeyOf(const CChartPoint& point)
{
    return {point.GetLatitude() + 0.0, point.GetLongitude() + 0.0};
}

void CAirwayRouter::AddNode(CAirwayRouteSegment* node)
{
    Add(node);
    m_nodes.emplace(KeyOf(node->GetPoint()), node);
}

CAirwayRouteSegment* CAirwayRouter::FindNode(const CChartPoint& point) const
{
    const auto found = m_nodes.find(KeyOf(point));
    return found == m_nodes.end() ? nullptr : found->second;
}

CCoreList* CAirwayRouter::FindPath(const CChartPoint& start, const CChartPoint& target, int classFlag,
                                   int altitudeFt)
{
    auto* path = new CCoreList;
    // Nodes of an earlier search know nothing of this one.
    m_nodes.clear();
    auto* first = new CAirwayRouteSegment(start, CChartPoint(0, 0), 0, GreatCircleDistanceNm(start, target));
    AddNode(first);
    m_workList.Insert(first);

    CAirwayRouteSegment* reached = nullptr;
    std::vector<CChartPoint> neighbours;
    while (CAirwayRouteSegment* node = m_workList.TakeFirst()) {
        if (node->GetPoint() == target) {
            reached = node;
            break;
        }
        neighbours.clear();
        if (m_pAirways)
            m_pAirways->AddNeighbourPositions(node->GetPoint(), classFlag, altitudeFt, neighbours);
        for (const CChartPoint& next : neighbours) {
            const double cost = node->GetCost() + GreatCircleDistanceNm(node->GetPoint(), next);
            if (CAirwayRouteSegment* known = FindNode(next)) {
                if (cost < known->GetCost()) {
                    known->SetCost(cost);
                    known->SetPrevious(*node);
                    m_workList.Reorder(known);
                }
                continue;
            }
            auto* created = new CAirwayRouteSegment(next, node->GetPoint(), cost, GreatCircleDistanceNm(next, target));
            created->SetPrevious(*node);
            m_workList.Insert(created);
            AddNode(created);
        }
    }
    m_workList.RemoveAll();

    for (CAirwayRouteSegment* node = reached; node; node = node->GetPreviousNode())
        path->InsertAt(0, new CChartPoint(node->GetPoint()));
    return path;
}

#include "AirwayRouter.h"

#include "AirwayList.h"
#include "ChartPoint.h"
#include "GreatCircle.h"

CAirwayRouter::CAirwayRouter(const CAirwayList* airways) : m_pAirways(airways)
{
}

CAirwayRouteSegment& CAirwayRouter::AddNode(int graphPoint, const CChartPoint& point, double costNm,
                                            double remainingNm)
{
    if (graphPoint >= 0)
        m_nodeOfPoint[size_t(graphPoint)] = static_cast<std::int32_t>(m_nodes.size());
    return m_nodes.emplace_back(graphPoint, point, CChartPoint(0, 0), costNm, remainingNm);
}

CCoreList* CAirwayRouter::FindPath(const CChartPoint& start, const CChartPoint& target, int classFlag,
                                   int altitudeFt)
{
    auto* path = new CCoreList;
    // Nodes of an earlier search know nothing of this one.
    m_nodes.clear();
    m_nodeOfPoint.assign(m_pAirways ? size_t(m_pAirways->GetGraphPointCount()) : 0, -1);
    const int startPoint = m_pAirways ? m_pAirways->FindGraphPoint(start) : -1;
    m_workList.Insert(&AddNode(startPoint, start, 0, GreatCircleDistanceNm(start, target)));

    CAirwayRouteSegment* reached = nullptr;
    while (CAirwayRouteSegment* node = m_workList.TakeFirst()) {
        if (node->GetPoint() == target) {
            reached = node;
            break;
        }
        if (node->GetGraphPoint() < 0)
            continue;
        for (const SAirwayEdge& edge : m_pAirways->GetGraphEdges(node->GetGraphPoint())) {
            if (!CAirwayList::EdgeAllows(edge, classFlag, altitudeFt))
                continue;
            const double cost = node->GetCost() + edge.lengthNm;
            if (const std::int32_t known = m_nodeOfPoint[size_t(edge.toPoint)]; known >= 0) {
                CAirwayRouteSegment& knownNode = m_nodes[size_t(known)];
                if (cost < knownNode.GetCost()) {
                    knownNode.SetCost(cost);
                    knownNode.SetPrevious(*node);
                    m_workList.Reorder(&knownNode);
                }
                continue;
            }
            const CChartPoint& next = m_pAirways->GetGraphPoint(edge.toPoint);
            CAirwayRouteSegment& created = AddNode(edge.toPoint, next, cost, GreatCircleDistanceNm(next, target));
            created.SetPrevious(*node);
            m_workList.Insert(&created);
        }
    }
    m_workList.RemoveAll();

    for (CAirwayRouteSegment* node = reached; node; node = node->GetPreviousNode())
        path->InsertAt(0, new CChartPoint(node->GetPoint()));
    return path;
}

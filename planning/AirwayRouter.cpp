#include "AirwayRouter.h"

#include "AirwayList.h"
#include "AirwayRouteSegment.h"
#include "AirwaySegmentPoint.h"
#include "ChartPoint.h"
#include "CoreList.h"
#include "GreatCircle.h"
#include "RouterWorkList.h"

CAirwayRouter::CAirwayRouter(const CAirwayList* airways) : m_pAirways(airways), m_pWorkList(new CRouterWorkList)
{
}

CAirwayRouter::~CAirwayRouter()
{
    // The work list only borrows the nodes; they belong to the set.
    delete m_pWorkList;
}

int CAirwayRouter::Compare(CObject* newItem, CObject* element)
{
    const double a = static_cast<CAirwayRouteSegment*>(newItem)->GetPoint().GetLatitude();
    const double b = static_cast<CAirwayRouteSegment*>(element)->GetPoint().GetLatitude();
    return a < b ? kLess : (a > b ? kGreater : kEqual);
}

CAirwayRouteSegment* CAirwayRouter::FindNode(const CChartPoint& point) const
{
    // The first node at or north of the point's latitude, then along the
    // nodes of exactly that latitude.
    int lo = 0;
    int hi = GetSize();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (static_cast<CAirwayRouteSegment*>(GetAt(mid))->GetPoint().GetLatitude() < point.GetLatitude())
            lo = mid + 1;
        else
            hi = mid;
    }
    for (int i = lo; i < GetSize(); ++i) {
        auto* node = static_cast<CAirwayRouteSegment*>(GetAt(i));
        if (node->GetPoint().GetLatitude() != point.GetLatitude())
            break;
        if (node->GetPoint().GetLongitude() == point.GetLongitude())
            return node;
    }
    return nullptr;
}

CCoreList* CAirwayRouter::FindPath(const CChartPoint& start, const CChartPoint& target, int classFlag,
                                   int altitudeFt)
{
    auto* path = new CCoreList;
    auto* first = new CAirwayRouteSegment(start, CChartPoint(0, 0), 0, GreatCircleDistanceNm(start, target));
    Add(first);
    m_pWorkList->Insert(first);

    CAirwayRouteSegment* reached = nullptr;
    while (CAirwayRouteSegment* node = m_pWorkList->TakeFirst()) {
        if (node->GetPoint() == target) {
            reached = node;
            break;
        }
        CCoreList* neighbours = m_pAirways ? m_pAirways->GetNeighbours(node->GetPoint(), classFlag, altitudeFt)
                                           : new CCoreList;
        for (int i = 0; i < neighbours->GetSize(); ++i) {
            const CChartPoint& next = static_cast<CAirwaySegmentPoint*>(neighbours->GetAt(i))->GetPosition();
            const double cost = node->GetCost() + GreatCircleDistanceNm(node->GetPoint(), next);
            if (CAirwayRouteSegment* known = FindNode(next)) {
                if (cost < known->GetCost()) {
                    known->SetCost(cost);
                    known->SetPrevious(*node);
                    m_pWorkList->Reorder(known);
                }
                continue;
            }
            auto* created = new CAirwayRouteSegment(next, node->GetPoint(), cost, GreatCircleDistanceNm(next, target));
            created->SetPrevious(*node);
            m_pWorkList->Insert(created);
            Add(created);
        }
        SafeDeleteList(neighbours);
    }
    m_pWorkList->RemoveAll();

    for (CAirwayRouteSegment* node = reached; node; node = node->GetPreviousNode())
        path->InsertAt(0, new CChartPoint(node->GetPoint()));
    return path;
}

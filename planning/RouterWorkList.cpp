#include "RouterWorkList.h"

#include "AirwayRouteSegment.h"

int CRouterWorkList::Compare(CObject* newItem, CObject* element)
{
    const double a = static_cast<CAirwayRouteSegment*>(newItem)->GetEstimate();
    const double b = static_cast<CAirwayRouteSegment*>(element)->GetEstimate();
    return a < b ? kLess : (a > b ? kGreater : kEqual);
}

CAirwayRouteSegment* CRouterWorkList::TakeFirst()
{
    if (IsEmpty())
        return nullptr;
    auto* node = static_cast<CAirwayRouteSegment*>(GetAt(0));
    RemoveAt(0);
    node->SetOpen(false);
    return node;
}

void CRouterWorkList::Reorder(CAirwayRouteSegment* node)
{
    if (node->IsOpen()) {
        for (int i = 0; i < GetSize(); ++i) {
            if (GetAt(i) == node) {
                RemoveAt(i);
                break;
            }
        }
    }
    Insert(node);
}

void CRouterWorkList::Insert(CAirwayRouteSegment* node)
{
    Add(node);
    node->SetOpen(true);
}

#include "RouterWorkList.h"

#include "AirwayRouteSegment.h"

#include <algorithm>

bool CRouterWorkList::LeavesLater(const SEntry& a, const SEntry& b)
{
    return a.estimate > b.estimate || (a.estimate == b.estimate && a.ticket > b.ticket);
}

CAirwayRouteSegment* CRouterWorkList::TakeFirst()
{
    while (!m_heap.empty()) {
        std::pop_heap(m_heap.begin(), m_heap.end(), LeavesLater);
        const SEntry first = m_heap.back();
        m_heap.pop_back();
        // An entry left behind by a later listing of its node is stale.
        if (first.node->IsOpen() && first.node->GetListedTicket() == first.ticket) {
            first.node->SetOpen(false);
            return first.node;
        }
    }
    return nullptr;
}

void CRouterWorkList::Reorder(CAirwayRouteSegment* node)
{
    Insert(node);
}

void CRouterWorkList::Insert(CAirwayRouteSegment* node)
{
    const std::uint64_t ticket = m_nNextTicket++;
    node->SetOpen(true);
    node->SetListedTicket(ticket);
    m_heap.push_back({node->GetEstimate(), ticket, node});
    std::push_heap(m_heap.begin(), m_heap.end(), LeavesLater);
}

void CRouterWorkList::RemoveAll()
{
    m_heap.clear();
}

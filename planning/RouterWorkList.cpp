#include "RouterWorkList.h"

#include <algorithm>

void CRouterWorkList::RemoveAll()
{
    m_heap.clear();
    m_nNextTicket = 0;
}

CRouterWorkList::Ticket CRouterWorkList::Insert(int point, double estimate, double flown)
{
    const Ticket ticket = m_nNextTicket++;
    const SEntry entry{estimate, flown, ticket, point};
    // Up from the new last place while the parent leaves later.
    size_t at = m_heap.size();
    m_heap.emplace_back();
    while (at > 0) {
        const size_t parent = (at - 1) / kChildren;
        if (!SLeavesLater()(m_heap[parent], entry))
            break;
        m_heap[at] = m_heap[parent];
        at = parent;
    }
    m_heap[at] = entry;
    return ticket;
}

bool CRouterWorkList::TakeFirst(int& point, Ticket& ticket)
{
    if (m_heap.empty())
        return false;
    point = m_heap.front().point;
    ticket = m_heap.front().ticket;
    const SEntry last = m_heap.back();
    m_heap.pop_back();
    const size_t size = m_heap.size();
    if (size == 0)
        return true;
    // The last entry goes down from the top while a child leaves before it.
    size_t at = 0;
    for (;;) {
        const size_t firstChild = at * kChildren + 1;
        if (firstChild >= size)
            break;
        const size_t endChild = std::min(firstChild + kChildren, size);
        size_t least = firstChild;
        for (size_t child = firstChild + 1; child < endChild; ++child)
            if (SLeavesLater()(m_heap[least], m_heap[child]))
                least = child;
        if (!SLeavesLater()(last, m_heap[least]))
            break;
        m_heap[at] = m_heap[least];
        at = least;
    }
    m_heap[at] = last;
    return true;
}

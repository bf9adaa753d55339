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
    m_heap.push_back({estimate, flown, ticket, point});
    std::push_heap(m_heap.begin(), m_heap.end(), SLeavesLater());
    return ticket;
}

bool CRouterWorkList::TakeFirst(int& point, Ticket& ticket)
{
    if (m_heap.empty())
        return false;
    std::pop_heap(m_heap.begin(), m_heap.end(), SLeavesLater());
    point = m_heap.back().point;
    ticket = m_heap.back().ticket;
    m_heap.pop_back();
    return true;
}

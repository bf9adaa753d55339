/*
 * Gathers a pass's items and runway indices, then moves them to the compositor's lists in one
 * locked step. HandOver empties what was gathered, so the destructor's call after an explicit one
 * adds nothing twice.
 */
#include "RendererItems.h"

#include "FinalDraw.h"
#include "SingleLock.h"

CRendererItems::CRendererItems(CFinalDraw* renderer, void (CFinalDraw::*clearFirst)())
    : m_pRenderer(renderer), m_clearFirst(clearFirst)
{
}

CRendererItems::~CRendererItems()
{
    HandOver();
}

CCoreList& CRendererItems::ListOf(EList list) const
{
    switch (list) {
    case EList::kGridLines: return m_pRenderer->GetGridLineList();
    case EList::kAirways: return m_pRenderer->GetAirwayList();
    case EList::kAirspaces: return m_pRenderer->GetAirspaceList();
    case EList::kNavIcons: break;
    }
    return m_pRenderer->GetNavIconList();
}

void CRendererItems::HandOver()
{
    if (!m_pRenderer) {
        // Without a compositor no list takes the items over, so they are deleted here.
        for (const auto& [list, item] : m_items)
            delete item;
    } else {
        const CSingleLock lock = m_pRenderer->ScopedLock();
        if (m_clearFirst)
            (m_pRenderer->*m_clearFirst)();
        for (const auto& [list, item] : m_items)
            ListOf(list).Add(item);
        std::vector<int>& runways = m_pRenderer->GetRunwayIndexList();
        runways.insert(runways.end(), m_runways.begin(), m_runways.end());
    }
    // The clearing is done once: a second hand-over adds to the list and keeps what the first put
    // there.
    m_clearFirst = nullptr;
    m_items.clear();
    m_runways.clear();
}

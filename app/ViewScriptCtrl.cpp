/*
 * Turns the elapsed seconds into the current item by adding up durations in play order.
 */
#include "ViewScriptCtrl.h"

#include "ViewScriptItem.h"
#include "ViewScriptList.h"

CViewScriptCtrl::~CViewScriptCtrl()
{
    delete m_pScript;
}

CViewScriptItem* CViewScriptCtrl::CurrentItem()
{
    if (!m_pScript)
        return nullptr;
    long long endSec = 0;
    for (int i = 0; i < m_pScript->GetSize(); ++i) {
        CViewScriptItem* item = m_pScript->GetItem(i);
        endSec += item->m_nDuration;
        // With durations 10 and 5, second 9 is the first item's and second 10 the second's.
        if (m_nElapsedSec < endSec)
            return item;
    }
    m_nElapsedSec = 0;
    return nullptr;
}

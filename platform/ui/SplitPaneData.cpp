/*
 * Keeps the two pointers as given and never deletes them.
 */
#include "SplitPaneData.h"

void CSplitPaneData::SetRouteData(CEntireRouteList* route, CPendingList* pending)
{
    m_pRoute = route;
    m_pPendingList = pending;
}

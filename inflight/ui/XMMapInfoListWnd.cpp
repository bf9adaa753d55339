/*
 * Overrides the selection hook to blink the chosen airport or report; rows without a position
 * start no blink.
 */
#include "XMMapInfoListWnd.h"

#include "InflightListCtrl.h"
#include "MapBaseWnd.h"

void CXMMapInfoListWnd::OnSelectionChanged()
{
    const int selected = GetList()->GetSelectedIndex();
    if (!m_pMap || selected < 0)
        return;
    CChartPoint position;
    if (GetRowPosition(*GetList()->GetItem(selected), position))
        m_pMap->StartBlink(position);
}

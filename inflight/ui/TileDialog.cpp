/*
 * Keeps the open state of a page's own menu: a toggle flips it, a close clears it, both followed
 * by RecalcLayout, and a soft-key query is answered through its data.
 */
#include "TileDialog.h"

#include "InflightButtonStatus.h"
#include "InflightCodes.h"

void CTileDialog::TrackOwnMenu(int code, void* data)
{
    switch (code) {
    case inflight::kSoftKeyQuery:
        static_cast<CInflightButtonStatus*>(data)->m_tileHasMenu = 1;
        break;
    case inflight::kToggleTileMenu:
        m_menuShown = m_menuShown ? 0 : 1;
        RecalcLayout();
        break;
    case inflight::kCloseTileMenu:
        m_menuShown = 0;
        RecalcLayout();
        break;
    default:
        break;
    }
}

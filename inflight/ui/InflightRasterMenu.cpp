/*
 * Lists a chart map's zoom levels and checks the one in force. Zoom commands go straight to the
 * map, and the checks are then read back from it, so the menu keeps no level of its own. Without a
 * map or its display settings the list is empty and notifications are ignored.
 */
#include "InflightRasterMenu.h"

#include "CockpitMessages.h"
#include "DisplayMapPrefs.h"
#include "InflightButtonStatus.h"
#include "InflightCodes.h"
#include "MapBaseWnd.h"
#include "NotifyCodes.h"

#include <string>

CInflightRasterMenu::CInflightRasterMenu(QWidget* parent, CMapBaseWnd* target)
    : CInflightListCtrl(parent, kMenuId), m_pTarget(target)
{
    SetWideMargin(1);
    const CDisplayMapPrefs* display = target ? target->GetDisplayPrefs() : nullptr;
    const int levels = display ? display->GetZoomLevelCount() : 0;
    // Levels count from 1 but row data from kFirstZoomLevel: level 3 is row 2 and carries 32.
    for (int level = 1; level <= levels; ++level)
        InsertItem("Level " + std::to_string(level), nullptr, kFirstZoomLevel + level - 1, false, 0);
    UpdateChecks();
}

void CInflightRasterMenu::UpdateChecks()
{
    // Level 0 matches no row, so nothing is checked without a target.
    const int level = m_pTarget ? m_pTarget->GetZoomLevel() : 0;
    for (int i = 0; i < GetItemCount(); ++i)
        SetItemCheckMark(GetItem(i), level == i + 1 ? 1 : 0);
    NotifyApp(inflight::kSoftKeysRefresh);
    update();
}

void CInflightRasterMenu::OnPageNotify(int code, void* data)
{
    // The settings are tested as well because the soft-key query below reads the level count from
    // them.
    if (!m_pTarget || !m_pTarget->GetDisplayPrefs())
        return;
    switch (code) {
    case NOTIFY_MAP_VIEW_CHANGED:
        UpdateChecks();
        break;
    case inflight::kZoomOut:
        m_pTarget->ZoomOut();
        UpdateChecks();
        break;
    case inflight::kZoomIn:
        m_pTarget->ZoomIn();
        UpdateChecks();
        break;
    case inflight::kSoftKeyQuery:
        if (auto* status = static_cast<CInflightButtonStatus*>(data)) {
            const int level = m_pTarget->GetZoomLevel();
            status->m_zoomIn = level < m_pTarget->GetDisplayPrefs()->GetZoomLevelCount();
            status->m_zoomOut = level > 1;
        }
        break;
    default:
        break;
    }
}

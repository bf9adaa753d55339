/*
 * Offers four fixed zoom levels for a map it does not own and keeps the check mark in step with
 * that map. Notices drive it: a changed view refreshes the marks, the zoom keys step the level,
 * and a soft-key query is answered with the directions still open.
 */
#include "InflightMapPlateMenu.h"

#include "CockpitMessages.h"
#include "InflightButtonStatus.h"
#include "InflightCodes.h"
#include "MapBaseWnd.h"
#include "NotifyCodes.h"

#include <string>

CInflightMapPlateMenu::CInflightMapPlateMenu(QWidget* parent, CMapBaseWnd* target)
    : CInflightListCtrl(parent, kMenuId), m_pTarget(target)
{
    SetWideMargin(1);
    for (int row = 0; row < kRows; ++row)
        InsertItem("Level " + std::to_string(row + 1), nullptr, 0, false, 0);
    UpdateChecks();
}

void CInflightMapPlateMenu::UpdateChecks()
{
    // Without a target the level is 0, which matches no row, since rows 0 to 3 stand for 1, 3, 5
    // and 7.
    const int level = m_pTarget ? m_pTarget->GetZoomLevel() : 0;
    for (int row = 0; row < kRows; ++row)
        SetItemCheckMark(GetItem(row), level == LevelOfRow(row) ? 1 : 0);
    update();
    NotifyApp(inflight::kSoftKeysRefresh);
}

void CInflightMapPlateMenu::OnAppNotify(int code, void* data)
{
    if (!m_pTarget || !m_pTarget->GetDisplayPrefs())
        return;
    const int level = m_pTarget->GetZoomLevel();
    switch (code) {
    case NOTIFY_MAP_VIEW_CHANGED:
        UpdateChecks();
        break;
    // The level changes quietly, without the view-changed notice: the
    // marks and the soft keys are brought up to date here.
    case inflight::kZoomIn:
        // From level 5 the step reaches 7 and is taken; from 7 it would reach 9, so the level
        // stays.
        if (level + 2 <= kDeepestLevel)
            m_pTarget->SetZoomLevel(level + 2, true, true);
        UpdateChecks();
        break;
    case inflight::kZoomOut:
        if (level - 2 > 0)
            m_pTarget->SetZoomLevel(level - 2, true, true);
        UpdateChecks();
        break;
    case inflight::kSoftKeyQuery:
        if (auto* status = static_cast<CInflightButtonStatus*>(data)) {
            status->m_zoomIn = level < kDeepestLevel;
            status->m_zoomOut = level > 1;
        }
        break;
    default:
        break;
    }
}

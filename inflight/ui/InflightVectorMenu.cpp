/*
 * Builds a tree of map options and keeps its checks and enabled states in step with the target
 * map. UpdateChecks gathers the map's settings, layers and zoom level and the weather store into
 * one state, and SetRowStates applies it row by row. Notifications either refresh the rows or step
 * the map's zoom first. Without a map or its display settings, rows keep their last state.
 */
#include "InflightVectorMenu.h"

#include "CockpitMessages.h"
#include "DisplayMapPrefs.h"
#include "InflightButtonStatus.h"
#include "InflightCodes.h"
#include "MapPrefs.h"
#include "MapWnd.h"
#include "NotifyCodes.h"
#include "VectorMenuRows.h"
#include "XMCurrent.h"

#include <optional>
#include <vector>

namespace {

constexpr int kLayersOfZoomLevel = 562;
constexpr int kFirstWeatherProduct = 1510;
constexpr int kLastWeatherProduct = 1532;
constexpr int kTfrProduct = 1528;   // the TFR list has its own refresh

}  // namespace

CInflightVectorMenu::CInflightVectorMenu(QWidget* parent, CMapWnd* target, bool portable)
    : CInflightListCtrl(parent, kMenuId), m_pTarget(target)
{
    SetWideMargin(1);
    const CDisplayMapPrefs* display = target ? target->GetDisplayPrefs() : nullptr;
    std::vector<CInflightListItem*> made;
    for (const SVectorMenuRow& row : vectormenu::Rows(display ? display->GetZoomLevelCount() : 0, portable)) {
        // A parent is given as an index into the rows already made, so it must come before its
        // children. One entry is pushed for each row, headings included, which keeps those indexes
        // right.
        CInflightListItem* parentRow = row.parent >= 0 ? made[static_cast<std::size_t>(row.parent)] : nullptr;
        made.push_back(InsertItem(row.text, parentRow, row.data, false, row.heading ? 1 : 0));
    }
    UpdateChecks();
}

void CInflightVectorMenu::SetDetailsShown(int flag)
{
    // Only stores the flag; the rows show it after the next UpdateChecks.
    m_details = flag;
}

void CInflightVectorMenu::UpdateChecks()
{
    const CDisplayMapPrefs* display = m_pTarget ? m_pTarget->GetDisplayPrefs() : nullptr;
    if (!display)
        return;
    // The map is handed the address of this pointer to fill in; it stays null if the map does not
    // answer.
    SMapLevelLayers* layers = nullptr;
    m_pTarget->OnAppNotify(kLayersOfZoomLevel, &layers);
    SVectorMenuState state;
    state.background = display->GetBackground();
    state.vectorOnBackground = display->GetVectorOnBackground();
    state.layers = layers;
    state.weather = display->GetXMMapPrefs();
    state.zoomLevel = m_pTarget->GetZoomLevel();
    state.details = m_details;
    // Loaded once, so the null test, the lock and the row checks all use the same store.
    CXMCurrent* store = theXMCurrent.load();
    state.store = store;
    if (store) {
        // The polling thread files and replaces products under the store's lock.
        const CSingleLock lock = store->ScopedLock();
        SetRowStates(state);
    } else {
        SetRowStates(state);
    }
    // Sent after the lock's scope has ended, so handlers do not run while this call holds the
    // store.
    NotifyApp(inflight::kSoftKeysRefresh);
    update();
}

void CInflightVectorMenu::SetRowStates(const SVectorMenuState& state)
{
    for (int i = 0; i < GetItemCount(); ++i) {
        CInflightListItem* row = GetItem(i);
        // Rows with children only group others and get no check of their own.
        if (row->m_hasChildren)
            continue;
        const int data = static_cast<int>(row->m_data);
        SetItemCheckMark(row, vectormenu::IsChecked(data, state) ? 1 : 0);
        // No value means the row's enabled state is left as it is.
        if (const std::optional<bool> enabled = vectormenu::IsEnabled(data, state))
            SetItemEnabled(i, *enabled ? 1 : 0);
    }
}

void CInflightVectorMenu::OnPageNotify(int code, void* data)
{
    const CDisplayMapPrefs* display = m_pTarget ? m_pTarget->GetDisplayPrefs() : nullptr;
    if (!display)
        return;
    const int level = m_pTarget->GetZoomLevel();
    // The choice of levels is the map's own.
    const int levels = display->GetZoomLevelCount();
    switch (code) {
    case NOTIFY_MAP_VIEW_CHANGED:
        UpdateChecks();
        break;
    // The quiet zoom tells no one: the scale's check and the soft keys are
    // brought up to date here, else "Out" stays lit at the widest level.
    case inflight::kZoomOut:
        // At level 1 the step would give 0, so the map is left alone, though the checks are still
        // refreshed.
        if (level - 1 >= 1)
            m_pTarget->SetZoomLevel(level - 1, true, true);
        UpdateChecks();
        break;
    case inflight::kZoomIn:
        if (level + 1 <= levels)
            m_pTarget->SetZoomLevel(level + 1, true, true);
        UpdateChecks();
        break;
    case inflight::kSoftKeyQuery:
        if (auto* status = static_cast<CInflightButtonStatus*>(data)) {
            // These match the limits tested above: with 8 levels, level 8 turns zooming in off and
            // level 1 turns zooming out off.
            status->m_zoomIn = level < levels;
            status->m_zoomOut = level > 1;
        }
        break;
    default:
        if (code >= kFirstWeatherProduct && code <= kLastWeatherProduct && code != kTfrProduct)
            UpdateChecks();
        break;
    }
}

/*
 * Lists the zoom choices for a plate view and keeps the check mark on the mode the view reports.
 * Rows carry no data, so a row's position alone links its text to a zoom. Zoom keys step from the
 * percentage really shown, so a key pressed in a fit mode leaves it for a fixed step.
 */
#include "InflightPlateMenu.h"

#include "CockpitMessages.h"
#include "InflightButtonStatus.h"
#include "InflightCodes.h"
#include "InflightPlateView.h"
#include "NotifyCodes.h"

#include <iterator>

namespace {

// Must stay in the order and length of kZooms: row 2, "Level 1", stands for 25.
constexpr const char* kRowTexts[] = {"Fit Horz", "Fit Vert", "Level 1", "Level 2", "Level 3",
                                     "Level 4",  "Level 5",  "Level 6", "Level 7"};
constexpr int kSteps[] = {25, 50, 75, 100, 125, 150, 200};

}  // namespace

CInflightPlateMenu::CInflightPlateMenu(QWidget* parent, CInflightPlateView* target)
    : CInflightListCtrl(parent, kMenuId), m_pTarget(target)
{
    SetWideMargin(1);
    for (const char* text : kRowTexts)
        InsertItem(text, nullptr, 0, false, 0);
    UpdateChecks();
}

int CInflightPlateMenu::ZoomOfRow(int row)
{
    return row >= 0 && row < static_cast<int>(std::size(kZooms)) ? kZooms[row] : kFitWidth;
}

int CInflightPlateMenu::StepIn(int percent)
{
    // The steps ascend, so the first larger one is the nearest: 60 gives 75, and 75 gives 100.
    // From 200 up, the result stays 200.
    for (int step : kSteps) {
        if (percent < step)
            return step;
    }
    return kSteps[std::size(kSteps) - 1];
}

int CInflightPlateMenu::StepOut(int percent)
{
    // Walks downwards: 60 gives 50, and 50 gives 25.
    for (auto step = std::rbegin(kSteps); step != std::rend(kSteps); ++step) {
        if (percent > *step)
            return *step;
    }
    return kSteps[0];
}

void CInflightPlateMenu::UpdateChecks()
{
    const int zoom = m_pTarget ? m_pTarget->GetZoomMode() : 0;
    for (int row = 0; row < GetItemCount(); ++row)
        SetItemCheckMark(GetItem(row), m_pTarget && zoom == ZoomOfRow(row) ? 1 : 0);
    NotifyApp(inflight::kSoftKeysRefresh);
    update();
}

void CInflightPlateMenu::Zoom(int zoom)
{
    // Has no null check of its own; OnAppNotify returns early without a target.
    m_pTarget->SetZoomPercent(zoom);
    UpdateChecks();
}

void CInflightPlateMenu::OnAppNotify(int code, void* data)
{
    if (!m_pTarget)
        return;
    const int shown = m_pTarget->GetShownPercent();
    switch (code) {
    case NOTIFY_MAP_VIEW_CHANGED:
        UpdateChecks();
        break;
    case inflight::kZoomIn:
        Zoom(StepIn(shown));
        break;
    case inflight::kZoomOut:
        Zoom(StepOut(shown));
        break;
    case inflight::kSoftKeyQuery:
        if (auto* status = static_cast<CInflightButtonStatus*>(data)) {
            status->m_zoomIn = shown < kSteps[std::size(kSteps) - 1];
            status->m_zoomOut = shown > kSteps[0];
        }
        break;
    default:
        break;
    }
}

/*
 * Builds a two-level option menu from a fixed table of rows and keeps its check marks in step with
 * the settings object it is given. A row's index is the key throughout, so the table, the heading
 * test and the settings lookup must change together. The constructor and the page's notifications
 * both end in UpdateChecks, which only reads the settings.
 */
#include "InflightHITSStatusWnd.h"

#include "CockpitMessages.h"
#include "HitsPrefs.h"
#include "InflightCodes.h"
#include "NotifyCodes.h"

namespace {

constexpr int kSettingChanged = 613;

struct SRow {
    const char* text;
    int heading;   // the row index of its heading; -1 top level
};

constexpr SRow kLayerRows[CInflightHITSStatusWnd::kRowCount] = {
    {"Background", -1}, {"Vector", 0},      {"TAWS", 0},         {"LandSat", 0},  {"Thumbnail", -1},
    {"Boxes", -1},      {"Instruments", -1}, {"Airspace", -1},    {"Obstructions", -1}, {"Manual", -1},
    {"Scale", -1},      {"Very Distant", 10}, {"Distant", 10},    {"Medium", 10},  {"Near", 10},
};

bool IsHeading(int row)
{
    return row == 0 || row == 10;
}

bool Checked(int row, const CHitsPrefs& settings)
{
    // Map types count from 0, so type 1 checks row 2, "TAWS"; a type outside 0 to 2 checks none of
    // the three.
    if (row >= 1 && row <= 3)
        return settings.GetMapType() == row - 1;
    // Levels count from 1: level 3 checks row 13, "Medium".
    if (row >= 11 && row <= 14)
        return settings.GetLevel() == row - 10;
    switch (row) {
    case 4: return settings.GetThumbNail() == 1;
    case 5: return settings.GetShowBoxes() == 1;
    case 6: return settings.GetShowInstruments() == 1;
    case 7: return settings.GetShowAirspace() == 1;
    case 8: return settings.GetShowObstructions() == 1;
    case 9: return settings.GetManual() == 1;
    default: return false;
    }
}

}  // namespace

CInflightHITSStatusWnd::CInflightHITSStatusWnd(QWidget* parent, const CHitsPrefs* settings)
    : CInflightListCtrl(parent, kMenuId), m_pSettings(settings)
{
    SetWideMargin(1);
    for (int row = 0; row < kRowCount; ++row) {
        const SRow& made = kLayerRows[row];
        // A heading must stand above its children in the table, since GetItem finds only rows
        // already inserted. With recalc false, the heights wait for the next layout.
        InsertItem(made.text, made.heading >= 0 ? GetItem(made.heading) : nullptr, 0, false, IsHeading(row) ? 1 : 0);
    }
    UpdateChecks();
}

void CInflightHITSStatusWnd::UpdateChecks()
{
    if (!m_pSettings)
        return;
    for (int row = 0; row < kRowCount; ++row)
        SetItemCheckMark(GetItem(row), Checked(row, *m_pSettings) ? 1 : 0);
    NotifyApp(inflight::kSoftKeysRefresh);
    update();
}

void CInflightHITSStatusWnd::OnPageNotify(int code, void*)
{
    switch (code) {
    case NOTIFY_MAP_VIEW_CHANGED:
    case inflight::kZoomOut:
    case inflight::kZoomIn:
    case kSettingChanged:
        UpdateChecks();
        break;
    default:
        break;
    }
}

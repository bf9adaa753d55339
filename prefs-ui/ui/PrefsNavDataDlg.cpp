/*
 * Describes the Navigation page as data: a table ties each label to a field of the per-level
 * layers, and the base class builds, loads, checks and saves the rows from it.
 */
#include "PrefsNavDataDlg.h"

#include "AllPrefs.h"
#include "DisplayMapPrefs.h"
#include "MapPrefsList.h"

namespace {

using Row = CPrefsLevelPage::SRow;
using Kind = CPrefsLevelPage::RowKind;
using L = SMapLevelLayers;

// The shortest runway of the airports drawn, in feet: no runway is longer.
constexpr int kMaxRunwayFt = 20000;

// Each row here takes a whole field, hence bit -1. A choice row stores the index of its text, so
// "Low" is kept as 2; changing the order of the texts would change what stored numbers mean. The
// larger advances leave the gaps between the groups.
std::vector<Row> NavigationRows()
{
    return {
        {"Airports", Kind::Flag, true, &L::airports, -1, {}, 16},
        {"Label", Kind::Flag, false, &L::aptLabel, -1, {}, 16},
        {"Only Public Use", Kind::Flag, false, &L::onlyPublicApt, -1, {}, 16},
        {"Runway Length", Kind::Number, false, &L::runwayLength, -1, {}, 25, 0, kMaxRunwayFt},
        {"Lat/Long Lines", Kind::Flag, true, &L::latLngLines, -1, {}, 24},
        {"TFRs", Kind::Flag, true, &L::tfrs, -1, {}, 16},
        {"Label", Kind::Flag, false, &L::tfrLabels, -1, {}, 24},
        {"VORs", Kind::Flag, true, &L::vors, -1, {}, 16},
        {"Label", Kind::Flag, false, &L::vorLabel, -1, {}, 16},
        {"Altitude", Kind::Choice, false, &L::vorType, -1, {"All", "High", "Low", "Term"}, 29},
        {"NDBs", Kind::Flag, true, &L::ndbs, -1, {}, 16},
        {"Label", Kind::Flag, false, &L::ndbLabel, -1, {}, 24},
        {"Intersections", Kind::Flag, true, &L::wpts, -1, {}, 16},
        {"Label", Kind::Flag, false, &L::wptLabel, -1, {}, 24},
        {"Obstructions", Kind::Flag, true, &L::obstructions, -1, {}, 16},
        {"Label", Kind::Flag, false, &L::obsLabel, -1, {}, 24},
        {"Airways", Kind::Flag, true, &L::airways, -1, {}, 16},
        {"Label", Kind::Flag, false, &L::airwaysLabel, -1, {}, 16},
        {"Altitude", Kind::Choice, false, &L::airwaysType, -1, {"All", "High", "Low"}, 21},
    };
}

} // namespace

// The base class keeps a reference to the level list reached through prefs, so prefs must hold one
// and outlive the page.
CPrefsNavDataDlg::CPrefsNavDataDlg(CAllPrefs& prefs, int highlightedLevel, QWidget* parent)
    : CPrefsLevelPage(*prefs.GetDisplayMapPrefs()->GetMapPrefsList(), highlightedLevel, NavigationRows(),
                      &CMapPrefsList::ResetNavDefaults, parent)
{
}

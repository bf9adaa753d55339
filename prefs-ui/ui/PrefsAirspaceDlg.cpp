/*
 * Describes the airspace page as a table of rows and leaves the work to the base page class, which
 * receives the map's zoom-level list, that table and the function that restores the airspace
 * defaults. Each flag row names an array of the level's layers by member pointer and an element of
 * it by index.
 */
#include "PrefsAirspaceDlg.h"

#include "AllPrefs.h"
#include "DisplayMapPrefs.h"
#include "MapPrefsList.h"

namespace {

using Row = CPrefsLevelPage::SRow;
using Kind = CPrefsLevelPage::RowKind;
using L = SMapLevelLayers;

// Rows may move, but each index must stay with its label: Class D is element 2 of terminalSpace.
// Headings bind to no array, hence null and -1.
std::vector<Row> AirspaceRows()
{
    return {
        {"Airspace", Kind::Heading, true, nullptr, -1, {}, 16},
        {"Alert Area", Kind::Flag, false, &L::airspace, 0, {}, 16},
        {"Danger Area", Kind::Flag, false, &L::airspace, 1, {}, 16},
        {"Military Operation Area", Kind::Flag, false, &L::airspace, 2, {}, 16},
        {"Prohibited Area", Kind::Flag, false, &L::airspace, 3, {}, 16},
        {"Restricted Area", Kind::Flag, false, &L::airspace, 4, {}, 16},
        {"Temporary Area", Kind::Flag, false, &L::airspace, 5, {}, 16},
        {"Warning Area", Kind::Flag, false, &L::airspace, 6, {}, 24},
        {"Terminal Space", Kind::Heading, true, nullptr, -1, {}, 16},
        {"Class B", Kind::Flag, false, &L::terminalSpace, 0, {}, 16},
        {"Class C", Kind::Flag, false, &L::terminalSpace, 1, {}, 16},
        {"Class D", Kind::Flag, false, &L::terminalSpace, 2, {}, 16},
        {"Class E", Kind::Flag, false, &L::terminalSpace, 3, {}, 16},
    };
}

} // namespace

CPrefsAirspaceDlg::CPrefsAirspaceDlg(CAllPrefs& prefs, int highlightedLevel, QWidget* parent)
    : CPrefsLevelPage(*prefs.GetDisplayMapPrefs()->GetMapPrefsList(), highlightedLevel, AirspaceRows(),
                      &CMapPrefsList::ResetAirspaceDefaults, parent)
{
}

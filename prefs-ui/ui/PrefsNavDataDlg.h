#pragma once
// The "Navigation" page: at which zoom levels the map draws airports, grid
// lines, TFRs, navaids, intersections, obstructions and airways, with their
// labels and filters.

#include "PrefsLevelPage.h"

class CAllPrefs;

class CPrefsNavDataDlg : public CPrefsLevelPage {
public:
    static constexpr unsigned kTemplateId = 276;

    CPrefsNavDataDlg(CAllPrefs& prefs, int highlightedLevel, QWidget* parent = nullptr);
};

#pragma once
// The "Airspace" page: at which zoom levels the map draws each kind of
// special-use airspace and each airspace class.

#include "PrefsLevelPage.h"

class CAllPrefs;

class CPrefsAirspaceDlg : public CPrefsLevelPage {
public:
    static constexpr unsigned kTemplateId = 277;

    CPrefsAirspaceDlg(CAllPrefs& prefs, int highlightedLevel, QWidget* parent = nullptr);
};

#pragma once
// The "Aircraft" page: the aircraft list of the flight-planning dialogs,
// hosted as a page. It works on the aircraft files at once, so it has
// nothing to apply and no defaults.

#include "PrefsPage.h"

#include <string>

class CAircraftListDlg;
class CAircraftProfiles;

class CAircraftPage : public CPrefsPage {
public:
    CAircraftPage(CAircraftProfiles& profiles, const std::string& documentsFolder, QWidget* parent = nullptr);

    void LoadValues() override {}
    bool ApplyValues() override { return true; }
    bool HasDefaults() const override { return false; }

private:
    CAircraftListDlg* m_pList;
};

#pragma once
// The "General" page: the settings groups in one property grid. Every edit
// goes straight into the working copy through the group that owns the row;
// on OK the page stores which groups were left expanded.

#include "MessageBoxPrompt.h"
#include "PrefsPage.h"

#include <memory>
#include <vector>

class CAllPrefs;
class CPropertyGridCtrl;
class CPropertySheetGroup;
class CPropertySheetMETARMinimums;
struct SPrefsServices;

class CPrefsPropertiesDlg : public CPrefsPage {
public:
    static constexpr unsigned kTemplateId = 352;

    CPrefsPropertiesDlg(CAllPrefs& prefs, const SPrefsServices& services, QWidget* parent = nullptr);
    ~CPrefsPropertiesDlg() override;

    // The groups build their rows from the preferences themselves.
    void LoadValues() override {}
    bool ApplyValues() override;
    void ResetToDefaults() override;

    CPropertyGridCtrl* GetGrid() const { return m_pGrid; }

private:
    // The groups' expanded flags into the preferences.
    void SaveExpandState();

    CAllPrefs& m_prefs;
    CMessageBoxPrompt m_prompt;
    std::vector<std::unique_ptr<CPropertySheetGroup>> m_groups;
    CPropertyGridCtrl* m_pGrid;
    bool m_bMovingMapShown;   // only the professional edition has a moving map
};

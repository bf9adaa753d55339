#pragma once
// "METAR Minimums": the visibility and ceiling below which a station counts
// as LIFR, IFR or MVFR, each checked against its neighbours when edited.

#include "PropertySheetGroup.h"

class CPropertySheetMETARMinimums : public CPropertySheetGroup {
public:
    static constexpr unsigned kId = 23;
    static constexpr unsigned kLifrGroup = 24, kIfrGroup = 27, kMvfrGroup = 30;

    CPropertySheetMETARMinimums(CAllPrefs& prefs, ISettingsPrompt& prompt);

    void LoadValues() override;
    void ApplyProperty(CMFCPropertyGridProperty& row) override;
    void RestoreDefaults() override;

    void ExpandLIFRGroup(bool expand) { FindRow(kLifrGroup)->Expand(expand); }
    void ExpandIFRGroup(bool expand) { FindRow(kIfrGroup)->Expand(expand); }
    void ExpandMVFRGroup(bool expand) { FindRow(kMvfrGroup)->Expand(expand); }
};

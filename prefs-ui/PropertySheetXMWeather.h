#pragma once
// "Baron Weather Layers": whether the map shows the satellite weather at all
// and which of its products, with the winds and cloud-tops levels and the
// surface-analysis forecast period. Every product row follows the display
// switch: it is offered only while the weather is shown.

#include "PropertySheetGroup.h"

class CPropertySheetXMWeather : public CPropertySheetGroup {
public:
    static constexpr unsigned kId = 1;
    static constexpr unsigned kShowRow = 2, kWindsRow = 14, kCloudTopsRow = 15, kSurfaceAnalysisRow = 61;

    CPropertySheetXMWeather(CAllPrefs& prefs, ISettingsPrompt& prompt);

    void LoadValues() override;
    void ApplyProperty(CMFCPropertyGridProperty& row) override;
    // Every product off and the forecast periods back to current; the
    // display switch and the levels keep their values.
    void RestoreDefaults() override;
};

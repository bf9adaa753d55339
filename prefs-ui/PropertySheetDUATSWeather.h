#pragma once
// "DUATS Weather Overlays": wind barbs at an altitude and the station weather
// drawn from DUATS data.

#include "PropertySheetGroup.h"

class CPropertySheetDUATSWeather : public CPropertySheetGroup {
public:
    static constexpr unsigned kId = 20;
    static constexpr unsigned kWindBarbsRow = 21, kWeatherTypeRow = 22;

    CPropertySheetDUATSWeather(CAllPrefs& prefs, ISettingsPrompt& prompt);

    void LoadValues() override;
    void ApplyProperty(CMFCPropertyGridProperty& row) override;
    // Every DUATS overlay default, the METAR minimums included.
    void RestoreDefaults() override;
};

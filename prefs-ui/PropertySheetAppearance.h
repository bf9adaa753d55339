#pragma once
// "Appearance": navigation tool tips, the background map, navigation data over
// raster backgrounds and the route line's transparency.

#include "PropertySheetGroup.h"

class CPropertySheetAppearance : public CPropertySheetGroup {
public:
    static constexpr unsigned kId = 58;
    static constexpr unsigned kBackgroundRow = 59, kVectorOnRasterRow = 60, kNavToolTipRow = 62,
                              kAirportDiagramsRow = 63, kRouteLineTransRow = 66;

    // portable: the portable layout offers only the backgrounds it carries.
    CPropertySheetAppearance(CAllPrefs& prefs, ISettingsPrompt& prompt, bool portable);

    void LoadValues() override;
    void ApplyProperty(CMFCPropertyGridProperty& row) override;
    void RestoreDefaults() override;

private:
    void EnableDependentRows();
};

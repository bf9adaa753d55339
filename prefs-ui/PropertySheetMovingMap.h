#pragma once
// "Moving Map": the own-ship icon, the instruments drawn over the map, the
// aircraft's place on the screen, the map's orientation and the lines drawn
// ahead of the aircraft.

#include "PropertySheetGroup.h"

class CPropertySheetMovingMap : public CPropertySheetGroup {
public:
    static constexpr unsigned kId = 45;
    static constexpr unsigned kIconRow = 46, kIconTransRow = 47, kInstrumentTypeRow = 48,
                              kInstrumentTransRow = 49, kShowNextDestRow = 50, kCompassArcRow = 51,
                              kScreenPosRow = 52, kBearingLineRow = 53, kBearingTextRow = 54, kTrackRow = 55,
                              kMapScaleRow = 56, kOrientationRow = 57, kProjectedCourseRow = 64,
                              kProjectedDistRow = 65;

    CPropertySheetMovingMap(CAllPrefs& prefs, ISettingsPrompt& prompt);

    void LoadValues() override;
    void ApplyProperty(CMFCPropertyGridProperty& row) override;
    // The moving-map defaults; the map's orientation stays as it is.
    void RestoreDefaults() override;

private:
    void EnableDependentRows();
    // The typed transparency held to 25..100, with the warning that names
    // what it is of when it is past either end.
    int HeldTransparency(CMFCPropertyGridPropertyEx& row, const char* what);
};

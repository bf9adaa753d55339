#pragma once
// The pages a pilot ticks for the trip kit, kept in the profile's "Settings"
// section from one trip kit to the next.

class CRegistryProfile;

struct STripKitChoices {
    // The strip scales in the order the dialog lists them.
    static constexpr int kStripScales[] = {500, 250, 100, 50};
    static constexpr int kStripScaleCount = 4;

    int faaForm = 1;
    int flightLog = 0;
    int overview = 0;
    int stripMaps = 0;
    int approach = 0;
    int sectional = 0;
    int wac = 0;
    int tac = 0;
    int lowEnroute = 0;
    int highEnroute = 0;
    int appAlternate = 0;
    int appTakeOff = 0;
    int appRadar = 0;
    // The strip scale list's position; outside 0 to 3 none is chosen.
    int stripScalePosition = 0;

    void Load(const CRegistryProfile& profile);
    void Save(CRegistryProfile& profile) const;
    // The strip scale in miles of the chosen position; 0 for none.
    int GetStripScale() const;
};

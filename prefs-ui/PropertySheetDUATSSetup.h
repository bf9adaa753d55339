#pragma once
// "DUATS Setup": how the DUATS service is reached (Internet address or a
// modem and phone number), the time zone of the briefings and how long
// briefings and weather maps stay on disk.

#include "PropertySheetGroup.h"

class IDeviceSource;

class CPropertySheetDUATSSetup : public CPropertySheetGroup {
public:
    static constexpr unsigned kId = 33;
    static constexpr unsigned kConnectionTypeRow = 34, kIPAddressRow = 35, kPortRow = 36, kTimeZoneRow = 37,
                              kTimeZoneOtherRow = 38, kBriefingDaysRow = 39, kWeatherChartDaysRow = 40,
                              kPilotNameRow = 41, kModemDeviceRow = 42, kPhoneNumberRow = 43,
                              kDirectConnectRow = 44;

    // modems: the dial-out devices the modem row offers; outlives the group.
    CPropertySheetDUATSSetup(CAllPrefs& prefs, ISettingsPrompt& prompt, const IDeviceSource& modems);

    void LoadValues() override;
    void ApplyProperty(CMFCPropertyGridProperty& row) override;
    void RestoreDefaults() override;

private:
    void EnableConnectionRows();
    void ShowTimeZoneOffset();

    const IDeviceSource& m_modems;
};

#pragma once
// The "GPS" page: where positions come from (a simulation along the route or
// a track file, or a receiver speaking one of four protocols) and the serial
// settings of the receiver. While a receiver runs, its settings are locked.

#include "PrefsPage.h"
#include "PrefsDlg.h"

#include <string>
#include <vector>

class CGPSPrefs;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class CMovingMapConfigDlg : public CPrefsPage {
public:
    static constexpr unsigned kTemplateId = 102;
    static constexpr int kSpeedId = 1002, kMultiplierId = 1003, kProfileId = 1121, kCustomSpeedId = 1368,
                         kPortId = 1160, kBaudId = 1161, kDataBitsId = 1162, kParityId = 1163, kStopBitsId = 1164,
                         kDeviceId = 1165, kStatusId = 1527;
    static constexpr int kMaxSpeedKt = 9999;
    static constexpr const char* kSpeedRange = "Please enter an integer between 0 and 9999 for the simulated speed.";
    // The replay runs this many times faster and reports every this-many-th
    // point; 0 would never move.
    static constexpr int kMaxMultiplier = 9999;
    static constexpr const char* kMultiplierRange =
        "Please enter an integer between 1 and 9999 for the track file multiplier.";

    CMovingMapConfigDlg(CGPSPrefs& gps, const SPrefsServices& services, QWidget* parent = nullptr);

    void LoadValues() override;
    bool ApplyValues() override;
    void ResetToDefaults() override;

private:
    enum Device { kSimulateRoute = 0, kNmea = 1, kGarminSerial = 2, kGarminUsb = 3, kGarminText = 4, kSimulateTrack = 5 };

    void OnDeviceChanged();
    void UpdateControls();
    bool ReceiverActive() const;
    // The box's number into value when it lies in the range; otherwise a
    // warning with the box focused (false), or, for a locked box, value kept.
    static bool ReadBox(QLineEdit* box, int minimum, int maximum, const char* rangeMessage, int& value);

    CGPSPrefs& m_gps;
    const SPrefsServices& m_services;
    std::vector<std::string> m_ports;
    QComboBox* m_pDevice;
    QRadioButton* m_pProfile;
    QRadioButton* m_pCustomSpeed;
    QLineEdit* m_pSpeed;
    QLineEdit* m_pMultiplier;
    QComboBox* m_pPort;
    QComboBox* m_pBaud;
    QComboBox* m_pDataBits;
    QComboBox* m_pParity;
    QComboBox* m_pStopBits;
    QLabel* m_pStatus;
};

#pragma once
// The "Traffic" page: the traffic receiver's port and how traffic is drawn.
// While the receiver runs its port is locked.

#include "PrefsDlg.h"
#include "PrefsPage.h"

#include <string>
#include <vector>

class CTrafficPrefs;
class QCheckBox;
class QComboBox;
class QLabel;

class CPrefsTrafficDlg : public CPrefsPage {
public:
    static constexpr unsigned kTemplateId = 344;
    static constexpr int kPortId = 1160, kShadowingId = 1173, kInverseId = 1524, kSimpleId = 1525, kStatusId = 1527;
    // The receiver talks at one speed only.
    static constexpr int kReceiverBaud = 57600;

    CPrefsTrafficDlg(CTrafficPrefs& traffic, const SPrefsServices& services, QWidget* parent = nullptr);

    void LoadValues() override;
    bool ApplyValues() override;
    void ResetToDefaults() override;

private:
    CTrafficPrefs& m_traffic;
    const SPrefsServices& m_services;
    std::vector<std::string> m_ports;
    QComboBox* m_pPort;
    QComboBox* m_pShadowing;
    QCheckBox* m_pInverse;
    QCheckBox* m_pSimple;
    QLabel* m_pStatus;
};

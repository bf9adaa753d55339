#pragma once
// The "Nearest Filter" and "Emergency Filter" pages: which airports the
// nearest-airport and emergency-landing lists offer (a shortest runway,
// controlled, with services, public use).

#include "PrefsPage.h"

class CAptFilterPrefs;
class QCheckBox;
class QSpinBox;

class CAirportFilterDlg : public CPrefsPage {
public:
    static constexpr unsigned kTemplateId = 235;
    static constexpr int kLengthId = 1003, kMinRunwayId = 1241, kControlledId = 1242, kServicesId = 1243,
                         kPublicId = 1245;

    explicit CAirportFilterDlg(CAptFilterPrefs& filter, QWidget* parent = nullptr);

    void LoadValues() override;
    bool ApplyValues() override;
    void ResetToDefaults() override;

private:
    CAptFilterPrefs& m_filter;
    QCheckBox* m_pMinRunway;
    QSpinBox* m_pLength;
    QCheckBox* m_pControlled;
    QCheckBox* m_pServices;
    QCheckBox* m_pPublic;
};

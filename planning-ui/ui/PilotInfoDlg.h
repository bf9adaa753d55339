#pragma once
// "Pilot Information": one pilot's name, address, certificate, phone and the
// DUATS and account logins. OK writes every box into the pilot; its id stays.

#include "Dialog.h"

#include <array>

class CPilot;
class QLineEdit;

class CPilotInfoDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 172;
    static constexpr int kFirstNameId = 1187, kMiddleInitialId = 1188, kLastNameId = 1189, kStreetId = 1190,
                         kCityId = 1191, kStateId = 1192, kZipId = 1193, kCertificateId = 1194, kPhoneId = 1195,
                         kDuatsAccessCodeId = 1196, kDuatsPasswordId = 1197, kAccountEmailId = 1198,
                         kAccountPasswordId = 1199;

    explicit CPilotInfoDlg(QWidget* parent = nullptr);

    // The pilot to edit; it must outlive the dialog.
    void SetPilot(CPilot* pilot) { m_pPilot = pilot; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    struct SField;
    static const SField kFields[13];

    CPilot* m_pPilot = nullptr;
    std::array<QLineEdit*, 13> m_boxes{};
};

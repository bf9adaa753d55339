#pragma once
// "Lookup Access Code": the last name and pilot certificate number by which
// the DUATS host looks up a pilot's access code. "Connect" (OK) stores both
// in the request as typed.

#include "Dialog.h"

class CLookupCode;
class QLineEdit;

class CDuatsLookupCodeDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 202;
    static constexpr int kLastNameId = 1189;
    static constexpr int kCertificateId = 1003;

    explicit CDuatsLookupCodeDlg(QWidget* parent = nullptr);

    // The request to edit, not owned; set before DoModal.
    void SetRequest(CLookupCode* request) { m_pRequest = request; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    CLookupCode* m_pRequest = nullptr;
    QLineEdit* m_pLastName;
    QLineEdit* m_pCertificate;
};

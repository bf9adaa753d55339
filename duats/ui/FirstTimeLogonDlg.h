#pragma once
// "First Time Logon": the personal, access, display and aircraft details a
// new DUATS user registers with. "Connect" (OK) checks them in order and
// stores them in the request as typed (the tail number upper-cased).

#include "Dialog.h"

class CFirstTimeLogon;

class CDuatsFirstTimeLogonDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 205;

    explicit CDuatsFirstTimeLogonDlg(QWidget* parent = nullptr);

    // The request to edit, not owned; set before DoModal.
    void SetRequest(CFirstTimeLogon* request) { m_pRequest = request; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    std::string Text(int id) const;

    CFirstTimeLogon* m_pRequest = nullptr;
};

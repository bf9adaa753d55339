#pragma once
// "Enter DUATS Access Code": the pilot's DUATS access code (8 to 10
// characters) and password, asked for before a log-on when either is
// missing. OK stores both in the pilot and saves the pilot list; a list
// that cannot be saved is told, and the log-on goes on.

#include "Dialog.h"

#include <functional>

class CPilot;
class QLineEdit;

class CAccessCodeDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 204;
    static constexpr int kAccessCodeId = 1002;
    static constexpr int kPasswordId = 1003;

    // savePilots writes the pilot list once the pilot has changed; may be empty.
    explicit CAccessCodeDlg(CPilot* pilot, std::function<void()> savePilots = {}, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    CPilot* m_pPilot;
    std::function<void()> m_savePilots;
    QLineEdit* m_pAccessCode;
    QLineEdit* m_pPassword;
};

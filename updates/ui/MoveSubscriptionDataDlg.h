#pragma once
// Asks before downloaded navigation data replace the installed data: "Yes"
// answers IDOK (install now), "No" IDCANCEL.

#include "Dialog.h"

class QPlainTextEdit;

class CMoveSubscriptionDataDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 335;
    static constexpr int kTextId = 1002;

    explicit CMoveSubscriptionDataDlg(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;

private:
    QPlainTextEdit* m_pText;
};

#pragma once
// A message with up to three buttons for the account set-up: Close (or
// Continue, or No), an optional Yes or Account Setup, and << Back. Close
// answers IDOK, Yes or Account Setup kExtraButtonId, and << Back (like
// Escape and the close box) IDCANCEL: going back is never taken for Yes.

#include "Dialog.h"

#include <string>

class QPlainTextEdit;

class CMessageDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 337;
    static constexpr int kTextId = 1002;
    static constexpr int kExtraButtonId = 1484;

    explicit CMessageDlg(QWidget* parent = nullptr);

    void SetTitle(const std::string& title) { m_strTitle = title; }
    void SetText(const std::string& text) { m_strText = text; }
    void SetCloseMode(int mode) { m_nCloseMode = mode; }
    void SetYesNoMode(int mode) { m_nYesNoMode = mode; }
    void SetAccountSetupMode(int mode) { m_nAccountSetupMode = mode; }

protected:
    void OnInitDialog() override;

private:
    std::string m_strTitle;
    std::string m_strText;
    int m_nCloseMode = 1;
    int m_nYesNoMode = 0;
    int m_nAccountSetupMode = 0;
    QPlainTextEdit* m_pText;
    QPushButton* m_pClose;
    QPushButton* m_pExtra;
    QPushButton* m_pBack;
};

// The long-text control of the account dialogs: read-only, Arial 16.
QPlainTextEdit* MakeExplanationText(int id, QWidget* parent);

#pragma once
// The account set-up sequence: a reminder for an account not yet verified,
// the account choice, the account form, the confirmation, and the question
// whether to skip. At start-up (mode 0) skipping is asked about; from the
// Help menu (mode 1) the choice simply closes.

#include <functional>
#include <string>

class CDialog;
class CUserInfo;
class QWidget;

class CAccountSetup {
public:
    // A dialog run, answering IDOK or IDCANCEL; tests answer them without a window.
    using DialogRunner = std::function<int(CDialog& dialog)>;

    // save keeps the record, false when it could not (the user is told);
    // serverBase is the account server, ending with "/".
    CAccountSetup(CUserInfo& record, int mode, std::string serverBase, std::function<bool()> save,
                  QWidget* parent = nullptr);

    void SetDialogRunner(DialogRunner runner) { m_run = std::move(runner); }
    void Run();

private:
    int ShowMessage(const char* text, int yesNo, int accountSetup);
    void Save() const;

    CUserInfo& m_record;
    const int m_nMode;
    const std::string m_strServerBase;
    std::function<bool()> m_save;
    QWidget* m_pParent;
    DialogRunner m_run;
};

/*
 * Runs the account set-up as a small state machine in which each dialog's answer picks the next
 * step. Every dialog goes through m_run, so a replaced runner can answer them without windows. Two
 * copies of the data are in play: m_record, which the dialogs receive, and the draft of what was
 * typed, which Run carries from dialog to dialog.
 */
#include "AccountSetup.h"

#include "AccountTexts.h"
#include "KeyStartupDlg.h"
#include "MessageDlg.h"
#include "UserInfo.h"
#include "UserInfoDlg.h"
#include "WinApp.h"

namespace {

enum EStep { kReminder, kChoice, kForm, kConfirmation, kSkipQuestion, kEnd };

} // namespace

// The record is held by reference and must outlive this object. Until SetDialogRunner replaces it,
// the runner shows dialogs modally.
CAccountSetup::CAccountSetup(CUserInfo& record, int mode, std::string serverBase, std::function<bool()> save,
                             QWidget* parent)
    : m_record(record),
      m_nMode(mode),
      m_strServerBase(std::move(serverBase)),
      m_save(std::move(save)),
      m_pParent(parent),
      m_run([](CDialog& dialog) { return dialog.DoModal(); })
{
}

// Without a save function nothing is kept and nothing reported. A failed save does not stop the
// sequence.
void CAccountSetup::Save() const
{
    if (m_save && !m_save())
        if (CWinApp* app = CWinApp::GetApp())
            app->GetMessageBox().Show(AccountTexts::kNotSaved, AccountTexts::kCaption, MB_OK | MB_ICONERROR);
}

int CAccountSetup::ShowMessage(const char* text, int yesNo, int accountSetup)
{
    CMessageDlg message(m_pParent);
    message.SetTitle(AccountTexts::kSetupCaption);
    message.SetText(text);
    message.SetCloseMode(m_nMode);
    message.SetYesNoMode(yesNo);
    message.SetAccountSetupMode(accountSetup);
    return m_run(message);
}

void CAccountSetup::Run()
{
    bool submitted = false;
    // What the pilot typed, kept through Back, Skip and refusals until an
    // account goes through; the record itself changes only then.
    CUserInfo typed = m_record;
    for (EStep step = kReminder; step != kEnd;) {
        switch (step) {
        case kReminder: {
            // The reminder needs both e-mail and password, since a record lacking either has no
            // account to verify. IDOK ends the set-up; another answer leads to the choice.
            const bool due = !m_record.m_strEmail.empty() && !m_record.m_strPassword.empty() && m_record.m_nVerified == 0;
            step = due && ShowMessage(AccountTexts::kNotVerified, 0, 1) == IDOK ? kEnd : kChoice;
            break;
        }
        case kChoice: {
            CKeyStartupDlg choice(m_record, m_nMode, m_strServerBase, [this] { Save(); }, m_pParent);
            choice.SetTyped(typed);
            // IDOK opens the form. Any other answer ends the set-up in mode 1 and asks the skip
            // question in mode 0.
            step = m_run(choice) == IDOK ? kForm : m_nMode == 1 ? kEnd : kSkipQuestion;
            // After a verified lookup the record is the newer copy, so the draft is refreshed from
            // it; otherwise the draft takes what was just typed.
            if (choice.WasVerified())
                typed = m_record;
            else
                choice.TakeTyped(typed);
            break;
        }
        case kForm: {
            // The server address is copied into the function, so the function does not depend on
            // this object. The stop flag is passed on to the request.
            CUserInfoDlg form(m_record, m_nMode,
                              [serverBase = m_strServerBase](const CUserInfo& account, const std::atomic<bool>& stop) {
                                  return account.CreateAccount(serverBase, &stop);
                              },
                              m_pParent);
            form.SetTyped(typed);
            if (m_run(form) != IDOK) {
                form.TakeTyped(typed);
                step = kChoice;
                break;
            }
            // The draft follows the accepted record, and the record is saved even when the form
            // reports nothing submitted.
            typed = m_record;
            submitted = form.WasSubmitted();
            Save();
            step = kConfirmation;
            break;
        }
        case kConfirmation:
            // Only a created account has had its confirmation e-mail sent.
            if (submitted)
                ShowMessage(AccountTexts::kConfirmationSent, 0, 0);
            step = kEnd;
            break;
        case kSkipQuestion:
            // Only "Yes" skips; "No" and "<< Back" return to the choice.
            step = ShowMessage(AccountTexts::kSkipQuestion, 1, 0) == CMessageDlg::kExtraButtonId ? kEnd : kChoice;
            break;
        // The loop ends before this case can run; it completes the switch over the steps.
        case kEnd:
            break;
        }
    }
}

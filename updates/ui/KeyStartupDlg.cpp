/*
 * Runs the account choice from two edit fields and four buttons. Edits pass through UpdateButtons,
 * which decides which buttons may be pressed, while the look-up and the password request both go
 * through m_wait as a work function plus a completion function. The two functions share their data
 * through shared pointers, and the work functions capture nothing of the dialog itself. The
 * caller's record is changed only in OnLookedUp, once an answer is in.
 */
#include "KeyStartupDlg.h"

#include "AccountBox.h"
#include "AccountTexts.h"
#include "HttpClient.h"
#include "MessageDlg.h"
#include "UserInfo.h"
#include "WinApp.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CKeyStartupDlg::CKeyStartupDlg(CUserInfo& record, int mode, std::string serverBase, std::function<void()> save,
                               QWidget* parent)
    : CDialog(kTemplateId, AccountTexts::kSetupCaption, parent),
      m_record(record),
      m_nMode(mode),
      m_strServerBase(std::move(serverBase)),
      m_save(std::move(save)),
      m_pEmail(new QLineEdit(this)),
      m_pPassword(new QLineEdit(this)),
      m_pUseExisting(new QPushButton("Use Existing Account", this)),
      m_pCreateNew(new QPushButton("Create New Account", this)),
      m_pSkip(new QPushButton("Skip Account Setup", this)),
      m_pForgot(new QPushButton("Forgot Password", this)),
      m_wait(this)
{
    SetControlId(m_pEmail, kEmailId);
    SetControlId(m_pPassword, kPasswordId);
    SetControlId(m_pUseExisting, kUseExistingId);
    SetControlId(m_pCreateNew, kCreateNewId);
    SetControlId(m_pSkip, IDCANCEL);
    SetControlId(m_pForgot, kForgotPasswordId);
    m_pPassword->setEchoMode(QLineEdit::Password);
    QPlainTextEdit* text = MakeExplanationText(kTextId, this);
    text->setPlainText(AccountTexts::kAccountChoice);
    auto* form = new QFormLayout;
    form->addRow("Email Address", m_pEmail);
    form->addRow("Password", m_pPassword);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_pUseExisting, m_pCreateNew, m_pForgot, m_pSkip})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addWidget(m_wait.GetStatusLine());
    layout->addLayout(buttons);
    resize(560, 360);
    connect(m_pEmail, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(m_pPassword, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(m_pUseExisting, &QPushButton::clicked, this, [this] { OnUseExisting(); });
    // This answers IDOK just as a verified log-in does, so the caller has to ask WasVerified() to
    // tell the two apart.
    connect(m_pCreateNew, &QPushButton::clicked, this, [this] { EndDialog(IDOK); });
    connect(m_pForgot, &QPushButton::clicked, this, [this] { OnForgotPassword(); });
    // Skip takes the same path as a cancel, so a request still under way is given up first.
    connect(m_pSkip, &QPushButton::clicked, this, [this] { OnCancel(); });
}

void CKeyStartupDlg::OnInitDialog()
{
    const CUserInfo& shown = m_typed ? *m_typed : m_record;
    m_pEmail->setText(QString::fromStdString(shown.m_strEmail));
    m_pPassword->setText(QString::fromStdString(shown.m_strPassword));
    // A verified record leaves nothing to skip, so the button is off unless the mode is 1:
    // verified with mode 0 disables it, verified with mode 1 enables it as "Close Account Setup".
    m_pSkip->setEnabled(m_record.m_nVerified == 0 || m_nMode == 1);
    m_pSkip->setText(m_nMode == 1 ? "Close Account Setup" : "Skip Account Setup");
    // QLineEdit sends textChanged only when the text differs, so an empty record would otherwise
    // leave the buttons as they were built.
    UpdateButtons();
}

// Overwrites just these two fields; whatever else the caller's record holds stays as it was.
void CKeyStartupDlg::TakeTyped(CUserInfo& typed) const
{
    typed.m_strEmail = m_pEmail->text().toStdString();
    typed.m_strPassword = m_pPassword->text().toStdString();
}

void CKeyStartupDlg::UpdateButtons()
{
    const bool plausible = IsPlausibleEmail(m_pEmail->text().toStdString());
    m_pForgot->setEnabled(plausible);
    // With a plausible address, "abc" keeps the button off and "abcd" turns it on, as
    // kShortestPassword is 4.
    m_pUseExisting->setEnabled(plausible && m_pPassword->text().size() >= kShortestPassword);
}

void CKeyStartupDlg::OnCancel()
{
    // The request goes first, because its completion function works on this dialog and its record.
    m_wait.Cancel();
    CDialog::OnCancel();
}

std::vector<QWidget*> CKeyStartupDlg::HeldWhileWaiting() const
{
    // The skip button is left out on purpose, so the pilot can still leave while the server is
    // being asked.
    return {m_pEmail, m_pPassword, m_pUseExisting, m_pCreateNew, m_pForgot};
}

void CKeyStartupDlg::OnUseExisting()
{
    // The worker's own record; the dialog's belongs to this thread. The look-up
    // judges these e-mail and password alone, whatever was verified before.
    auto lookedUp = std::make_shared<CUserInfo>(m_record);
    lookedUp->m_strEmail = m_pEmail->text().toStdString();
    lookedUp->m_strPassword = m_pPassword->text().toStdString();
    // OnLookedUp reads this flag as the result, so a 1 copied from the record could pass for
    // success after a look-up that never set it.
    lookedUp->m_nVerified = 0;
    auto failure = std::make_shared<std::string>();
    // The worker gets its own copy of the server address and writes only to the shared objects;
    // the dialog's members are used in the completion function alone.
    m_wait.Start(
        AccountTexts::kLookingUp, HeldWhileWaiting(),
        [lookedUp, failure, serverBase = m_strServerBase](const std::atomic<bool>& stop) {
            *failure = lookedUp->LookupAccount(serverBase, &stop);
        },
        [this, lookedUp, failure] { OnLookedUp(*lookedUp, *failure); });
}

void CKeyStartupDlg::OnLookedUp(const CUserInfo& lookedUp, const std::string& failure)
{
    if (lookedUp.m_nVerified == 1) {
        // The whole record is replaced, not just address and password, so everything the look-up
        // filled in is kept. This has to come before m_save, which stores the record.
        m_record = lookedUp;
        m_bVerified = true;
        // Calling an empty std::function throws, so a caller without a save function is allowed
        // for.
        if (m_save)
            m_save();
        EndDialog(IDOK);
        return;
    }
    // The typed account stays, unverified unless it is the one verified before.
    if (lookedUp.m_strEmail != m_record.m_strEmail || lookedUp.m_strPassword != m_record.m_strPassword)
        m_record.m_nVerified = 0;
    m_record.m_strEmail = lookedUp.m_strEmail;
    m_record.m_strPassword = lookedUp.m_strPassword;
    ShowAccountBox(failure.empty() ? AccountTexts::kNotVerifiedBox
                                   : AccountTexts::kNotVerifiedBox + ("\r\n\r\n" + failure),
                   MB_OK | MB_ICONWARNING);
}

void CKeyStartupDlg::OnForgotPassword()
{
    // The address travels encoded, so what was typed cannot add to the query.
    const std::string url = m_strServerBase + "accountinfo.php?password=1&update=1&email=" +
                            CUserInfo::EncodeFormValue(m_pEmail->text().toStdString());
    auto reply = std::make_shared<SHttpReply>();
    m_wait.Start(
        AccountTexts::kAskingForPassword, HeldWhileWaiting(),
        [url, reply](const std::atomic<bool>& stop) {
            CHttpClient client;
            // Set before Get, so that the stop flag is known to the client while the request runs.
            client.SetStopFlag(&stop);
            *reply = client.Get(url);
        },
        [this, reply] {
            // The tests run from the outside in: a failed request, then a body that is no plain
            // text, then a plain answer saying there is no such account. Whatever is left counts
            // as sent.
            if (!reply->IsSuccess()) {
                ShowAccountBox(DescribeServerFailure(*reply), MB_OK | MB_ICONERROR);
                return;
            }
            if (!IsPlainTextAnswer(reply->body)) {
                ShowAccountBox(AccountTexts::kPasswordNotAsked, MB_OK | MB_ICONERROR);
                return;
            }
            if (IsNoRecordReply(reply->body)) {
                ShowAccountBox(AccountTexts::kNoAccountForPassword, MB_OK | MB_ICONWARNING);
                return;
            }
            ShowAccountBox(AccountTexts::kPasswordSent, MB_OK | MB_ICONINFORMATION);
            // Editing either field runs UpdateButtons, which turns this on again for a plausible
            // address.
            m_pForgot->setEnabled(false);
        });
}

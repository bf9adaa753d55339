#include "KeyStartupDlg.h"

#include "AccountTexts.h"
#include "HttpClient.h"
#include "MessageDlg.h"
#include "UserInfo.h"
#include "WinApp.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

int ShowBox(const std::string& text, UINT type)
{
    CWinApp* app = CWinApp::GetApp();
    return app ? app->GetMessageBox().Show(text, AccountTexts::kCaption, type) : 0;
}

} // namespace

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
      m_pForgot(new QPushButton("Forgot Password", this))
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
    layout->addLayout(buttons);
    resize(560, 360);
    connect(m_pEmail, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(m_pPassword, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(m_pUseExisting, &QPushButton::clicked, this, [this] { OnUseExisting(); });
    connect(m_pCreateNew, &QPushButton::clicked, this, [this] { EndDialog(IDOK); });
    connect(m_pForgot, &QPushButton::clicked, this, [this] { OnForgotPassword(); });
    connect(m_pSkip, &QPushButton::clicked, this, [this] { EndDialog(IDCANCEL); });
}

void CKeyStartupDlg::OnInitDialog()
{
    m_pEmail->setText(QString::fromStdString(m_record.m_strEmail));
    m_pPassword->setText(QString::fromStdString(m_record.m_strPassword));
    m_pSkip->setEnabled(m_record.m_nVerified == 0 || m_nMode == 1);
    m_pSkip->setText(m_nMode == 1 ? "Close Account Setup" : "Skip Account Setup");
    UpdateButtons();
}

void CKeyStartupDlg::UpdateButtons()
{
    const bool plausible = IsPlausibleEmail(m_pEmail->text().toStdString());
    m_pForgot->setEnabled(plausible);
    m_pUseExisting->setEnabled(plausible && m_pPassword->text().size() >= kShortestPassword);
}

void CKeyStartupDlg::OnUseExisting()
{
    m_record.m_strEmail = m_pEmail->text().toStdString();
    m_record.m_strPassword = m_pPassword->text().toStdString();
    m_record.LookupAccount(m_strServerBase);
    if (m_record.m_nVerified == 1) {
        if (m_save)
            m_save();
        EndDialog(IDOK);
        return;
    }
    ShowBox(AccountTexts::kNotVerifiedBox, MB_OK | MB_ICONWARNING);
}

void CKeyStartupDlg::OnForgotPassword()
{
    // The address travels encoded, so what was typed cannot add to the query.
    const std::string url = m_strServerBase + "accountinfo.php?password=1&update=1&email=" +
                            CUserInfo::EncodeFormValue(m_pEmail->text().toStdString());
    if (!CHttpClient().Get(url).IsSuccess()) {
        ShowBox(AccountTexts::kNoInternet, MB_OK | MB_ICONERROR);
        return;
    }
    ShowBox(AccountTexts::kPasswordSent, MB_OK | MB_ICONINFORMATION);
    m_pForgot->setEnabled(false);
}

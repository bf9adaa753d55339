/*
 * Builds the account form from one table that ties each edit to a member of the record, so
 * filling, comparing and reading the form are loops over m_fields. Submit checks the form,
 * compares it with the record and hands a trimmed copy to m_wait, whose worker runs the creator;
 * OnCreated then either shows the refusal or writes the record and ends the dialog. Until that
 * success the record is only read. The mode decides whether Submit is a button of its own or part
 * of Continue.
 */
#include "UserInfoDlg.h"

#include "AccountBox.h"
#include "AccountTexts.h"
#include "UserInfo.h"
#include "WinApp.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Compared with the trimmed password: "abc" is refused, "abcd" passes.
constexpr int kShortestPassword = 4;

std::string TrimText(const QString& text)
{
    return text.trimmed().toStdString();
}

} // namespace

CUserInfoDlg::CUserInfoDlg(CUserInfo& record, int mode, Creator create, QWidget* parent)
    : CDialog(kTemplateId, AccountTexts::kSetupCaption, parent),
      m_record(record),
      m_nMode(mode),
      m_create(std::move(create)),
      m_wait(this)
{
    // The member pointers let OnInitDialog, FormDiffers, TakeTyped and Submit treat the fields
    // alike: a row added here is shown, compared and sent with no further code.
    const SField fields[] = {
        {kFirstNameId, "First Name", &CUserInfo::m_strFirstName}, {kLastNameId, "Last Name", &CUserInfo::m_strLastName},
        {kCompanyId, "Company", &CUserInfo::m_strCompany},        {kAddressId, "Address", &CUserInfo::m_strAddress1},
        {kCityId, "City", &CUserInfo::m_strCity},                 {kStateId, "State", &CUserInfo::m_strState},
        {kZipId, "Zip", &CUserInfo::m_strZip},                    {kPhoneId, "Phone", &CUserInfo::m_strPhone},
        {kEmailId, "Email", &CUserInfo::m_strEmail},              {kPasswordId, "Password", &CUserInfo::m_strPassword},
    };
    // The controls are made in the order Tab walks them: down the form, each
    // confirmation after its field, then the buttons from left to right.
    auto* form = new QFormLayout;
    for (const SField& field : fields) {
        auto* edit = new QLineEdit(this);
        SetControlId(edit, field.id);
        m_fields.emplace_back(field, edit);
        form->addRow(field.label, edit);
        // The confirmations have no member in the record, so they stay out of m_fields, and the
        // methods that need them name them one by one.
        if (field.id == kEmailId) {
            m_pEmailConfirm = new QLineEdit(this);
            form->addRow("Confirm Email", m_pEmailConfirm);
        }
        if (field.id == kPasswordId) {
            m_pPasswordConfirm = new QLineEdit(this);
            form->addRow("Confirm Password", m_pPasswordConfirm);
        }
    }
    m_pNewsletter = new QCheckBox("Yes, I would like to receive the Quazel Electronic Newsletter.", this);
    auto* back = new QPushButton("<< Back", this);
    m_pSubmit = new QPushButton("Submit", this);
    m_pClose = new QPushButton("Close", this);
    // Enter closes (or continues), never goes back.
    m_pClose->setDefault(true);
    // Qt makes a dialog's push buttons auto-default, so without this a focused Back button would
    // take Enter from the default one.
    back->setAutoDefault(false);
    Field(kPasswordId)->setEchoMode(QLineEdit::Password);
    m_pPasswordConfirm->setEchoMode(QLineEdit::Password);
    SetControlId(m_pEmailConfirm, kEmailConfirmId);
    SetControlId(m_pPasswordConfirm, kPasswordConfirmId);
    SetControlId(m_pNewsletter, kNewsletterId);
    SetControlId(m_pClose, IDOK);
    SetControlId(m_pSubmit, kSubmitId);
    SetControlId(back, IDCANCEL);
    form->addRow(m_pNewsletter);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(m_pSubmit);
    buttons->addWidget(m_pClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_wait.GetStatusLine());
    layout->addLayout(buttons);
    // Any change of the form makes it worth submitting.
    for (auto& entry : m_fields)
        connect(entry.second, &QLineEdit::textEdited, this, [this] { UpdateButtons(); });
    // textEdited reports typing but not setText, so filling the form does not count as a change.
    // The check box uses clicked for the same reason.
    for (QLineEdit* confirm : {m_pEmailConfirm, m_pPasswordConfirm})
        connect(confirm, &QLineEdit::textEdited, this, [this] { UpdateButtons(); });
    connect(m_pNewsletter, &QCheckBox::clicked, this, [this] { UpdateButtons(); });
    connect(m_pClose, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_pSubmit, &QPushButton::clicked, this, [this] {
        // Only an unchanged form ends the dialog here: a refused one stays open, and one being
        // sent is ended by OnCreated.
        if (Submit() == ESubmit::kUnchanged)
            EndDialog(IDOK);
    });
    connect(back, &QPushButton::clicked, this, [this] { OnCancel(); });
}

// Gives nullptr for an id the form lacks; Trimmed and CheckForm use the result unchecked, so they
// must pass ids of the form's own edits.
QLineEdit* CUserInfoDlg::Field(int id) const
{
    for (const auto& [field, edit] : m_fields)
        if (field.id == id)
            return edit;
    return id == kEmailConfirmId ? m_pEmailConfirm : id == kPasswordConfirmId ? m_pPasswordConfirm : nullptr;
}

std::string CUserInfoDlg::Trimmed(int id) const
{
    return TrimText(Field(id)->text());
}

void CUserInfoDlg::OnInitDialog()
{
    // Only the display takes the typed values. FormDiffers still compares with m_record, so "Ann"
    // carried over from an earlier step counts as a change to an empty record and is sent even if
    // nothing is edited now.
    const CUserInfo& shown = m_typed ? *m_typed : m_record;
    for (auto& [field, edit] : m_fields)
        edit->setText(QString::fromStdString(shown.*field.value));
    m_pEmailConfirm->setText(QString::fromStdString(shown.m_strEmail));
    m_pPasswordConfirm->setText(QString::fromStdString(shown.m_strPassword));
    m_pNewsletter->setChecked(shown.m_nNewsletter != 0);
    // In mode 0 the Close button, renamed below, does the submitting through OnOK.
    m_pSubmit->setVisible(m_nMode == 1);
    if (m_nMode == 0)
        m_pClose->setText("Continue");
    UpdateButtons();
    // Must follow UpdateButtons, which enables Submit each time it runs.
    m_pSubmit->setEnabled(false);
}

// Close asks only for two plausible addresses and two passwords that are not blank; whether they
// match and are long enough is left to CheckForm.
void CUserInfoDlg::UpdateButtons()
{
    const bool ready = IsPlausibleEmail(Trimmed(kEmailId)) && IsPlausibleEmail(Trimmed(kEmailConfirmId)) &&
                       !Trimmed(kPasswordId).empty() && !Trimmed(kPasswordConfirmId).empty();
    m_pClose->setEnabled(ready);
    m_pSubmit->setEnabled(true);
}

// Compares the text as it stands, untrimmed, so an added trailing blank is a change too.
bool CUserInfoDlg::FormDiffers() const
{
    for (const auto& [field, edit] : m_fields)
        if (edit->text().toStdString() != m_record.*field.value)
            return true;
    return m_pEmailConfirm->text().toStdString() != m_record.m_strEmail ||
           m_pPasswordConfirm->text().toStdString() != m_record.m_strPassword ||
           (m_pNewsletter->isChecked() ? 1 : 0) != m_record.m_nNewsletter;
}

bool CUserInfoDlg::CheckForm()
{
    // All conditions are worked out first, but only the first failed one is told, so the order
    // matters: "abc" confirmed as "abd" is called too short, not mismatched. A wrong confirmation
    // puts the focus on the field it repeats.
    const struct {
        bool failed;
        const char* message;
        int focus;
    } checks[] = {
        {!IsPlausibleEmail(Trimmed(kEmailId)), "Please enter a valid email address.", kEmailId},
        {Trimmed(kEmailConfirmId) != Trimmed(kEmailId), "The email addresses you entered dose not match, please correct.",
         kEmailId},
        {Trimmed(kPasswordId).size() < kShortestPassword, "Your password must be at least 4 characters.", kPasswordId},
        {Trimmed(kPasswordConfirmId) != Trimmed(kPasswordId), "The passwords you entered do not match, please correct.",
         kPasswordId},
    };
    for (const auto& check : checks) {
        if (check.failed) {
            ShowAccountBox(check.message, MB_OK);
            Field(check.focus)->setFocus();
            return false;
        }
    }
    return true;
}

// Keeps the text untrimmed and leaves the other members of typed alone. The confirmations are not
// taken; OnInitDialog fills them again from the address and password.
void CUserInfoDlg::TakeTyped(CUserInfo& typed) const
{
    for (const auto& [field, edit] : m_fields)
        typed.*field.value = edit->text().toStdString();
    typed.m_nNewsletter = m_pNewsletter->isChecked() ? 1 : 0;
}

CUserInfoDlg::ESubmit CUserInfoDlg::Submit()
{
    if (!CheckForm())
        return ESubmit::kRefused;
    if (!FormDiffers())
        return ESubmit::kUnchanged;
    // The record itself changes only once the server has the account.
    auto account = std::make_shared<CUserInfo>(m_record);
    // The account began as a copy of the record, so members without a field here keep their
    // values.
    for (const auto& [field, edit] : m_fields)
        account.get()->*field.value = TrimText(edit->text());
    account->m_strPasswordConfirm = Trimmed(kPasswordConfirmId);
    account->m_nNewsletter = m_pNewsletter->isChecked() ? 1 : 0;
    // Account and result are shared by the worker and the completion step, so neither depends on
    // how long the dialog lives.
    auto result = std::make_shared<CUserInfo::SCreateResult>();
    // Back is missing from this list on purpose: it must stay usable to give the request up.
    std::vector<QWidget*> held{m_pEmailConfirm, m_pPasswordConfirm, m_pNewsletter, m_pClose, m_pSubmit};
    for (const auto& entry : m_fields)
        held.push_back(entry.second);
    // The worker gets a copy of m_create and no pointer to the dialog. With no creator set, the
    // account counts as created.
    m_wait.Start(
        AccountTexts::kCreating, held,
        [account, result, create = m_create](const std::atomic<bool>& stop) {
            *result = create ? create(*account, stop) : CUserInfo::SCreateResult{true, {}};
        },
        [this, account, result] { OnCreated(*account, *result); });
    return ESubmit::kSending;
}

void CUserInfoDlg::OnCreated(const CUserInfo& account, const CUserInfo::SCreateResult& result)
{
    if (!result.created) {
        ShowAccountBox(result.error, MB_OK | MB_ICONERROR);
        return;
    }
    // Written before the dialog ends, so whoever opened it finds the new account in the record.
    m_record = account;
    m_bSubmitted = true;
    EndDialog(IDOK);
}

void CUserInfoDlg::OnOK()
{
    // While a request is out, OnCreated decides how the dialog ends.
    if (m_wait.IsWaiting())
        return;
    if (m_nMode == 0) {
        const ESubmit submitted = Submit();
        if (submitted == ESubmit::kUnchanged)
            EndDialog(IDOK);
        // A form being sent waits for OnCreated. A refused one goes on to the question below,
        // where the changes can be dropped; its default answer is No.
        if (submitted != ESubmit::kRefused)
            return;
    }
    if (!FormDiffers() ||
        ShowAccountBox("Are you sure you want to discard all the changes you've made?",
                       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES)
        EndDialog(IDOK);
}

// Unlike OnOK this asks nothing about changes: the edits keep their text, so TakeTyped can still
// read it after the dialog has closed.
void CUserInfoDlg::OnCancel()
{
    m_wait.Cancel();
    CDialog::OnCancel();
}

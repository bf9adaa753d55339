/*
 * Edits a pilot's texts through one table that drives the whole dialog. The constructor makes a
 * box for each table row, OnInitDialog fills the boxes through the getters, and OnOK checks them
 * together before writing through the setters. Boxes and rows are matched by index. SetPilot must
 * be called before the dialog opens, since the pilot is used without a null test.
 */
#include "PilotInfoDlg.h"

#include "Pilot.h"
#include "QtText.h"
#include "TypedTextCheck.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

// One row of the table: the box's control id and label, and the pilot's getter and setter as
// member pointers, so that one loop serves every field.
struct CPilotInfoDlg::SField {
    int id;
    const char* label;
    const std::string& (CPilot::*get)() const;
    void (CPilot::*set)(const std::string&);
    bool masked;
    bool optional;   // in the group of the account's extra features
};

// Row order is the order of the boxes within each group. The size 13 is repeated in the header for
// this table and for m_boxes; a new field must raise both, or the indexes no longer match.
const CPilotInfoDlg::SField CPilotInfoDlg::kFields[13] = {
    {kFirstNameId, "First Name", &CPilot::GetFirstName, &CPilot::SetFirstName, false, false},
    {kMiddleInitialId, "M.I.", &CPilot::GetMiddleInitial, &CPilot::SetMiddleInitial, false, false},
    {kLastNameId, "Last Name", &CPilot::GetLastName, &CPilot::SetLastName, false, false},
    {kStreetId, "Street", &CPilot::GetStreet, &CPilot::SetStreet, false, false},
    {kCityId, "City", &CPilot::GetCity, &CPilot::SetCity, false, false},
    {kStateId, "State", &CPilot::GetState, &CPilot::SetState, false, false},
    {kZipId, "Zip", &CPilot::GetZip, &CPilot::SetZip, false, false},
    {kCertificateId, "Pilot Certificate Number", &CPilot::GetCertificateNumber, &CPilot::SetCertificateNumber, false,
     false},
    {kPhoneId, "Phone Number (xxx-xxx-xxxx)", &CPilot::GetPhone, &CPilot::SetPhone, false, false},
    {kDuatsAccessCodeId, "DUATS Access Code", &CPilot::GetDuatsAccessCode, &CPilot::SetDuatsAccessCode, false, false},
    {kDuatsPasswordId, "DUATS Password", &CPilot::GetDuatsPassword, &CPilot::SetDuatsPassword, true, false},
    {kAccountEmailId, "Quazel Email ID", &CPilot::GetAccountEmail, &CPilot::SetAccountEmail, false, true},
    {kAccountPasswordId, "Quazel Password", &CPilot::GetAccountPassword, &CPilot::SetAccountPassword, true, true},
};

CPilotInfoDlg::CPilotInfoDlg(QWidget* parent) : CDialog(kTemplateId, "Pilot Information", parent)
{
    auto* form = new QFormLayout;
    auto* extras = new QGroupBox(QStringLiteral("For Additional Features (Optional)"), this);
    auto* extrasForm = new QFormLayout(extras);
    for (size_t i = 0; i < std::size(kFields); ++i) {
        const SField& field = kFields[i];
        auto* box = new QLineEdit(this);
        SetControlId(box, field.id);
        if (field.masked)
            box->setEchoMode(QLineEdit::Password);
        (field.optional ? extrasForm : form)->addRow(QString::fromLatin1(field.label), box);
        // Kept at the field's own index, which OnInitDialog and OnOK use to pair box and accessor.
        m_boxes[i] = box;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(extras);
    layout->addWidget(MakeOkCancelRow());
}

void CPilotInfoDlg::OnInitDialog()
{
    for (size_t i = 0; i < std::size(kFields); ++i)
        m_boxes[i]->setText(ToQString((m_pPilot->*kFields[i].get)()));
}

void CPilotInfoDlg::OnOK()
{
    std::vector<STypedText> typed;
    // Each entry carries its label, its text and a way back to its box.
    for (size_t i = 0; i < std::size(kFields); ++i)
        typed.push_back({kFields[i].label, m_boxes[i]->text(), GoBackTo(m_boxes[i])});
    // All boxes are checked before the first setter runs, so a refusal leaves the pilot wholly
    // unchanged and the dialog open.
    if (!TypedTextsMayBeSaved(typed))
        return;
    // Every text is kept as typed: a pilot may leave any of them empty.
    for (size_t i = 0; i < std::size(kFields); ++i)
        (m_pPilot->*kFields[i].set)(FromQString(m_boxes[i]->text()));
    EndDialog(IDOK);
}

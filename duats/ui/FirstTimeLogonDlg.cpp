/*
 * Builds the registration form from one table of groups and fields and moves its text between the
 * edits and the request. The table gives each field its control id, its label and its place in the
 * request; the constructor, OnInitDialog and OnOK all walk it, so a field is added as one row.
 * OnOK first runs a second table of checks and writes to the request only once every check has
 * passed. The two tables meet through the control ids alone.
 */
#include "FirstTimeLogonDlg.h"

#include "DuatsPlanChecks.h"
#include "FieldError.h"
#include "FirstTimeLogon.h"
#include "QtText.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cctype>

namespace {

// id is the number GetDlgItem finds the edit by; text tells which of the request's texts the edit
// shows and stores.
struct SField {
    int id;
    const char* label;
    CFirstTimeLogon::EText text;
};

struct SGroup {
    const char* title;
    std::vector<SField> fields;
};

// The first group gets the left column and the other three stack in the right one, so a change of
// order here also changes the layout.
const SGroup kGroups[] = {
    {"Personal Information",
     {{1187, "First", CFirstTimeLogon::kFirstName},
      {1188, "M.I.", CFirstTimeLogon::kMiddleInitial},
      {1189, "Last", CFirstTimeLogon::kLastName},
      {1120, "Street", CFirstTimeLogon::kStreet},
      {1191, "City", CFirstTimeLogon::kCity},
      {1192, "State", CFirstTimeLogon::kState},
      {1193, "Zip", CFirstTimeLogon::kZip},
      {1194, "Pilot Certificate #", CFirstTimeLogon::kCertificate},
      {1195, "Phone Number (nnn-nnn-nnnn)", CFirstTimeLogon::kPhone}}},
    {"Access Information",
     {{1002, "Personal Access Code", CFirstTimeLogon::kPersonalCode},
      {1003, "Password", CFirstTimeLogon::kPassword},
      {1157, "Security Authentication\n(Such as mothers maiden name)", CFirstTimeLogon::kSecurity}}},
    {"Computer Display Information",
     {{1158, "Characters Per Line", CFirstTimeLogon::kCharactersPerLine},
      {1159, "Lines Per Page", CFirstTimeLogon::kLinesPerPage}}},
    {"Aircraft Info",
     {{1119, "Default Tail Number", CFirstTimeLogon::kTailNumber},
      {1132, "Type/Equipment", CFirstTimeLogon::kEquipment},
      {1171, "Home Base", CFirstTimeLogon::kHomeBase},
      {1164, "Aircraft Color", CFirstTimeLogon::kAircraftColor},
      {1154, "Default Airspeed", CFirstTimeLogon::kAirspeed}}},
};
// Must stay equal to the id in the "Default Tail Number" row: it picks the one field that is
// upper-cased.
constexpr int kTailNumberId = 1119;

// Empty text passes too, so the access code may be left blank.
bool OnlyDigits(const std::string& text)
{
    return text.find_first_not_of("0123456789") == std::string::npos;
}

bool IsPassword(const std::string& text)
{
    if (text.size() < 6 || text.size() > 8)
        return false;
    // isalnum is undefined for a negative char, hence the cast.
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// Both ends are allowed: with 20 and 99, the numbers 19 and 100 fail.
bool Within(const std::string& text, long low, long high)
{
    const long value = CDuatsPlanChecks::LeadingNumber(text);
    return value >= low && value <= high;
}

bool EmptyOrRegistration(const std::string& text)
{
    return text.empty() || CDuatsPlanChecks::IsRegistration(text);
}

bool IsFilledIn(const std::string& text)
{
    return !text.empty();
}

struct SCheck {
    int id;
    bool (*passes)(const std::string& text);
    const char* message;
};

// OnOK stops at the first check that fails, so this order, the same as on the form, decides which
// message the pilot sees first.
const SCheck kChecks[] = {
    {1189, IsFilledIn, "You must enter in a last name."},
    {1194, IsFilledIn, "You must enter in a pilot certificate number."},
    {1002, OnlyDigits, "Invalid Personal Access code, numeric digits only."},
    {1003, IsPassword, "Invalid password.  6 to 8 printable characters only, no spaces."},
    {1158, [](const std::string& text) { return Within(text, 20, 99); },
     "Invalid character per line.  Numbers may range from 20 to 99."},
    {1159, [](const std::string& text) { return Within(text, 0, 99); },
     "Invalid lines per page.  Numbers may range from 0 (constant scroll) to 99."},
    {kTailNumberId, EmptyOrRegistration, "Invalid aircraft registration number."},
};

} // namespace

CDuatsFirstTimeLogonDlg::CDuatsFirstTimeLogonDlg(QWidget* parent)
    : CDialog(kTemplateId, "First Time Logon", parent)
{
    // The pilot's details beside the rest, in two columns: one column of all
    // nineteen fields is taller than a 720-line screen.
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    QVBoxLayout* column = nullptr;
    for (const SGroup& group : kGroups) {
        // Comparing addresses works because group is a reference into kGroups; a copy would never
        // match, and one column would take every group.
        if (!column || &group == &kGroups[1]) {
            column = new QVBoxLayout;
            columns->addLayout(column);
        }
        auto* box = new QGroupBox(QString::fromLatin1(group.title), this);
        auto* form = new QFormLayout(box);
        for (const SField& field : group.fields) {
            auto* edit = new QLineEdit(box);
            SetControlId(edit, field.id);
            form->addRow(QString::fromLatin1(field.label), edit);
        }
        column->addWidget(box);
    }
    // column is the right one by now; the stretch below its boxes keeps them at the top.
    column->addStretch(1);
    layout->addWidget(MakeOkCancelRow());
    GetOkButton()->setText(QStringLiteral("Connect"));
    // Has to come after the loop, which makes the edit.
    static_cast<QLineEdit*>(GetDlgItem(1003))->setEchoMode(QLineEdit::Password);
}

std::string CDuatsFirstTimeLogonDlg::Text(int id) const
{
    return FromQString(static_cast<QLineEdit*>(GetDlgItem(id))->text());
}

void CDuatsFirstTimeLogonDlg::OnInitDialog()
{
    if (!m_pRequest)
        return;
    for (const SGroup& group : kGroups) {
        for (const SField& field : group.fields)
            static_cast<QLineEdit*>(GetDlgItem(field.id))->setText(ToQString(m_pRequest->GetText(field.text)));
    }
}

void CDuatsFirstTimeLogonDlg::OnOK()
{
    // Nothing is stored during this pass, so a failed check leaves the request as it was and the
    // dialog open. A tail number typed as n123ab is checked as N123AB, the form in which it is
    // stored below.
    for (const SCheck& check : kChecks) {
        const std::string text =
            check.id == kTailNumberId ? CDuatsPlanChecks::UpperCase(Text(check.id)) : Text(check.id);
        if (!check.passes(text)) {
            ShowFieldError(check.message, GetDlgItem(check.id));
            return;
        }
    }
    if (m_pRequest) {
        for (const SGroup& group : kGroups) {
            for (const SField& field : group.fields) {
                const std::string text = Text(field.id);
                m_pRequest->SetText(field.text, field.id == kTailNumberId ? CDuatsPlanChecks::UpperCase(text) : text);
            }
        }
    }
    EndDialog(IDOK);
}

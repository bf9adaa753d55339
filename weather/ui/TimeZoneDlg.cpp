/*
 * Offers the zones as radio buttons with a text field below them, and edits two variables that
 * belong to the caller. SetTarget must come before OnInitDialog, which loads them into the
 * controls, and both must outlive the dialog's use because OnOK writes back through the pointers.
 */
#include "TimeZoneDlg.h"

#include "QtText.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The position in this array is the zone number stored by the caller, so reordering the names
// would change what stored settings mean.
constexpr const char* kZoneNames[] = {"Eastern", "Central", "Mountain", "Pacific", "Alaska", "Hawaii", "Other"};

} // namespace

CTimeZoneDlg::CTimeZoneDlg(QWidget* parent)
    : CDialog(kTemplateId, "Select Time Zone", parent), m_pZones(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral(" Time Zone "), this);
    auto* groupLayout = new QVBoxLayout(group);
    int zone = 0;
    for (const char* name : kZoneNames) {
        auto* button = new QRadioButton(QString::fromLatin1(name), group);
        // Control id and group id run in step: "Other" is zone 6 and control 1102 + 6 = 1108.
        SetControlId(button, kFirstZoneId + zone);
        m_pZones->addButton(button, zone++);
        groupLayout->addWidget(button);
    }
    m_pOtherEdit = new QLineEdit(group);
    SetControlId(m_pOtherEdit, kOtherTextId);
    groupLayout->addWidget(m_pOtherEdit);
    layout->addWidget(group);
    layout->addWidget(MakeOkCancelRow());
}

void CTimeZoneDlg::SetTarget(int* zone, std::string* otherText)
{
    m_pZone = zone;
    m_pOtherText = otherText;
}

void CTimeZoneDlg::OnInitDialog()
{
    if (!m_pZone || !m_pOtherText)
        return;
    // A number without a button, such as 7, gives null here and checks nothing.
    if (QAbstractButton* button = m_pZones->button(*m_pZone))
        button->setChecked(true);
    m_pOtherEdit->setText(ToQString(*m_pOtherText));
}

// The text is stored whichever zone is checked. Without both targets, OK just closes the dialog.
void CTimeZoneDlg::OnOK()
{
    if (m_pZone && m_pOtherText) {
        *m_pZone = m_pZones->checkedId();
        *m_pOtherText = FromQString(m_pOtherEdit->text());
    }
    EndDialog(IDOK);
}

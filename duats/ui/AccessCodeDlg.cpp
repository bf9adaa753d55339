/*
 * Edits one pilot's DUATS access code and password. The fields are filled from the pilot when the
 * dialog opens. OK checks the access code first and then the password, writes both to the pilot
 * and asks savePilots to store the list. A rejected entry keeps the dialog open with the pilot
 * unchanged.
 */
#include "AccessCodeDlg.h"

#include "FieldError.h"
#include "FileException.h"
#include "Pilot.h"
#include "QtText.h"
#include "WinApp.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CAccessCodeDlg::CAccessCodeDlg(CPilot* pilot, std::function<void()> savePilots, QWidget* parent)
    : CDialog(kTemplateId, "Enter DUATS Access Code", parent), m_pPilot(pilot), m_savePilots(std::move(savePilots)),
      m_pAccessCode(new QLineEdit(this)), m_pPassword(new QLineEdit(this))
{
    SetControlId(m_pAccessCode, kAccessCodeId);
    SetControlId(m_pPassword, kPasswordId);
    m_pPassword->setEchoMode(QLineEdit::Password);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Access Code"), m_pAccessCode);
    form->addRow(QStringLiteral("Password"), m_pPassword);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelRow());
}

void CAccessCodeDlg::OnInitDialog()
{
    // Without a pilot the fields start empty, and OnOK then checks the input but stores nothing.
    if (!m_pPilot)
        return;
    m_pAccessCode->setText(ToQString(m_pPilot->GetDuatsAccessCode()));
    m_pPassword->setText(ToQString(m_pPilot->GetDuatsPassword()));
}

void CAccessCodeDlg::OnOK()
{
    constexpr int kShortest = 8;
    constexpr int kLongest = 10;
    const std::string accessCode = FromQString(m_pAccessCode->text());
    const std::string password = FromQString(m_pPassword->text());
    // Both limits are included: 8 and 10 characters pass, 7 and 11 do not.
    if (accessCode.size() < kShortest || accessCode.size() > kLongest) {
        ShowFieldError("The access code must be between 8 and 10 digits.", m_pAccessCode);
        return;
    }
    if (password.empty()) {
        ShowFieldError("No password was entered.", m_pPassword);
        return;
    }
    // The pilot is changed before the save because savePilots takes no arguments and writes what
    // the pilot holds by then.
    if (m_pPilot) {
        m_pPilot->SetDuatsAccessCode(accessCode);
        m_pPilot->SetDuatsPassword(password);
        try {
            if (m_savePilots)
                m_savePilots();
        } catch (const CFileException& e) {
            // The log-on goes on with what was typed; the pilot learns it is not kept.
            AfxMessageBox(std::string("The access code and password could not be saved for the next start: ") +
                              e.what(),
                          MB_OK | MB_ICONWARNING);
        }
    }
    // Reached after a failed save too, so a caller that sees IDOK can read the new values from the
    // pilot.
    EndDialog(IDOK);
}

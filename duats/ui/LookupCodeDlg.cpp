/*
 * Shows two edits for the last name and the certificate number, fills them from the request when
 * the dialog opens and copies them back on OK.
 */
#include "LookupCodeDlg.h"

#include "LookupCode.h"
#include "QtText.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDuatsLookupCodeDlg::CDuatsLookupCodeDlg(QWidget* parent)
    : CDialog(kTemplateId, "Lookup Access Code", parent), m_pLastName(new QLineEdit(this)),
      m_pCertificate(new QLineEdit(this))
{
    SetControlId(m_pLastName, kLastNameId);
    SetControlId(m_pCertificate, kCertificateId);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Last Name"), m_pLastName);
    form->addRow(QStringLiteral("Pilot Certificate #"), m_pCertificate);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelRow());
    GetOkButton()->setText(QStringLiteral("Connect"));
}

void CDuatsLookupCodeDlg::OnInitDialog()
{
    // Without a request the edits are left as they are.
    if (!m_pRequest)
        return;
    m_pLastName->setText(ToQString(m_pRequest->GetLastName()));
    m_pCertificate->setText(ToQString(m_pRequest->GetCertificateNumber()));
}

void CDuatsLookupCodeDlg::OnOK()
{
    // Neither text is checked, so empty ones are stored too; without a request the dialog only
    // closes.
    if (m_pRequest) {
        m_pRequest->SetLastName(FromQString(m_pLastName->text()));
        m_pRequest->SetCertificateNumber(FromQString(m_pCertificate->text()));
    }
    EndDialog(IDOK);
}

/*
 * Moves values in two stages, between object and dialog variables and between variables and edits.
 * OK reaches WriteObject only after FromControls has accepted every field.
 */
#include "FormDlg.h"

#include "FieldForm.h"

#include <QVBoxLayout>

CFormDlg::CFormDlg(UINT templateId, const char* title, QWidget* parent)
    : CDialog(templateId, title, parent), m_pForm(new CFieldForm(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pForm);
    layout->addWidget(MakeOkCancelRow());
}

void CFormDlg::OnInitDialog()
{
    ReadObject();
    m_pForm->ToControls();
}

void CFormDlg::OnOK()
{
    if (!m_pForm->FromControls())
        return;
    WriteObject();
    EndDialog(IDOK);
}

#include "TextEditItemDlg.h"

#include <QLineEdit>
#include <QVBoxLayout>

CTextEditItemDlg::CTextEditItemDlg(QWidget* parent) : CDialog(kTemplateId, "", parent), m_pEdit(new QLineEdit(this))
{
    SetControlId(m_pEdit, kTextId);
    m_pEdit->setMinimumWidth(300);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pEdit);
    layout->addWidget(MakeOkCancelRow());
}

const char* CTextEditItemDlg::CaptionText(UINT id)
{
    switch (id) {
    case kNewListCaption:
        return "New Check List Name";
    case kEditListCaption:
        return "Edit Check List Name";
    case kNewItemCaption:
        return "New Check List Item";
    case kEditItemCaption:
        return "Edit Check List Item";
    default:
        return "";
    }
}

void CTextEditItemDlg::OnInitDialog()
{
    m_pEdit->setText(QString::fromStdString(m_strText));
    setWindowTitle(QString::fromLatin1(CaptionText(m_nCaptionId)));
}

void CTextEditItemDlg::OnOK()
{
    m_strText = m_pEdit->text().toStdString();
    EndDialog(IDOK);
}

/*
 * Edits one string in a copy: OnInitDialog puts the text into the edit, and OnOK takes it back
 * only when the check lets it pass. Caption id and text must therefore be set before the dialog
 * opens, and GetText gives the old text after Cancel.
 */
#include "TextEditItemDlg.h"

#include "QtText.h"
#include "TypedTextCheck.h"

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
    m_pEdit->setText(ToQString(m_strText));
    setWindowTitle(QString::fromLatin1(CaptionText(m_nCaptionId)));
}

void CTextEditItemDlg::OnOK()
{
    // The caption also names the field for the check. A refusal leaves the dialog open and
    // m_strText as it was.
    if (!TypedTextsMayBeSaved({{CaptionText(m_nCaptionId), m_pEdit->text(), GoBackTo(m_pEdit)}}))
        return;
    m_strText = FromQString(m_pEdit->text());
    EndDialog(IDOK);
}

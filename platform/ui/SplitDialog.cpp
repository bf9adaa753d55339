#include "SplitDialog.h"

CSplitDialog::CSplitDialog(UINT templateId, QWidget* parent)
    : QDialog(parent, Qt::Widget), m_nTemplateId(templateId)
{
}

void CSplitDialog::Create(UINT templateId, QWidget* parent)
{
    m_nTemplateId = templateId;
    // A child-style template: no caption, no border, no modal loop.
    setParent(parent, Qt::Widget);
    setModal(false);
}

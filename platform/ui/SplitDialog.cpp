#include "SplitDialog.h"

#include "EscapeInsideAWindow.h"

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

void CSplitDialog::keyPressEvent(QKeyEvent* event)
{
    if (!LeaveEscapeToTheWindow(*this, *event))
        QDialog::keyPressEvent(event);
}

/*
 * Shows the message, then selects the field's text and focuses it, so typing replaces the entry; a
 * null field gets only the message.
 */
#include "FieldError.h"

#include "WinApp.h"

#include <QComboBox>
#include <QLineEdit>

void ShowFieldError(const char* message, QWidget* field)
{
    AfxMessageBox(message, MB_OK);
    if (!field)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    field->setFocus();
}

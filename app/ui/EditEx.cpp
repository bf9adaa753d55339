#include "EditEx.h"

#include <QKeyEvent>

void CEditEx::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnEnter();
        event->accept();   // the dialog's default button never sees it
        return;
    }
    QLineEdit::keyPressEvent(event);
}

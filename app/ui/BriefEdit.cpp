/*
 * Splits what a key typed into single characters and sends each to the session at once; both Enter
 * keys go out as a carriage return.
 */
#include "BriefEdit.h"

#include "ProcessCommands.h"
#include "QtText.h"

#include <QKeyEvent>

void CBriefEdit::keyPressEvent(QKeyEvent* event)
{
    // Keys that type nothing (arrows, page keys) still move through the box.
    const QString typed = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? QStringLiteral("\r")
                                                                                           : event->text();
    if (typed.isEmpty()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // With no session the typed characters are dropped, and the box still shows none of them.
    if (m_pSession)
        for (const QChar character : typed)
            m_pSession->SendText(FromQString(QString(character)));
    event->accept();
}

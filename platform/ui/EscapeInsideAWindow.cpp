#include "EscapeInsideAWindow.h"

#include <QKeyEvent>
#include <QWidget>

bool LeaveEscapeToTheWindow(const QWidget& dialog, QKeyEvent& event)
{
    if (dialog.isWindow() || !event.matches(QKeySequence::Cancel))
        return false;
    event.ignore();
    return true;
}

#include "ReceiverViewWindow.h"

#include <QDialog>
#include <QGuiApplication>

void LetTheProgramEndWithTheViewOpen(QDialog& view)
{
    view.setAttribute(Qt::WA_QuitOnClose, false);
    // Ending, the program closes every window still shown, and a view's close
    // is its Close button; hidden as the main window goes, it is left alone.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::lastWindowClosed, &view, &QWidget::hide);
}

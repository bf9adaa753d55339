#include "ModalOrderKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Whether the window below is one the dialog was opened over, at any depth.
bool OpenedOver(const QWidget* dialog, const QWidget* below)
{
    for (const QWidget* owner = dialog->parentWidget(); owner; owner = owner->parentWidget())
        if (owner->window() == below)
            return true;
    return false;
}

} // namespace

CModalOrderKeeper::CModalOrderKeeper()
{
    QCoreApplication::instance()->installEventFilter(this);
}

CModalOrderKeeper::~CModalOrderKeeper()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool CModalOrderKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::WinIdChange || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // The order is read once the window system has the new window.
    if (widget->isWindow() && widget->isModal() && widget->isVisible())
        QTimer::singleShot(0, widget, [widget] { PutBackOnTop(widget); });
    return false;
}

void CModalOrderKeeper::PutBackOnTop(QWidget* dialog)
{
    QWindow* window = dialog->windowHandle();
    if (!window || !dialog->isVisible())
        return;
    // Only when what took its place is what it was opened over: a modal
    // window opened from it since is rightly above it.
    if (QWidget* top = QApplication::activeModalWidget(); top && !OpenedOver(dialog, top))
        return;
    // The native window alone is hidden: the dialog itself stays shown, so
    // that its event loop goes on.
    window->setVisible(false);
    window->setVisible(true);
}

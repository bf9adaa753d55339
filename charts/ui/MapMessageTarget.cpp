/*
 * Hands a message to a parent that implements the interface, at once or from the event loop.
 */
#include "MapMessageTarget.h"

#include <QPointer>
#include <QWidget>

void CMapMessageTarget::Send(QWidget* parent, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (auto* target = dynamic_cast<CMapMessageTarget*>(parent))
        target->OnMapMessage(message, wParam, lParam);
}

void CMapMessageTarget::Post(QWidget* parent, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!dynamic_cast<CMapMessageTarget*>(parent))
        return;
    // A parent deleted meanwhile leaves the guard null; Send's cast then fails and nothing is
    // called.
    QPointer<QWidget> guard(parent);
    QMetaObject::invokeMethod(
        parent, [guard, message, wParam, lParam] { Send(guard.data(), message, wParam, lParam); },
        Qt::QueuedConnection);
}

/*
 * Follows the show events of the whole application and keeps its modal windows in show order.
 * Closed and hidden ones stay listed until Top() is next asked, which drops them first.
 */
#include "ChaosModalStack.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

CChaosModalStack::CChaosModalStack()
{
    QCoreApplication::instance()->installEventFilter(this);
}

QWidget* CChaosModalStack::Top()
{
    std::erase_if(m_shown, [](const QPointer<QWidget>& window) { return !window || !window->isVisible(); });
    return m_shown.empty() ? nullptr : m_shown.back().data();
}

bool CChaosModalStack::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal()) {
            // A window shown again moves to the top.
            std::erase(m_shown, QPointer<QWidget>(widget));
            m_shown.emplace_back(widget);
        }
    }
    return false;
}

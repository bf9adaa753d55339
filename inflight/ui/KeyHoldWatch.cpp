/*
 * Filters the events of the host's top-level window from Start until Stop, and ends the hold when
 * that window is blocked or deactivated.
 */
#include "KeyHoldWatch.h"

#include <QEvent>
#include <QWidget>

CKeyHoldWatch::CKeyHoldWatch(QWidget* host, std::function<void()> letGo)
    : m_host(host), m_letGo(std::move(letGo))
{
}

void CKeyHoldWatch::Start()
{
    Stop();
    m_window = m_host->window();
    m_window->installEventFilter(this);
}

void CKeyHoldWatch::Stop()
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
}

bool CKeyHoldWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowDeactivate) {
        // The filter comes off before the callback, so a block followed by a deactivation lets the
        // key go once.
        Stop();
        m_letGo();
    }
    return QObject::eventFilter(watched, event);
}

/*
 * Maps window timer ids to QTimer objects, created on first use and reused after a kill.
 */
#include "WindowTimers.h"

#include <QTimer>

#include <algorithm>

CWindowTimers::CWindowTimers(TimerHandler onTimer) : m_onTimer(std::move(onTimer)) {}

CWindowTimers::~CWindowTimers() = default;

void CWindowTimers::SetTimer(UINT id, UINT elapseMs)
{
    std::unique_ptr<QTimer>& timer = m_timers[id];
    // Connected only on creation; connecting again at a restart would call the handler twice per
    // tick.
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] {
            // A copy: the handler may destroy this object, and with it m_onTimer.
            const TimerHandler handler = m_onTimer;
            handler(id);
        });
    }
    // A period of 3 becomes 10; the upper bound keeps the value within QTimer's int.
    timer->start(static_cast<int>(std::clamp<UINT>(elapseMs, kMinimumMs, 0x7FFFFFFF)));
}

bool CWindowTimers::KillTimer(UINT id)
{
    const auto found = m_timers.find(id);
    // A killed timer is still in the map, so its presence alone proves nothing.
    if (found == m_timers.end() || !found->second->isActive())
        return false;
    found->second->stop();
    return true;
}

bool CWindowTimers::IsRunning(UINT id) const
{
    const auto found = m_timers.find(id);
    return found != m_timers.end() && found->second->isActive();
}

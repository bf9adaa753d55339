#pragma once
// A window's timers: each has the window's own id and calls the window's
// timer handler with that id until it is killed. Main thread only; the
// timers stop when this object goes, even from inside the handler.

#include "Types.h"

#include <functional>
#include <map>
#include <memory>

class QTimer;

class CWindowTimers {
public:
    using TimerHandler = std::function<void(UINT id)>;

    explicit CWindowTimers(TimerHandler onTimer);
    ~CWindowTimers();
    CWindowTimers(const CWindowTimers&) = delete;
    CWindowTimers& operator=(const CWindowTimers&) = delete;

    // Fires id every elapseMs (10 at the least); setting a running id again
    // restarts it with the new period.
    void SetTimer(UINT id, UINT elapseMs);
    // Stops id; false when it was not running.
    bool KillTimer(UINT id);
    // Whether id is set and not killed.
    bool IsRunning(UINT id) const;

    static constexpr UINT kMinimumMs = 10;

private:
    TimerHandler m_onTimer;
    std::map<UINT, std::unique_ptr<QTimer>> m_timers;   // killed timers stay, stopped
};

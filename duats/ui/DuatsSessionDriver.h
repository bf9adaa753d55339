#pragma once
// Drives the one DUATS session the main view runs: a tick every 100 ms until
// the script is done or the session is cancelled. A non-interactive session
// whose step has not moved for 45 seconds is cancelled; an interactive one
// waits on the pilot and is exempt. When the session ends, its capture is
// saved, the requests the host or the checks refused are shown to the pilot,
// and the owner hears of it before the session goes.

#include "RootTime.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

class CProcessCommands;

class CDuatsSessionDriver : public QObject {
public:
    static constexpr int kTickMilliseconds = 100;
    static constexpr std::time_t kStallSeconds = 45;

    struct SHooks {
        // A session starts (true) or has ended (false).
        std::function<void(bool running)> running;
        // The session's status text changed.
        std::function<void(const std::string& status)> status;
        // The session ended, its capture saved; it is deleted after this.
        std::function<void(CProcessCommands& session)> ended;
    };

    explicit CDuatsSessionDriver(SHooks hooks, ClockSource clock = SystemClockNow);
    ~CDuatsSessionDriver() override;

    // Takes the session over (its script built) and starts ticking. With
    // ownsRequests its request list goes with it.
    void Start(std::unique_ptr<CProcessCommands> session, bool ownsRequests);
    bool IsRunning() const { return m_pSession != nullptr; }
    // The session ends at the next tick.
    void Cancel();
    // One tick of the timer.
    void Tick();

private:
    void CheckStall();
    void End();

    SHooks m_hooks;
    ClockSource m_clock;
    QTimer m_timer;
    std::unique_ptr<CProcessCommands> m_pSession;
    bool m_bOwnsRequests = false;
    bool m_bNoStallCheck = false;
    int m_nLastStep = -1;
    std::time_t m_stepTime = 0;
    std::string m_strLastStatus;
};

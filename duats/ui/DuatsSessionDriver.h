#pragma once
// Drives the one DUATS session the main view runs: a tick every 100 ms until
// the script is done or the session is cancelled. A session whose host has
// sent nothing for 45 seconds is cancelled, with the reason. A step may hand
// the line to the pilot, whose keys then go to the host: the session waits
// while either of them talks. The pilot's own interactive log-on is never
// cancelled for silence. The host's text is shown as it
// arrives. When the session ends, its briefing is saved, the requests the
// host or the checks refused are shown to the pilot, and the owner hears of
// it before the session goes.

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
        std::function<void(bool running)> running = {};
        // The host's text captured so far: each time it grows, and once more
        // when the session has ended.
        std::function<void(const std::string& capture)> capture = {};
        // The session waits on the pilot's keys (the live session), or no
        // longer does (null): the script went on or the session ended.
        std::function<void(CProcessCommands* session)> pilot = {};
        // The session ended, its briefing saved; it is deleted after this.
        std::function<void(CProcessCommands& session)> ended = {};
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
    void ShowCapture();
    void HandToPilot();
    void CheckStall();
    void End();

    SHooks m_hooks;
    ClockSource m_clock;
    QTimer m_timer;
    std::unique_ptr<CProcessCommands> m_pSession;
    bool m_bOwnsRequests = false;
    // The pilot has the session.
    bool m_bWithPilot = false;
    // The session is the pilot's interactive log-on.
    bool m_bPilotsSession = false;
    // The bytes the host and the pilot have sent, when they last changed.
    long long m_nLastTraffic = 0;
    std::time_t m_lastTrafficTime = 0;
    // The host's bytes as far as the text shown.
    long long m_nShownReceived = 0;
};

#pragma once
// A simulation clock the test moves: the simulator flies one round, then
// waits at its pause until the test lets it fly the next, a fixed number of
// seconds later. Free lets every pause pass so that the simulator can stop.

#include "SimulationClock.h"

#include <condition_variable>
#include <mutex>

class CSteppedSimulationClock : public CSimulationClock {
public:
    CSteppedSimulationClock(std::time_t start, int stepSeconds) : m_now(start), m_stepSeconds(stepSeconds) {}

    std::time_t Now() const override
    {
        std::lock_guard lock(m_mutex);
        return m_now;
    }
    void Pause(int) const override
    {
        std::unique_lock lock(m_mutex);
        ++m_roundsFlown;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_free || m_roundsAllowed >= m_roundsFlown; });
        m_now += m_stepSeconds;
    }

    // Waits until the simulator has flown its first round.
    void WaitForFirstRound() const
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_roundsFlown >= 1; });
    }
    // Lets the simulator fly one more round and waits until it has.
    void Step()
    {
        std::unique_lock lock(m_mutex);
        ++m_roundsAllowed;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_roundsFlown > m_roundsAllowed; });
    }
    void Free()
    {
        std::lock_guard lock(m_mutex);
        m_free = true;
        m_changed.notify_all();
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    mutable std::time_t m_now;
    int m_stepSeconds;
    mutable int m_roundsFlown = 0;
    int m_roundsAllowed = 0;
    bool m_free = false;
};

#pragma once
// A simulation clock that moves only when the simulator pauses, so a flight
// of an hour passes in a moment. The simulator's thread is held at its first
// pause until the test releases it; at every pause the test's observer sees
// the receiver as the round before left it, then the clock moves on by the
// pause.

#include "SimulationClock.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

class CSimulationClockFake : public CSimulationClock {
public:
    explicit CSimulationClockFake(std::time_t start) : m_ms(static_cast<long long>(start) * 1000) {}

    std::time_t Now() const override { return static_cast<std::time_t>(m_ms / 1000); }
    void Pause(int milliseconds) const override
    {
        while (!m_released)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (onPause)
            onPause(Now());
        m_ms += milliseconds;
    }

    // Set before the simulator is made; runs on its thread.
    std::function<void(std::time_t now)> onPause;
    // Back to the start, holding the next simulator at its first pause.
    void Reset(std::time_t start)
    {
        m_ms = static_cast<long long>(start) * 1000;
        m_released = false;
    }
    void Release() { m_released = true; }

private:
    mutable std::atomic<long long> m_ms;
    std::atomic<bool> m_released{false};
};

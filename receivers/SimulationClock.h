#pragma once
// The time and the pauses of the simulated receivers. They run on the
// computer's clock in real time; a test hands in a clock of its own so a
// half-hour flight passes in a moment.

#include <ctime>

class CSimulationClock {
public:
    virtual ~CSimulationClock() = default;

    // Seconds since the epoch.
    virtual std::time_t Now() const;
    // Waits on the calling thread.
    virtual void Pause(int milliseconds) const;

    // Seconds since local midnight of a moment of Now().
    static int LocalSecondsOfDay(std::time_t moment);

    // The computer's clock, shared by every simulator.
    static const CSimulationClock& System();
};

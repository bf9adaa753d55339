#pragma once
// Tells a hung program from a busy one: a timer on the main thread beats
// every 100 ms, and a thread of its own watches the beats. When none came
// for the limit, it logs the hang, prints the main thread's stack and ends
// the process with kHangExitCode.

class CChaosWatchdog {
public:
    static constexpr int kHangExitCode = 97;

    // Starts the beat and the watching thread; call on the main thread once
    // its event loop turns.
    static void Start(int limitMs);
    // The limit from now on (the way out of the program may take longer than
    // an answer to a click).
    static void SetLimit(int limitMs);
};

#pragma once
// Waiting on a receiver's worker thread without a fixed sleep.

#include <chrono>
#include <thread>

// Polls the condition every few milliseconds; false when it is still not met
// after the limit, so a broken receiver fails the test instead of hanging it.
template <class Condition>
bool WaitFor(Condition condition, int limitMs = 5000)
{
    for (int waited = 0; waited < limitMs; waited += 5) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

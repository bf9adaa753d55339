#pragma once
// Runs a series of steps on a thread of its own, one after the other, until
// the last is done, a step finds no use in going on, or the owner stops the
// series. Start, Stop and Wait are called from one thread, the owner's.

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

class CStepThread {
public:
    // Returns false when the steps after it are of no use any more.
    using Step = std::function<bool()>;

    CStepThread() = default;
    // Stops the series.
    ~CStepThread();
    CStepThread(const CStepThread&) = delete;
    CStepThread& operator=(const CStepThread&) = delete;

    // Stops the series under way, then runs these.
    void Start(std::vector<Step> steps);
    // The step under way is let finish and no other begins; returns once
    // the thread is done.
    void Stop();
    // Returns once the series has ended.
    void Wait();

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

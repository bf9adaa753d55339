/*
 * Polls a thread against a steady-clock deadline, testing the thread first, so one already ended
 * gives true even with a zero bound.
 */
#include "ThreadWait.h"

#include "CoreThread.h"

bool WaitForThreadEnd(const CWinThread* thread, std::chrono::milliseconds bound, const std::function<void()>& idle)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (CCoreThread::IsRunning(thread)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        if (idle)
            idle();
        Sleep(CCoreThread::kPollMs);
    }
    return true;
}

#pragma once
// Work a window must not wait for in place (a request to a server that may
// be slow or silent) runs on a worker thread, and its end comes back to the
// main thread as a posted message, as every worker's results do. Meanwhile
// the window keeps painting and its buttons keep working. Cancelling, or the
// owner going, raises the work's stop flag and drops its end unheard, so a
// late answer never reaches a closed window.

#include <atomic>
#include <functional>
#include <memory>

class CWorkerRequest {
public:
    // Runs on the worker; it should give up soon after stop turns true, and
    // must own (or share) everything it touches.
    using Work = std::function<void(const std::atomic<bool>& stop)>;

    CWorkerRequest() = default;
    // Cancels a request still running.
    ~CWorkerRequest();
    CWorkerRequest(const CWorkerRequest&) = delete;
    CWorkerRequest& operator=(const CWorkerRequest&) = delete;

    // Main thread: starts work on a worker thread; done runs on the main
    // thread once it has finished, unless cancelled first. One request at a
    // time: a request still running is cancelled. False (nothing runs, done
    // never does) when there is no application to hear the end.
    bool Start(Work work, std::function<void()> done);
    // True from Start until done has run or the request was cancelled.
    bool IsRunning() const { return m_pRun != nullptr; }
    // Raises the stop flag; done will not run.
    void Cancel();

    struct SRun;

private:
    std::shared_ptr<SRun> m_pRun;
};

#pragma once
// A thread object: either a worker running a thread procedure, or a
// user-interface thread with its own message queue and loop. The object can
// outlive its thread (auto-delete off), so its exit code stays readable.

#include "MessageQueue.h"
#include "Object.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using AFX_THREADPROC = UINT (*)(void* param);

class CWinThread : public CObject {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread() = default;
    CWinThread(AFX_THREADPROC proc, void* param);
    // Waits for a thread that still runs, so its code never outlives the object.
    ~CWinThread() override;

    // Starts the thread; with CREATE_SUSPENDED it waits for ResumeThread.
    bool CreateThread(DWORD createFlags = 0);
    void ResumeThread();

    // Queues a message for the thread's loop; false when no thread was made.
    bool PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Asks the loop to end; the thread's exit code becomes exitCode.
    void PostQuitMessage(int exitCode);

    // False until CreateThread succeeds (the framework's null thread handle).
    bool HasHandle() const { return m_state != nullptr; }
    // STILL_ACTIVE while the thread runs; false when there is no thread.
    bool GetExitCodeThread(DWORD& exitCode) const;
    // Waits for the thread to end (no limit).
    void Join();

    bool m_bAutoDelete = true;

protected:
    // User-interface threads: set-up, then the message loop, then clean-up.
    virtual bool InitInstance();
    virtual int Run();
    virtual int ExitInstance();
    // Handles one posted message; answers whether it knew the message.
    virtual bool OnThreadMessage(const MSG& msg);
    // The loop's timer: OnThreadTimer(id) runs every period between messages
    // until it is killed. One per thread; setting it again replaces it.
    // Called on the thread itself.
    void SetThreadTimer(UINT id, unsigned milliseconds);
    void KillThreadTimer();
    virtual void OnThreadTimer(UINT id);

private:
    struct State;
    void Main();

    AFX_THREADPROC m_pfnThreadProc = nullptr;
    void* m_pThreadParams = nullptr;
    std::shared_ptr<State> m_state;
    int m_quitCode = 0;
    UINT m_nTimerId = 0;
    std::chrono::milliseconds m_timerPeriod{0};
    std::chrono::steady_clock::time_point m_nextTick;
};

// The priority of a thread that must keep up with a device.
constexpr int kAboveNormalPriority = 1;

// Makes and starts a worker thread object running proc(param).
CWinThread* AfxBeginThread(AFX_THREADPROC proc, void* param, int priority = 0,
                           unsigned stackSize = 0, DWORD createFlags = 0);

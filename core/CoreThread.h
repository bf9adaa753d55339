#pragma once
// Base of the program's own user-interface threads (those with a message loop).
// The object outlives its thread; whoever creates it deletes it.

#include "WinThread.h"

class CCoreThread : public CWinThread {
    DECLARE_DYNCREATE(CCoreThread)
public:
    CCoreThread();

    // Returns once the thread has ended, polling every 100 ms; at once for a
    // null thread object or one that never started.
    static void WaitUntilFinished(const CWinThread* thread);
    // True while the thread runs.
    static bool IsRunning(const CWinThread* thread);

    static constexpr DWORD kPollMs = 100;

protected:
    bool InitInstance() override;
};

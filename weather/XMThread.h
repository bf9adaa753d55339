#pragma once
// The satellite-weather polling thread's object: its data list over the
// receiver's data folder and the flag that ends it. The main thread creates
// it, starts a worker running XMThreadProc on it, and to stop sets the flag,
// waits for the worker to end and deletes it.

#include "CoreThreadObject.h"
#include "Types.h"

#include <condition_variable>
#include <mutex>
#include <string>

class CXMCurrent;
class CXMDataList;

class CXMThread : public CCoreThreadObject {
public:
    static constexpr DWORD kPollPeriodMs = 5000;

    // The data list reads folder and files into store (not owned).
    CXMThread(const std::string& folder, CXMCurrent* store, DWORD pollPeriodMs = kPollPeriodMs);
    ~CXMThread() override;
    CXMThread(const CXMThread&) = delete;
    CXMThread& operator=(const CXMThread&) = delete;

    CXMDataList* GetDataList() const { return m_pDataList; }

    // Main thread: ask the worker to end. It ends the pause between polls at
    // once, so the main thread waits at most for the running poll.
    void RequestStop();
    bool IsStopRequested() const;
    // Worker: waits for the period between polls, or until a stop is asked.
    void PauseBeforeNextPoll();

private:
    CXMDataList* m_pDataList;
    DWORD m_pollPeriodMs;
    mutable std::mutex m_stopMutex;
    std::condition_variable m_stopAsked;
    bool m_stopRequested = false;
};

// The worker's procedure, param being the CXMThread: polls, pauses for the
// period, and ends (returning 0) once the stop flag is set.
UINT XMThreadProc(void* param);

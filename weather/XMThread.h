#pragma once
// The satellite-weather polling thread's object: its data list over the
// receiver's data folder and the flag that ends it. The main thread creates
// it, starts a worker running XMThreadProc on it, and to stop sets the flag,
// waits for the worker to end and deletes it.

#include "CoreThreadObject.h"
#include "Types.h"

#include <atomic>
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
    DWORD GetPollPeriodMs() const { return m_pollPeriodMs; }

    // Main thread: ask the worker to end. It sees the flag after its current
    // poll and pause, so stopping takes up to a poll and a period.
    void RequestStop() { m_stopFlag = 1; }
    bool IsStopRequested() const { return m_stopFlag != 0; }

private:
    CXMDataList* m_pDataList;
    std::atomic<int> m_stopFlag{0};
    DWORD m_pollPeriodMs;
};

// The worker's procedure, param being the CXMThread: polls, pauses for the
// period, and ends (returning 0) once the stop flag is set.
UINT XMThreadProc(void* param);

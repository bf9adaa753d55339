#pragma once
// Locks shared between threads. Both kinds are re-entrant for the thread that
// holds them; only the mutex honours a time limit.

#include "Object.h"
#include "Types.h"

#include <mutex>

class CSyncObject : public CObject {
public:
    // Takes the lock, waiting at most timeoutMs (INFINITE: no limit).
    virtual bool Lock(DWORD timeoutMs = INFINITE) = 0;
    virtual bool Unlock() = 0;
};

class CCriticalSection : public CSyncObject {
public:
    // A critical section has no time limit: it always waits until it holds the lock.
    bool Lock(DWORD timeoutMs = INFINITE) override;
    bool Unlock() override;

private:
    std::recursive_mutex m_mutex;
};

class CMutex : public CSyncObject {
public:
    explicit CMutex(bool initiallyOwn = false);
    bool Lock(DWORD timeoutMs = INFINITE) override;
    bool Unlock() override;

private:
    std::recursive_timed_mutex m_mutex;
};

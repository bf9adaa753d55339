#pragma once
// A list shared between threads, with one lock: a critical section, or an
// unnamed mutex when built with useMutex 1 (only a mutex honours TryLock's limit).

#include "CoreList.h"
#include "SingleLock.h"

#include <memory>

class CCoreThreadList : public CCoreList {
public:
    explicit CCoreThreadList(int useMutex = 0);
    ~CCoreThreadList() override;

    // Waits until the caller holds the lock.
    CSingleLock* Lock();
    // Tries for 100 ms; null when the lock was not obtained.
    CSingleLock* TryLock();
    // Releases the lock and deletes the lock object.
    void Unlock(CSingleLock* lock);

    static constexpr DWORD kTryLockMs = 100;

private:
    std::unique_ptr<CSyncObject> m_pSync;
};

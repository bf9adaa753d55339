#pragma once
// Holds one CSyncObject for one owner; releases it on destruction if still held.

#include "SyncObject.h"

class CSingleLock {
public:
    explicit CSingleLock(CSyncObject* object, bool initialLock = false);
    ~CSingleLock();
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;

    bool Lock(DWORD timeoutMs = INFINITE);
    bool Unlock();
    bool IsLocked() const { return m_locked; }

private:
    CSyncObject* m_pObject;
    bool m_locked = false;
};

#pragma once
// A model object shared between threads, with one lock for all its state.
// Callers take a lock object from Lock and hand the same object to Unlock.

#include "CoreObject.h"
#include "SingleLock.h"

#include <memory>

class CCoreThreadObject : public CCoreObject {
public:
    CCoreThreadObject();
    ~CCoreThreadObject() override;

    // Waits until the caller holds the lock.
    CSingleLock* Lock();
    // Releases the lock and deletes the lock object.
    void Unlock(CSingleLock* lock);
    // Holds the lock until the returned object goes out of scope. Nothing is
    // allocated, so it suits accessors called many times a second.
    [[nodiscard]] CSingleLock ScopedLock() const;

private:
    std::unique_ptr<CCriticalSection> m_pLock;
};

// Shared by the thread bases: a held lock on object with no time limit.
CSingleLock* LockWithoutLimit(CSyncObject* object);
// Shared by the thread bases: releases and deletes a lock object.
void ReleaseLock(CSingleLock* lock);

#include "CoreThreadObject.h"

CSingleLock* LockWithoutLimit(CSyncObject* object)
{
    auto* lock = new CSingleLock(object);
    lock->Lock(INFINITE);
    return lock;
}

void ReleaseLock(CSingleLock* lock)
{
    if (!lock)
        return;
    lock->Unlock();
    delete lock;
}

CCoreThreadObject::CCoreThreadObject() : m_pLock(std::make_unique<CCriticalSection>()) {}

CCoreThreadObject::~CCoreThreadObject() = default;

CSingleLock* CCoreThreadObject::Lock()
{
    return LockWithoutLimit(m_pLock.get());
}

void CCoreThreadObject::Unlock(CSingleLock* lock)
{
    ReleaseLock(lock);
}

CSingleLock CCoreThreadObject::ScopedLock() const
{
    return CSingleLock(m_pLock.get(), true);
}

#include "CoreThreadList.h"

#include "CoreThreadObject.h"

CCoreThreadList::CCoreThreadList(int useMutex)
{
    if (useMutex == 1)
        m_pSync = std::make_unique<CMutex>(false);
    else
        m_pSync = std::make_unique<CCriticalSection>();
}

CCoreThreadList::~CCoreThreadList() = default;

CSingleLock* CCoreThreadList::Lock()
{
    return LockWithoutLimit(m_pSync.get());
}

CSingleLock* CCoreThreadList::TryLock()
{
    auto* lock = new CSingleLock(m_pSync.get());
    if (lock->Lock(kTryLockMs) && lock->IsLocked())
        return lock;
    delete lock;
    return nullptr;
}

void CCoreThreadList::Unlock(CSingleLock* lock)
{
    ReleaseLock(lock);
}

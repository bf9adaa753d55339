#include "SortedThreadList.h"

#include "CoreThreadObject.h"

CSortedThreadList::CSortedThreadList() : m_pLock(std::make_unique<CCriticalSection>()) {}

CSortedThreadList::~CSortedThreadList() = default;

CSingleLock* CSortedThreadList::Lock()
{
    return LockWithoutLimit(m_pLock.get());
}

void CSortedThreadList::Unlock(CSingleLock* lock)
{
    ReleaseLock(lock);
}

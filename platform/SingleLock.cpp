#include "SingleLock.h"

CSingleLock::CSingleLock(CSyncObject* object, bool initialLock) : m_pObject(object)
{
    if (initialLock)
        Lock();
}

CSingleLock::~CSingleLock()
{
    Unlock();
}

bool CSingleLock::Lock(DWORD timeoutMs)
{
    if (!m_locked)
        m_locked = m_pObject->Lock(timeoutMs);
    return m_locked;
}

bool CSingleLock::Unlock()
{
    if (m_locked) {
        m_pObject->Unlock();
        m_locked = false;
    }
    return true;
}

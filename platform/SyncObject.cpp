#include "SyncObject.h"

#include <chrono>

bool CCriticalSection::Lock(DWORD)
{
    m_mutex.lock();
    return true;
}

bool CCriticalSection::Unlock()
{
    m_mutex.unlock();
    return true;
}

CMutex::CMutex(bool initiallyOwn)
{
    if (initiallyOwn)
        m_mutex.lock();
}

bool CMutex::Lock(DWORD timeoutMs)
{
    if (timeoutMs == INFINITE) {
        m_mutex.lock();
        return true;
    }
    return m_mutex.try_lock_for(std::chrono::milliseconds(timeoutMs));
}

bool CMutex::Unlock()
{
    m_mutex.unlock();
    return true;
}

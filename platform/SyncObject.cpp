#include "SyncObject.h"

#include <chrono>
#include <thread>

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
    // Plain tries until the deadline rather than the library's timed lock,
    // which the thread checker cannot follow.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!m_mutex.try_lock()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool CMutex::Unlock()
{
    m_mutex.unlock();
    return true;
}

#include "MessageQueue.h"

#include <chrono>
#include <thread>

void Sleep(DWORD milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void CMessageQueue::Post(const MSG& msg)
{
    {
        std::lock_guard lock(m_mutex);
        m_messages.push_back(msg);
    }
    m_ready.notify_one();
}

bool CMessageQueue::Get(MSG& msg)
{
    std::unique_lock lock(m_mutex);
    m_ready.wait(lock, [this] { return !m_messages.empty(); });
    msg = m_messages.front();
    m_messages.pop_front();
    return msg.message != WM_QUIT;
}

bool CMessageQueue::Peek(MSG& msg)
{
    std::lock_guard lock(m_mutex);
    if (m_messages.empty())
        return false;
    msg = m_messages.front();
    m_messages.pop_front();
    return true;
}

bool CMessageQueue::WaitUntil(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(m_mutex);
    return m_ready.wait_until(lock, deadline, [this] { return !m_messages.empty(); });
}

bool CMessageQueue::IsEmpty() const
{
    std::lock_guard lock(m_mutex);
    return m_messages.empty();
}

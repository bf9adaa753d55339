#include "FreeMemoryGiveBack.h"

#include <malloc.h>

namespace {

// Builds closer together than this keep their heap between them.
constexpr std::chrono::steady_clock::duration kGiveBackInterval = std::chrono::seconds(1);

} // namespace

bool CFreeMemoryGiveBack::operator()(std::chrono::steady_clock::time_point now)
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        if (m_last && now < *m_last + m_interval)
            return false;
        m_last = now;
    }
    GiveBack(now);
    return true;
}

void CFreeMemoryGiveBack::Now(std::chrono::steady_clock::time_point now)
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_last = now;
    }
    GiveBack(now);
}

void CFreeMemoryGiveBack::GiveBack(std::chrono::steady_clock::time_point now)
{
    malloc_trim(0);
    if (m_givenBack)
        m_givenBack(now);
}

CFreeMemoryGiveBack::~CFreeMemoryGiveBack()
{
    // A give-back still waiting is dropped: waited for, it would hold the
    // program's exit up to the interval.
    std::thread soon;
    {
        const std::lock_guard<std::mutex> hold(m_soonLock);
        m_stopping = true;
        soon = std::move(m_soon);
    }
    m_wake.notify_all();
    // Joined outside the lock, which the waiting thread takes at its end.
    if (soon.joinable())
        soon.join();
}

void CFreeMemoryGiveBack::NowOrSoon()
{
    if (!(*this)(std::chrono::steady_clock::now()))
        Soon();
}

void CFreeMemoryGiveBack::Soon()
{
    std::thread ended;
    {
        const std::lock_guard<std::mutex> hold(m_soonLock);
        if (m_stopping)
            return;
        m_soonPending = true;
        // A thread that found nothing more asked after its give-back is past
        // its last trim: joining it holds the asking frame for no trim.
        if (m_soonEnded) {
            ended = std::move(m_soon);
            m_soonEnded = false;
        }
        if (!m_soon.joinable())
            m_soon = std::thread([this] { GiveBackWhenDue(); });
    }
    m_wake.notify_all();
    if (ended.joinable())
        ended.join();
}

void CFreeMemoryGiveBack::GiveBackWhenDue()
{
    std::unique_lock<std::mutex> wait(m_soonLock);
    while (m_soonPending) {
        std::chrono::steady_clock::time_point due;
        {
            const std::lock_guard<std::mutex> last(m_lock);
            due = m_last ? *m_last + m_interval : std::chrono::steady_clock::now();
        }
        if (m_wake.wait_until(wait, due, [this] { return m_stopping; }))
            return;
        m_soonPending = false;
        wait.unlock();
        (*this)(std::chrono::steady_clock::now());
        wait.lock();
    }
    // Nothing asked since: the thread ends rather than idle for the
    // program's life, and the next ask starts another.
    m_soonEnded = true;
}

namespace {

CFreeMemoryGiveBack& SharedGiveBack()
{
    // Destroyed at exit, which drops a give-back still waiting.
    static CFreeMemoryGiveBack giveBack(kGiveBackInterval);
    return giveBack;
}

} // namespace

void GiveBackFreeMemory()
{
    SharedGiveBack().NowOrSoon();
}

void GiveBackFreeMemorySoon()
{
    SharedGiveBack().Soon();
}

void GiveBackFreeMemoryNow()
{
    SharedGiveBack().Now(std::chrono::steady_clock::now());
}

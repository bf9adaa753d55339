#include "BuildWarmUp.h"

#include "BuildPicturePool.h"
#include "GDImage.h"
#include "TextExtentCache.h"

#include <utility>

namespace {

// The text renderer set up and the faces labels are set in opened, which
// takes a while the first time.
void PrepareTextRenderer()
{
    CGDImage measurer;
    for (const bool bold : {false, true})
        measurer.GetTextExtent("0", 10, bold);
}

} // namespace

CBuildWarmUp& CBuildWarmUp::Shared()
{
    static CBuildWarmUp warmUp(CBuildPicturePool::Shared());
    return warmUp;
}

CBuildWarmUp::CBuildWarmUp(CBuildPicturePool& pool) : m_pool(pool)
{
    // Made first, the measured-text cache outlives the shared warm-up, whose
    // thread may still measure when the program ends.
    CTextExtentCache::Shared();
}

CBuildWarmUp::~CBuildWarmUp()
{
    {
        std::unique_lock<std::mutex> hold(m_lock);
        m_pending = false;
        m_stop = true;
        m_idle.wait(hold, [this] { return !m_running; });
    }
    if (m_thread.joinable())
        m_thread.join();
}

void CBuildWarmUp::Start(const void* requester, std::vector<SImageSize> sizes)
{
    std::thread finished;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_sizes = std::move(sizes);
        m_pending = true;
        m_pendingFor = requester;
        // The requester's old size is built no more.
        if (m_workingFor == requester)
            m_stop = true;
        if (m_running)
            return;
        m_running = true;
        finished = std::move(m_thread);
        m_thread = std::thread(&CBuildWarmUp::Run, this);
    }
    // The last run has left its loop already.
    if (finished.joinable())
        finished.join();
}

void CBuildWarmUp::Cancel(const void* requester)
{
    std::thread finished;
    {
        std::unique_lock<std::mutex> hold(m_lock);
        if (m_pending && m_pendingFor == requester) {
            m_pending = false;
            m_sizes.clear();
        }
        if (m_workingFor == requester) {
            m_stop = true;
            m_idle.wait(hold, [&] { return m_workingFor != requester; });
        }
        if (!m_running)
            finished = std::move(m_thread);
    }
    if (finished.joinable())
        finished.join();
}

void CBuildWarmUp::Wait()
{
    std::unique_lock<std::mutex> hold(m_lock);
    m_idle.wait(hold, [this] { return !m_running; });
}

void CBuildWarmUp::Run()
{
    for (;;) {
        std::vector<SImageSize> sizes;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_workingFor = nullptr;
            m_idle.notify_all();
            if (!m_pending) {
                m_running = false;
                return;
            }
            sizes = std::move(m_sizes);
            m_pending = false;
            m_workingFor = m_pendingFor;
            m_stop = false;
        }
        PrepareTextRenderer();
        m_pool.FillAhead(sizes, m_stop);
    }
}

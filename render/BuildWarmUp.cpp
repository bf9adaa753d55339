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
    static CBuildWarmUp warmUp;
    return warmUp;
}

CBuildWarmUp::CBuildWarmUp()
{
    // Made first, the pool and the measured-text cache outlive the thread
    // that fills them, which may still run at exit.
    CBuildPicturePool::Shared();
    CTextExtentCache::Shared();
}

CBuildWarmUp::~CBuildWarmUp()
{
    Wait();
    if (m_thread.joinable())
        m_thread.join();
}

void CBuildWarmUp::Start(std::vector<SImageSize> sizes)
{
    std::thread finished;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_sizes = std::move(sizes);
        m_pending = true;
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

void CBuildWarmUp::Wait()
{
    std::unique_lock<std::mutex> hold(m_lock);
    m_idle.wait(hold, [this] { return !m_running; });
}

void CBuildWarmUp::Run()
{
    PrepareTextRenderer();
    for (;;) {
        std::vector<SImageSize> sizes;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            if (!m_pending) {
                m_running = false;
                m_idle.notify_all();
                return;
            }
            sizes = std::move(m_sizes);
            m_pending = false;
        }
        CBuildPicturePool::Shared().FillAhead(sizes);
    }
}

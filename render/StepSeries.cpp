/*
 * Queues each owner's steps on one shared runner, whose thread takes the runs from the front and
 * goes through their steps. The runner's mutex guards the queue and the flags of every run, and
 * its condition variable tells waiting owners that a run has ended. A run is held jointly by its
 * series and the runner, so it lasts as long as either needs it.
 */
#include "StepSeries.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

struct CStepSeries::SRun {
    std::vector<Step> steps;
    bool stop = false;
    bool ended = false;
};

namespace {

// The thread that runs the series, and the series waiting for it.
class CStepRunner {
public:
    ~CStepRunner()
    {
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_quit = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void Queue(std::shared_ptr<CStepSeries::SRun> run)
    {
        std::thread ended;
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_queue.push_back(std::move(run));
            // A thread that found nothing left is past its last step.
            if (m_threadEnded) {
                // The finished thread object is still joinable, and assigning a new thread over it
                // would terminate the program. It is moved out here and joined once the lock is
                // released.
                ended = std::move(m_thread);
                m_threadEnded = false;
            }
            if (!m_thread.joinable())
                m_thread = std::thread([this] { RunAll(); });
        }
        m_changed.notify_all();
        if (ended.joinable())
            ended.join();
    }

    void Stop(CStepSeries::SRun& run)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        run.stop = true;
        // A run still in the queue is taken out and ended at once, without waiting for the runs
        // before it. One under way ends after its present step, and one already ended returns
        // immediately. A step must not stop or wait for its own series: the end it waits for comes
        // only after it returns.
        const auto queued = std::find_if(m_queue.begin(), m_queue.end(), [&](const auto& each) { return each.get() == &run; });
        if (queued != m_queue.end()) {
            m_queue.erase(queued);
            run.ended = true;
        }
        m_changed.wait(hold, [&] { return run.ended; });
    }

    void Wait(const CStepSeries::SRun& run)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        m_changed.wait(hold, [&] { return run.ended; });
    }

private:
    void RunAll()
    {
        std::unique_lock<std::mutex> hold(m_lock);
        while (!m_quit && !m_queue.empty()) {
            const std::shared_ptr<CStepSeries::SRun> run = std::move(m_queue.front());
            m_queue.pop_front();
            for (const CStepSeries::Step& step : run->steps) {
                if (run->stop || m_quit)
                    break;
                // The lock is released while the step runs, so that owners can queue or stop
                // series meanwhile. The stop flags are read again under the lock before the next
                // step.
                hold.unlock();
                const bool goOn = step();
                hold.lock();
                if (!goOn)
                    break;
            }
            run->ended = true;
            // All waiters share one condition variable, so each is woken to check its own run.
            m_changed.notify_all();
        }
        // Nothing left: the thread ends rather than idle for the program's
        // life, and the next series starts another.
        m_threadEnded = true;
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<std::shared_ptr<CStepSeries::SRun>> m_queue;
    bool m_quit = false;
    bool m_threadEnded = false;
    std::thread m_thread;
};

CStepRunner& Runner()
{
    static CStepRunner runner;
    return runner;
}

} // namespace

CStepSeries::CStepSeries()
{
    Runner();
}

CStepSeries::~CStepSeries()
{
    Stop();
}

void CStepSeries::Start(std::vector<Step> steps)
{
    // Without this the old run would carry on with no owner able to stop it, once m_run points to
    // the new one.
    Stop();
    m_run = std::make_shared<SRun>();
    m_run->steps = std::move(steps);
    Runner().Queue(m_run);
}

void CStepSeries::Stop()
{
    if (m_run)
        Runner().Stop(*m_run);
}

void CStepSeries::Wait()
{
    if (m_run)
        Runner().Wait(*m_run);
}

/*
 * Runs the steps on a thread owned by the object, checking the stop flag before each one.
 */
#include "StepThread.h"

#include <utility>

CStepThread::~CStepThread()
{
    Stop();
}

void CStepThread::Start(std::vector<Step> steps)
{
    Stop();
    // Cleared only after the old thread is joined, or that thread could miss its stop.
    m_stop = false;
    m_thread = std::thread([this, steps = std::move(steps)] {
        for (const Step& step : steps)
            if (m_stop || !step())
                return;
    });
}

void CStepThread::Stop()
{
    m_stop = true;
    Wait();
}

void CStepThread::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

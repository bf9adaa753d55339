#include "XMThread.h"

#include "XMDataList.h"

#include <chrono>

CXMThread::CXMThread(const std::string& folder, CXMCurrent* store, DWORD pollPeriodMs)
    : m_pDataList(new CXMDataList(folder, store))
    , m_pollPeriodMs(pollPeriodMs)
{
}

CXMThread::~CXMThread()
{
    delete m_pDataList;
}

void CXMThread::RequestStop()
{
    {
        std::lock_guard lock(m_stopMutex);
        m_stopRequested = true;
    }
    m_stopAsked.notify_all();
}

bool CXMThread::IsStopRequested() const
{
    std::lock_guard lock(m_stopMutex);
    return m_stopRequested;
}

void CXMThread::PauseBeforeNextPoll()
{
    std::unique_lock lock(m_stopMutex);
    m_stopAsked.wait_for(lock, std::chrono::milliseconds(m_pollPeriodMs), [this] { return m_stopRequested; });
}

UINT XMThreadProc(void* param)
{
    auto* thread = static_cast<CXMThread*>(param);
    if (!thread)
        return 0;
    do {
        thread->GetDataList()->Poll();
        thread->PauseBeforeNextPoll();
    } while (!thread->IsStopRequested());
    return 0;
}

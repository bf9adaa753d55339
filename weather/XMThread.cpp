#include "XMThread.h"

#include "XMDataList.h"

CXMThread::CXMThread(const std::string& folder, CXMCurrent* store, DWORD pollPeriodMs)
    : m_pDataList(new CXMDataList(folder, store))
    , m_pollPeriodMs(pollPeriodMs)
{
}

CXMThread::~CXMThread()
{
    delete m_pDataList;
}

UINT XMThreadProc(void* param)
{
    auto* thread = static_cast<CXMThread*>(param);
    if (!thread)
        return 0;
    do {
        thread->GetDataList()->Poll();
        Sleep(thread->GetPollPeriodMs());
    } while (!thread->IsStopRequested());
    return 0;
}

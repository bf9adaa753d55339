#include "CoreThread.h"

IMPLEMENT_DYNCREATE(CCoreThread, CWinThread)

CCoreThread::CCoreThread()
{
    m_bAutoDelete = false;
}

bool CCoreThread::InitInstance()
{
    return true;
}

void CCoreThread::WaitUntilFinished(const CWinThread* thread)
{
    while (IsRunning(thread))
        Sleep(kPollMs);
}

bool CCoreThread::IsRunning(const CWinThread* thread)
{
    DWORD exitCode = 0;
    return thread && thread->GetExitCodeThread(exitCode) && exitCode == STILL_ACTIVE;
}

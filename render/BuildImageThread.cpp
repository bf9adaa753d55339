#include "BuildImageThread.h"

#include "AppMessages.h"
#include "BuildImageBase.h"
#include "CoreThread.h"
#include "IApplication.h"
#include "WinThread.h"

UINT BuildImageThreadProc(void* param)
{
    auto* builder = static_cast<CBuildImageBase*>(param);
    builder->Build();
    // The window is addressed through the main thread's queue.
    if (IApplication* app = AfxGetApp())
        app->PostThreadMessage(WM_MAP_BUILD_DONE, 0, reinterpret_cast<LPARAM>(builder->GetOwnerWindow()));
    return 0;
}

CBuildImageThread::CBuildImageThread() = default;

CBuildImageThread::~CBuildImageThread()
{
    Join();
}

void CBuildImageThread::Join()
{
    CCoreThread::WaitUntilFinished(m_pThread.get());
    m_pThread.reset();
}

bool CBuildImageThread::Start(std::unique_ptr<CBuildImageBase> builder, void* owner)
{
    if (m_pPending || !builder)
        return false;
    builder->SetOwnerWindow(owner);
    // The previous build's thread has ended: its message has been handled.
    Join();
    CWinThread* thread = AfxBeginThread(BuildImageThreadProc, builder.get(), 0, 0, CREATE_SUSPENDED);
    if (!thread || !thread->HasHandle()) {
        delete thread;
        return false;
    }
    thread->m_bAutoDelete = false;
    m_pThread.reset(thread);
    m_pPending = std::move(builder);
    m_pThread->ResumeThread();
    return true;
}

std::unique_ptr<CBuildImageBase> CBuildImageThread::Finish(int zoomLevel)
{
    Join();
    std::unique_ptr<CBuildImageBase> builder = std::move(m_pPending);
    if (!builder || !builder->IsBuilt())
        return nullptr;
    if (builder->GetZoomLevel() != zoomLevel)
        return nullptr;
    return builder;
}

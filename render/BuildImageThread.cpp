#include "BuildImageThread.h"

#include "AppMessages.h"
#include "BuildImageBase.h"
#include "IApplication.h"
#include "WinThread.h"

UINT CBuildImageThread::Run(void* param)
{
    auto* self = static_cast<CBuildImageThread*>(param);
    CBuildImageBase* builder = self->m_pPending.get();
    builder->Build();
    if (self->m_whenBuilt)
        self->m_whenBuilt(*builder);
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
    // The window's thread joins at the build's message, which the build
    // thread posts as its last step: the join returns as that thread ends,
    // where a poll would hold the window for the rest of its period.
    if (m_pThread)
        m_pThread->Join();
    m_pThread.reset();
}

bool CBuildImageThread::Start(std::unique_ptr<CBuildImageBase> builder, void* owner, WhenBuilt whenBuilt)
{
    if (m_pPending || !builder)
        return false;
    builder->SetOwnerWindow(owner);
    // The previous build's thread has ended: its message has been handled.
    Join();
    m_whenBuilt = std::move(whenBuilt);
    m_pPending = std::move(builder);
    CWinThread* thread = AfxBeginThread(Run, this, 0, 0, CREATE_SUSPENDED);
    if (!thread || !thread->HasHandle()) {
        delete thread;
        m_pPending.reset();
        m_whenBuilt = nullptr;
        return false;
    }
    thread->m_bAutoDelete = false;
    m_pThread.reset(thread);
    m_pThread->ResumeThread();
    return true;
}

std::unique_ptr<CBuildImageBase> CBuildImageThread::Finish(int zoomLevel)
{
    Join();
    m_whenBuilt = nullptr;
    std::unique_ptr<CBuildImageBase> builder = std::move(m_pPending);
    if (!builder || !builder->IsBuilt())
        return nullptr;
    if (builder->GetZoomLevel() != zoomLevel)
        return nullptr;
    return builder;
}

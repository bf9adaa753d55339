#include "WorkerRequest.h"

#include "AppMessages.h"
#include "WinApp.h"
#include "WinThread.h"

// What the worker and the main thread share. The worker reads work and stop
// only; done belongs to the main thread, which clears it on cancelling, so a
// run's end is heard at most once and never after its cancel.
struct CWorkerRequest::SRun {
    Work work;
    std::atomic<bool> stop{false};
    std::function<void()> done;
};

namespace {

// The posted end of a run: the main thread's handler takes it over.
struct SRunEnd {
    std::shared_ptr<CWorkerRequest::SRun> run;
};

UINT RunWork(void* parameter)
{
    std::unique_ptr<SRunEnd> end(static_cast<SRunEnd*>(parameter));
    end->run->work(end->run->stop);
    if (IApplication* app = AfxGetApp())
        app->PostThreadMessage(WM_APP_REQUEST_DONE, std::move(end));
    return 0;
}

void HearRunEnd(WPARAM wParam, LPARAM)
{
    const std::unique_ptr<SRunEnd> end = TakePayload<SRunEnd>(wParam);
    // Taken out first: done may start the owner's next request, or end the
    // window that owns it. A cancelled run has none.
    std::function<void()> done;
    done.swap(end->run->done);
    if (done)
        done();
}

} // namespace

CWorkerRequest::~CWorkerRequest()
{
    Cancel();
}

bool CWorkerRequest::Start(Work work, std::function<void()> done)
{
    Cancel();
    CWinApp* app = CWinApp::GetApp();
    if (!app)
        return false;
    app->SetThreadMessageHandler(WM_APP_REQUEST_DONE, &HearRunEnd);
    auto run = std::make_shared<SRun>();
    run->work = std::move(work);
    std::weak_ptr<SRun> started = run;
    // The request is over once its end has been heard.
    run->done = [this, started, done = std::move(done)] {
        if (m_pRun == started.lock())
            m_pRun.reset();
        done();
    };
    // The thread deletes itself when the work is done: nobody waits for a
    // worker whose owner may already be gone.
    CWinThread* thread = AfxBeginThread(&RunWork, new SRunEnd{run}, 0, 0, CREATE_SUSPENDED);
    m_pRun = std::move(run);
    thread->ResumeThread();
    return true;
}

void CWorkerRequest::Cancel()
{
    if (!m_pRun)
        return;
    m_pRun->stop = true;
    m_pRun->done = nullptr;
    m_pRun.reset();
}

/*
 * Runs a supplied look-up on a worker thread and posts its record to the application.
 * StartAccountLookup hands the thread a job on the heap; the caller and the job share one atomic
 * stop flag, which StopAccountLookup raises before it waits.
 */
#include "AccountLookup.h"

#include "AppMessages.h"
#include "IApplication.h"
#include "Internet.h"
#include "ServerBase.h"
#include "ThreadWait.h"
#include "UserInfo.h"
#include "WinThread.h"

namespace {

// What the thread owns: the look-up, and its share of the stop flag.
struct SLookupJob {
    AccountLookup lookup;
    std::shared_ptr<std::atomic<bool>> stop;
};

UINT AccountLookupThreadProc(void* parameter)
{
    // Takes over the job, so that each return below frees it.
    const std::unique_ptr<SLookupJob> job(static_cast<SLookupJob*>(parameter));
    std::unique_ptr<CUserInfo> record = job->lookup(*job->stop);
    // The flag may have been raised while the look-up ran, so even a finished record is dropped
    // here.
    if (!record || job->stop->load())
        return 0;
    if (IApplication* app = AfxGetApp())
        app->PostThreadMessage(WM_APP_ACCOUNT_LOOKED_UP, std::move(record));
    return 0;
}

} // namespace

std::unique_ptr<CUserInfo> LookUpSavedAccount(const std::string& accountPath, const std::atomic<bool>& stop)
{
    auto record = std::make_unique<CUserInfo>();
    if (!record->Load(accountPath) || record->m_strEmail.empty() || record->m_strPassword.empty())
        return nullptr;
    if (CInternet::CheckConnection(&stop) != 1)
        return nullptr;
    record->LookupAccount(theServerBase, &stop);
    return record;
}

SAccountLookupRun StartAccountLookup(AccountLookup lookup)
{
    SAccountLookupRun run;
    run.stop = std::make_shared<std::atomic<bool>>(false);
    auto* job = new SLookupJob{std::move(lookup), run.stop};
    // Suspended at first so that m_bAutoDelete is off before the thread can end; otherwise its
    // object could delete itself while run still points to it.
    run.thread = AfxBeginThread(&AccountLookupThreadProc, job, 0, 0, CREATE_SUSPENDED);
    if (!run.thread) {
        delete job;
        return {};
    }
    run.thread->m_bAutoDelete = false;
    run.thread->ResumeThread();
    return run;
}

bool StopAccountLookup(SAccountLookupRun& run, std::chrono::milliseconds bound, const std::function<void()>& idle)
{
    if (run.stop)
        *run.stop = true;
    if (!WaitForThreadEnd(run.thread, bound, idle))
        return false;
    delete run.thread;
    run = {};
    return true;
}

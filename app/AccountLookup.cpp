#include "AccountLookup.h"

#include "AppMessages.h"
#include "IApplication.h"
#include "UserInfo.h"
#include "WinThread.h"

namespace {

UINT AccountLookupThreadProc(void* parameter)
{
    const std::unique_ptr<AccountLookup> lookup(static_cast<AccountLookup*>(parameter));
    std::unique_ptr<CUserInfo> record = (*lookup)();
    if (!record)
        return 0;
    if (IApplication* app = AfxGetApp())
        app->PostThreadMessage(WM_APP_ACCOUNT_LOOKED_UP, std::move(record));
    return 0;
}

} // namespace

CWinThread* StartAccountLookup(AccountLookup lookup)
{
    auto* owned = new AccountLookup(std::move(lookup));
    CWinThread* thread = AfxBeginThread(&AccountLookupThreadProc, owned, 0, 0, CREATE_SUSPENDED);
    if (!thread) {
        delete owned;
        return nullptr;
    }
    thread->m_bAutoDelete = false;
    thread->ResumeThread();
    return thread;
}

#include "MappedReadGuard.h"

#include <csetjmp>
#include <csignal>
#include <mutex>

namespace {

// The guarded stretch of this thread, if any, and where to return when a
// read of it faults.
struct SGuard {
    sigjmp_buf resume;
    const unsigned char* begin;
    const unsigned char* end;
};

thread_local SGuard* t_pGuard = nullptr;
struct sigaction g_previousAction;

void OnBusError(int signal, siginfo_t* info, void* context)
{
    SGuard* guard = t_pGuard;
    const auto* address = static_cast<const unsigned char*>(info->si_addr);
    if (guard && address >= guard->begin && address < guard->end)
        siglongjmp(guard->resume, 1);
    // Not a guarded read: whatever handled the signal before does so now.
    if (g_previousAction.sa_flags & SA_SIGINFO) {
        g_previousAction.sa_sigaction(signal, info, context);
    } else if (g_previousAction.sa_handler == SIG_DFL || g_previousAction.sa_handler == SIG_IGN) {
        // The faulting read runs again on return and ends the program as usual.
        sigaction(signal, &g_previousAction, nullptr);
    } else {
        g_previousAction.sa_handler(signal);
    }
}

void InstallHandler()
{
    struct sigaction action = {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &g_previousAction);
}

} // namespace

bool TakeMappedBytesGuarded(const unsigned char* bytes, std::size_t count,
                            const std::function<void(const unsigned char* bytes)>& take)
{
    static std::once_flag installed;
    std::call_once(installed, InstallHandler);

    SGuard guard;
    guard.begin = bytes;
    guard.end = bytes + count;
    SGuard* const outer = t_pGuard;
    // The signal mask is saved, so a return here after a fault leaves SIGBUS
    // unblocked again.
    if (sigsetjmp(guard.resume, 1) != 0) {
        t_pGuard = outer;
        return false;
    }
    t_pGuard = &guard;
    take(bytes);
    t_pGuard = outer;
    return true;
}

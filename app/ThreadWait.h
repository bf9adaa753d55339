#pragma once
// Waiting at shut-down for a thread to end, with a bound: a thread that hangs
// (a stuck download, a file on a dead network drive) must not keep the
// program from ending.

#include <chrono>
#include <functional>

class CWinThread;

// How long shut-down waits for any one thread.
constexpr std::chrono::milliseconds kThreadEndBound = std::chrono::seconds(30);

// Polls every 100 ms until the thread has ended or the bound has passed,
// running idle between polls (the main thread keeps its windows painting).
// True when the thread has ended; a null thread or one never started counts
// as ended. On false the caller must neither delete the thread object nor
// anything the thread uses: they are left for the process's end.
bool WaitForThreadEnd(const CWinThread* thread, std::chrono::milliseconds bound,
                      const std::function<void()>& idle = {});

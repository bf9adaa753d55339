#pragma once
// The start-up's look-up of the saved account on the maker's server, on a
// thread of its own so that a slow or silent server holds nothing back. The
// record found travels to the application as the payload of
// WM_APP_ACCOUNT_LOOKED_UP; nothing is posted when none was found, nor once
// the look-up was stopped. Stopping gives up a request still waiting on the
// server, so the program's end never waits for a silent server.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

class CUserInfo;
class CWinThread;

// The look-up itself; it gives up soon after stop turns true.
using AccountLookup = std::function<std::unique_ptr<CUserInfo>(const std::atomic<bool>& stop)>;

// A started look-up: its thread (the caller's to delete once it has ended)
// and the flag that stops it, shared with the thread.
struct SAccountLookupRun {
    CWinThread* thread = nullptr;
    std::shared_ptr<std::atomic<bool>> stop;
};

// The record saved at accountPath as the maker's server (theServerBase) has
// it, when the record has an e-mail and a password and the server answers;
// null otherwise.
std::unique_ptr<CUserInfo> LookUpSavedAccount(const std::string& accountPath, const std::atomic<bool>& stop);

// Starts the look-up; the thread owns it. No thread when none could start.
SAccountLookupRun StartAccountLookup(AccountLookup lookup);

// Stops the look-up and waits for its thread as WaitForThreadEnd does. True
// when it has ended: its thread object is deleted and run is cleared. On
// false the thread is left to the process's end, with all it uses.
bool StopAccountLookup(SAccountLookupRun& run, std::chrono::milliseconds bound,
                       const std::function<void()>& idle = {});

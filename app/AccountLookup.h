#pragma once
// The start-up's look-up of the saved account on the maker's server, on a
// thread of its own so that a slow or silent server holds nothing back. The
// record found travels to the application as the payload of
// WM_APP_ACCOUNT_LOOKED_UP; nothing is posted when none was found.

#include <functional>
#include <memory>

class CUserInfo;
class CWinThread;

using AccountLookup = std::function<std::unique_ptr<CUserInfo>()>;

// Starts the look-up; the thread owns it. The thread object is the caller's
// (not deleted automatically); null when no thread could start.
CWinThread* StartAccountLookup(AccountLookup lookup);

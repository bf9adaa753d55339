#pragma once
// The internet connection check made from the main thread while its windows
// must go on painting (the splash at start-up): a silent server holds the
// check for seconds, so it runs on a worker and the main thread's loop turns
// until its answer is back.

// True when the maker's server answered the check (CInternet::CheckConnection).
bool CheckConnectionKeepingWindowsAlive();

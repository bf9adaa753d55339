#pragma once
// Windows live on the main thread only. A worker that must ask the user
// something hands the question over here and waits for the answer.

#include <functional>

// Runs work on the main thread and returns when it is done: at once when
// called there, else through the main thread's event loop. False when there is
// no application to run it. The main thread must keep its loop turning while
// a worker waits here: a main thread that blocks waiting for that worker
// never gets to the work.
bool RunOnGuiThread(const std::function<void()>& work);

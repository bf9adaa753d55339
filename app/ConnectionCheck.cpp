#include "ConnectionCheck.h"

#include "Internet.h"
#include "WorkerRequest.h"

#include <QCoreApplication>

#include <atomic>
#include <memory>

bool CheckConnectionKeepingWindowsAlive()
{
    // Shared with the worker, which sets it before its end is heard here.
    auto online = std::make_shared<std::atomic<bool>>(false);
    bool answered = false;
    CWorkerRequest check;
    if (!check.Start([online](const std::atomic<bool>& stop) { *online = CInternet::CheckConnection(&stop) == 1; },
                     [&answered] { answered = true; }))
        return false;
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return *online;
}

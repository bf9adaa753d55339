// Joins the chaos walk to the program: linked beside the program's own
// main(), it starts the walk when the application object is made, so that
// the program starts exactly as it does for a pilot.

#include "ChaosDriver.h"
#include "ChaosLog.h"
#include "ChaosWatchdog.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>

namespace {

// The watchdog's limit while the program answers clicks, and on its way out.
constexpr int kAnswerLimitMs = 5000;
constexpr int kExitLimitMs = 30000;

int LimitFromEnvironment(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

void MarkCleanExit()
{
    ChaosLogLine("the program ended by itself");
}

void StartChaosWalk()
{
    CChaosDriver::SSettings settings;
    if (!CChaosDriver::SettingsFromEnvironment(settings))
        return;
    if (const char* log = std::getenv("QZ_CHAOS_LOG"))
        OpenChaosLog(log);
    std::atexit(&MarkCleanExit);
    auto* driver = new CChaosDriver(settings);
    // Queued: the event loop, and the window system, exist only once it turns.
    QTimer::singleShot(0, driver, [driver] {
        CChaosWatchdog::Start(LimitFromEnvironment("QZ_CHAOS_HANG_MS", kAnswerLimitMs));
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            // Tells a hang in the program's own end from a quit that never came.
            ChaosLogLine("the event loop has returned: the program is ending");
            CChaosWatchdog::SetLimit(LimitFromEnvironment("QZ_CHAOS_EXIT_MS", kExitLimitMs));
        });
        driver->Start();
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartChaosWalk)

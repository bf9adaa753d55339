#include "AppMessages.h"
#include "EventLoopEnds.h"
#include "ScratchFolder.h"
#include "WinApp.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Counts what Run does with a start that succeeds or fails.
class StartingApp : public CWinApp {
public:
    explicit StartingApp(bool startSucceeds) : m_startSucceeds(startSucceeds)
    {
        SetThreadMessageHandler(WM_APP_DOWNLOAD_TICK, [this](WPARAM, LPARAM) {
            ++handled;
            QCoreApplication::quit();
        });
    }
    bool InitInstance() override
    {
        PostThreadMessage(WM_APP_DOWNLOAD_TICK, 0, 0);
        return m_startSucceeds;
    }
    int ExitInstance() override
    {
        ++exits;
        return m_startSucceeds ? 0 : 3;
    }
    int handled = 0;
    int exits = 0;

private:
    bool m_startSucceeds;
};

TEST(WinApp, RunTurnsTheLoopOnlyAfterAGoodStartAndAlwaysEnds)
{
    for (const bool good : {true, false}) {
        SCOPED_TRACE(good);
        StartingApp app(good);
        EXPECT_EQ(app.Run(), good ? 0 : 3);
        EXPECT_EQ(app.handled, good ? 1 : 0);
        EXPECT_EQ(app.exits, 1);
    }
}

// Asked with no loop of Run's turning, the end would leave Qt ending every
// loop after it (a dialog's) at once.
TEST(WinApp, EndRunEndsOnlyTheLoopRunTurns)
{
    CWinApp app;
    app.EndRun();
    EXPECT_TRUE(AnEventLoopTurns()) << "after an end asked outside Run";
    QTimer::singleShot(0, [&] { app.EndRun(); });
    EXPECT_TRUE(EndsWithin(5000, [&] { EXPECT_EQ(app.Run(), 0); }));
}

TEST(WinApp, ProfileLivesUnderTheEditionKey)
{
    const fs::path scratch = MakeScratchFolder("qz-winapp");
    const fs::path config = scratch / "config";   // not there yet
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    {
        CWinApp app;
        EXPECT_EQ(app.GetProfileInt("StartUp", "Pilot", 4), 4);
        EXPECT_FALSE(app.WriteProfileInt("StartUp", "Pilot", 2)) << "no key yet";

        app.SetRegistryKey("Aurifal");
        EXPECT_TRUE(app.WriteProfileInt("StartUp", "Pilot", 2));
        EXPECT_TRUE(app.WriteProfileString("Settings", "WeatherExpand", "yes"));
    }
    CWinApp next;   // the next run
    next.SetRegistryKey("Aurifal");
    EXPECT_EQ(next.GetProfileInt("StartUp", "Pilot", 0), 2);
    EXPECT_EQ(next.GetProfileString("Settings", "WeatherExpand"), "yes");
    EXPECT_EQ(next.GetProfileString("Settings", "Missing", "none"), "none");
    EXPECT_TRUE(fs::exists(config / "Quazel" / "Aurifal.ini"));
    ::unsetenv("XDG_CONFIG_HOME");
    RemoveScratchFolder(scratch);
}

} // namespace

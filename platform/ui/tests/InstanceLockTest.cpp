#include "InstanceLock.h"
#include "RegistryProfile.h"
#include "ScopedEnvironment.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct InstanceLock : ScratchFolderTest {
    // A folder that does not exist yet: the lock makes it.
    fs::path folder;
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        folder = root / "Quazel";
    }
};

TEST_F(InstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo)
{
    auto first = std::make_unique<CInstanceLock>("QzEngine", folder.string());
    EXPECT_FALSE(first->IsAnotherInstanceRunning());
    EXPECT_TRUE(CInstanceLock("QzEngine", folder.string()).IsAnotherInstanceRunning());
    EXPECT_FALSE(CInstanceLock("Shunter", folder.string()).IsAnotherInstanceRunning()) << "names are separate";

    first.reset();
    CInstanceLock again("QzEngine", folder.string());
    EXPECT_FALSE(again.IsAnotherInstanceRunning());
}

TEST_F(InstanceLock, AProgramStartedByTheHolderDoesNotKeepIt)
{
    auto holder = std::make_unique<CInstanceLock>("QzEngine", folder.string());
    ASSERT_FALSE(holder->IsAnotherInstanceRunning());

    pid_t child = 0;
    char program[] = "/bin/sleep";
    char seconds[] = "30";
    char* argv[] = {program, seconds, nullptr};
    ASSERT_EQ(::posix_spawn(&child, program, nullptr, nullptr, argv, environ), 0);

    holder.reset();   // the holder ends while the program it started runs on
    // The kernel lets the spawner go on a moment before it closes the new
    // program's inherited files, so give that moment; an inherited lock
    // would last the program's 30 s.
    bool free = false;
    for (int attempt = 0; attempt < 200 && !free; ++attempt) {
        free = !CInstanceLock("QzEngine", folder.string()).IsAnotherInstanceRunning();
        if (!free)
            ::usleep(10000);
    }
    EXPECT_TRUE(free);

    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
}

// The settings file and the lock are found from any folder the program starts
// in: a relative folder in the environment counts as unset, as it does for
// the data and documents folders.
TEST_F(InstanceLock, TheSettingsAndTheLockIgnoreRelativeFolders)
{
    const std::string home = root.string();
    const std::string config = home + "/cfg";
    const std::string runtime = home + "/run";
    struct Case {
        const char* home;
        const char* config;
        const char* runtime;
        std::string settingsFolder;   // empty: the account's home's .config
        std::string lockFolder;
    };
    const Case cases[] = {
        {home.c_str(), "config", nullptr, home + "/.config/Quazel", home + "/.config/Quazel"},
        {home.c_str(), config.c_str(), "run", config + "/Quazel", config + "/Quazel"},
        {home.c_str(), "config", runtime.c_str(), home + "/.config/Quazel", runtime + "/Quazel"},
        {"home", nullptr, nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.home) + " " + (c.config ? c.config : "-") + " " + (c.runtime ? c.runtime : "-"));
        ScopedEnvironment env;
        env.Set("HOME", c.home);
        env.Set("XDG_CONFIG_HOME", c.config);
        env.Set("XDG_RUNTIME_DIR", c.runtime);
        const std::string settings = CRegistryProfile::DefaultPath("Aurifal");
        const std::string lock = CInstanceLock::DefaultFolder();
        if (c.settingsFolder.empty()) {
            EXPECT_TRUE(settings.starts_with("/") && settings.ends_with("/.config/Quazel/Aurifal.ini")) << settings;
            EXPECT_TRUE(lock.starts_with("/") && lock.ends_with("/.config/Quazel")) << lock;
        } else {
            EXPECT_EQ(settings, c.settingsFolder + "/Aurifal.ini");
            EXPECT_EQ(lock, c.lockFolder);
        }
    }
}

} // namespace

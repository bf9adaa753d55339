#include "InstanceLock.h"
#include "RegistryProfile.h"
#include "ScopedEnvironment.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Set in a copy of this test program started by a test below: the copy takes
// the program's lock in its default folder, says so on stdout and waits to be
// killed, before any test runs.
constexpr const char* kHoldLockVariable = "INSTANCE_LOCK_TEST_HOLD";

[[maybe_unused]] const bool holdsLockForAnotherTest = [] {
    if (!std::getenv(kHoldLockVariable))
        return false;
    static CInstanceLock lock("QzEngine");
    const char said = lock.IsAnotherInstanceRunning() ? 'n' : 'y';
    if (::write(STDOUT_FILENO, &said, 1) != 1)
        ::_exit(1);
    for (;;)
        ::pause();
}();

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

// Two copies on one home share its settings, so they must meet one lock even
// when their sessions' runtime folders differ (a second login, a remote shell).
TEST_F(InstanceLock, TwoCopiesOnOneHomeMeetOneLockWhateverTheirRuntimeFolders)
{
    const std::string home = root.string();
    const std::string runtimeOfFirst = home + "/run-first";
    const std::string runtimeOfSecond = home + "/run-second";
    fs::create_directories(runtimeOfFirst);
    fs::create_directories(runtimeOfSecond);
    ScopedEnvironment env;
    env.Set("HOME", home.c_str());
    env.Set("XDG_CONFIG_HOME", nullptr);
    env.Set("XDG_RUNTIME_DIR", runtimeOfFirst.c_str());
    env.Set(kHoldLockVariable, "1");

    int said[2];
    ASSERT_EQ(::pipe(said), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, said[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, said[0]);
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=-*";
    char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), nullptr};
    pid_t first = 0;
    const int spawned = ::posix_spawn(&first, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(said[1]);
    ASSERT_EQ(spawned, 0);
    char answer = 0;
    const ssize_t got = ::read(said[0], &answer, 1);
    ::close(said[0]);

    env.Set(kHoldLockVariable, nullptr);
    env.Set("XDG_RUNTIME_DIR", runtimeOfSecond.c_str());
    const bool secondRefused = CInstanceLock("QzEngine").IsAnotherInstanceRunning();
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);

    ASSERT_EQ(got, 1);
    ASSERT_EQ(answer, 'y') << "the first copy took the lock";
    EXPECT_TRUE(secondRefused) << "a second copy on the same home ran beside the first";
    EXPECT_FALSE(CInstanceLock("QzEngine").IsAnotherInstanceRunning()) << "the lock ends with its holder";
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
        {home.c_str(), "config", runtime.c_str(), home + "/.config/Quazel", home + "/.config/Quazel"},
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

#include "InstanceLock.h"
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

} // namespace

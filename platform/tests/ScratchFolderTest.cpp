// The scratch folder of a test is gone once its fixture is: also when a member
// of the fixture writes into it as it is destroyed, after TearDown (a profile
// flushing itself, for one). One a killed run left goes at the next run.

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Writes a file into the folder when it is destroyed.
struct WriterOnDestruction {
    std::filesystem::path file;
    ~WriterOnDestruction() { WriteWholeFile(file, "flushed"); }
};

struct FixtureWithAWriter : ScratchFolderTest {
    void TestBody() override {}
    void Begin() { SetUp(); }
    void End() { TearDown(); }
    const std::filesystem::path& Folder() const { return root; }
    // Destroyed before the scratch folder's own part of the fixture.
    std::unique_ptr<WriterOnDestruction> writer;
};

TEST(ScratchFolder, NothingIsLeftWhenAMemberWritesIntoItAfterTearDown)
{
    std::filesystem::path folder;
    {
        FixtureWithAWriter fixture;
        fixture.Begin();
        folder = fixture.Folder();
        fixture.writer = std::make_unique<WriterOnDestruction>(WriterOnDestruction{folder / "profile.ini"});
        fixture.End();
    }
    EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
}

// A run killed before its fixtures went (a hung test stopped, a developer's
// Ctrl+C) leaves its folders; in a memory file system they would hold memory
// until the computer restarts. Those of a running test are kept.
TEST(ScratchFolder, AFolderOfAKilledRunIsRemovedByTheNextRun)
{
    const std::filesystem::path under = MakeScratchFolder("qz-test");
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::filesystem::path killed = under / ("qz-test-" + std::to_string(gone) + "-Suite-Test");
    const std::filesystem::path running = under / ("qz-test-" + std::to_string(::getppid()) + "-Suite-Test");
    const std::filesystem::path other = under / ("qz-other-" + std::to_string(gone) + "-Suite-Test");
    for (const auto& folder : {killed, running, other})
        WriteWholeFile(folder / "left.xml", "left");

    const std::filesystem::path made = MakeScratchFolder("qz-test", under);
    EXPECT_TRUE(std::filesystem::is_directory(made));
    EXPECT_FALSE(std::filesystem::exists(killed));
    EXPECT_TRUE(std::filesystem::exists(running / "left.xml")) << "a running test's folder stays";
    EXPECT_TRUE(std::filesystem::exists(other / "left.xml")) << "only the scratch folders of tests go";
    RemoveScratchFolder(under);
}

} // namespace

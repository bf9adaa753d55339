// The scratch folder of a test is gone once its fixture is: also when a member
// of the fixture writes into it as it is destroyed, after TearDown (a profile
// flushing itself, for one).

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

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

} // namespace

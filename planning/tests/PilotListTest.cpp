#include "Pilot.h"
#include "PilotList.h"

#include "FileException.h"
#include "RegistryProfile.h"
#include "ScratchFolder.h"
#include "Token.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class PilotFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = MakeScratchFolder("qz-pilots");
        fs::create_directories(folder / "Local");
        SetDebugLogPath((folder / "QzLog.txt").string());
    }
    void TearDown() override
    {
        SetDebugLogPath("");
        RemoveScratchFolder(folder);
    }
    std::string Root() const { return folder.string() + "/"; }
    fs::path File() const { return folder / "Local" / "Pilots.DAT"; }
    static unsigned Mode(const fs::path& path)
    {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 0777;
    }
    static CPilot* Pilot(int id, const std::string& first, const std::string& last)
    {
        auto* pilot = new CPilot;
        pilot->SetId(id);
        pilot->SetFirstName(first);
        pilot->SetLastName(last);
        return pilot;
    }
    // The ids of the list in its order.
    static std::vector<int> Ids(const CPilotList& list)
    {
        std::vector<int> ids;
        for (int i = 0; i < list.GetSize(); ++i)
            ids.push_back(list.GetPilot(i)->GetId());
        return ids;
    }
    fs::path folder;
};

// The name the pilot lists and the flight properties show: one blank between
// the parts given, none for a part left out.
TEST(PilotName, TheLineHasOneBlankBetweenThePartsGiven)
{
    const struct {
        const char* first;
        const char* middle;
        const char* last;
        const char* line;
    } cases[] = {{"Ann", "B", "Lee", "Ann B Lee"}, {"Ann", "", "Lee", "Ann Lee"}, {"", "", "Lee", "Lee"},
                 {"Ann", " ", "Lee", "Ann Lee"},   {"", "", "", ""}};
    for (const auto& c : cases) {
        CPilot pilot;
        pilot.SetFirstName(c.first);
        pilot.SetMiddleInitial(c.middle);
        pilot.SetLastName(c.last);
        EXPECT_EQ(pilot.GetNameLine(), c.line) << "[" << c.first << "|" << c.middle << "|" << c.last << "]";
    }
}

TEST_F(PilotFiles, MissingFileGivesOneEmptyPilotAndEmptyFileNone)
{
    CPilotList first(Root());
    ASSERT_EQ(first.GetSize(), 1);
    EXPECT_EQ(first.GetPilot(0)->GetId(), 0);
    EXPECT_EQ(first.GetPilot(0)->GetLastName(), "");
    EXPECT_TRUE(first.GetDamagedFile().empty());
    first.Save();
    EXPECT_EQ(fs::file_size(File()), 8u + 73u);
    EXPECT_EQ(Mode(File()), 0600u);
    first.DeleteAll();

    WriteWholeFile(File(), std::string("\1\0\0\0\0\0\0\0", 8));
    CPilotList empty(Root());
    EXPECT_EQ(empty.GetSize(), 0);
    EXPECT_EQ(empty.FindById(0), nullptr);
    EXPECT_EQ(empty.GetNextId(), 0);

    CRegistryProfile profile((folder / "profile.ini").string());
    CPilot* current = empty.GetStartUpPilot(profile);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetFirstName(), "John Q.");
    EXPECT_EQ(current->GetLastName(), "Public");
    EXPECT_EQ(current->GetId(), 0);
    EXPECT_EQ(profile.GetProfileInt("StartUp", "Pilot", -1), 0);
    empty.DeleteAll();
}

TEST_F(PilotFiles, SortedByNameWithIds)
{
    CPilotList list(Root());
    list.DeleteAll();
    list.Add(Pilot(0, "zoe", "Adams"));
    list.Add(Pilot(5, "Bob", "Smith"));
    list.Add(Pilot(2, "Ann", "Young"));
    list.Add(Pilot(7, "Bob", "Smith"));   // equal keys keep their order
    EXPECT_EQ(Ids(list), (std::vector<int>{2, 5, 7, 0}));
    EXPECT_EQ(list.GetNextId(), 8);
    EXPECT_EQ(list.FindById(5)->GetFirstName(), "Bob");
    EXPECT_EQ(list.FindById(99)->GetId(), 2);   // the first in sort order

    CRegistryProfile profile((folder / "profile.ini").string());
    profile.WriteProfileInt("StartUp", "Pilot", 7);
    EXPECT_EQ(list.GetStartUpPilot(profile), list.GetPilot(2));
    EXPECT_EQ(list.GetSize(), 4);   // no default pilot in a list that has pilots
    list.DeleteAll();

    list.Add(Pilot(0, "A", "A"));
    list.Add(Pilot(5, "B", "B"));
    list.Add(Pilot(2, "C", "C"));
    EXPECT_EQ(list.GetNextId(), 6);
    list.DeleteAll();
}

TEST_F(PilotFiles, RoundTripKeepsEveryTextOwnerOnly)
{
    CPilotList list(Root());
    list.DeleteAll();
    auto* pilot = Pilot(3, "Amelia", "Earhart");
    pilot->SetMiddleInitial("M");
    pilot->SetStreet("1 Lindbergh Way");
    pilot->SetCity("Atchison");
    pilot->SetState("KS");
    pilot->SetZip("66002");
    pilot->SetCertificateNumber("1234567");
    pilot->SetPhone("555-0100");
    pilot->SetDuatsAccessCode("AE99");
    pilot->SetDuatsPassword("s3cret");
    pilot->SetAccountEmail("ae@example.com");
    pilot->SetAccountPassword("pa55");
    list.Add(pilot);
    list.Add(Pilot(1, "Bessie", "Coleman"));
    WriteWholeFile(File(), "old");
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    list.Save();
    EXPECT_EQ(Mode(File()), 0600u);   // also when it replaces a file others could read
    list.DeleteAll();

    CPilotList read(Root());
    ASSERT_EQ(read.GetSize(), 2);
    const CPilot* amelia = read.GetPilot(0);
    EXPECT_EQ(amelia->GetId(), 3);
    CPilot copy;
    copy.SetId(42);
    copy.CopyFrom(*amelia);
    EXPECT_EQ(copy.GetId(), 42);
    for (const auto& [got, want] : std::vector<std::pair<std::string, std::string>>{
             {copy.GetFirstName(), "Amelia"}, {copy.GetMiddleInitial(), "M"}, {copy.GetLastName(), "Earhart"},
             {copy.GetStreet(), "1 Lindbergh Way"}, {copy.GetCity(), "Atchison"}, {copy.GetState(), "KS"},
             {copy.GetZip(), "66002"}, {copy.GetCertificateNumber(), "1234567"}, {copy.GetPhone(), "555-0100"},
             {copy.GetDuatsAccessCode(), "AE99"}, {copy.GetDuatsPassword(), "s3cret"},
             {copy.GetAccountEmail(), "ae@example.com"}, {copy.GetAccountPassword(), "pa55"}})
        EXPECT_EQ(got, want);
    read.DeleteAll();
}

TEST_F(PilotFiles, DamagedFileIsKeptOwnerOnlyAndNeverOverwritten)
{
    CPilotList list(Root());
    list.DeleteAll();
    list.Add(Pilot(1, "Amelia", "Earhart"));
    list.Add(Pilot(2, "Bessie", "Coleman"));
    list.Save();
    list.DeleteAll();
    const std::string good = ReadWholeFile(File());
    const std::string truncated = good.substr(0, good.size() - 3);
    WriteWholeFile(File(), truncated);
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);

    CPilotList damaged(Root());
    // The pilot read before the damage, and the empty one.
    EXPECT_EQ(Ids(damaged), (std::vector<int>{0, 1}));
    EXPECT_EQ(damaged.GetDamagedFile(), File().string());
    const std::string log = ReadWholeFile(folder / "QzLog.txt");
    EXPECT_NE(log.find(File().string()), std::string::npos);
    EXPECT_EQ(log.find("Amelia"), std::string::npos);

    damaged.Save();
    const std::string aside = File().string() + ".bad";
    EXPECT_EQ(damaged.GetSetAsideFile(), aside);
    EXPECT_EQ(ReadWholeFile(aside), truncated);
    EXPECT_EQ(Mode(aside), 0600u);
    EXPECT_EQ(Mode(File()), 0600u);
    damaged.DeleteAll();
}

TEST_F(PilotFiles, UnreadableFileIsKeptAside)
{
    // A file that cannot be opened for reading (here a folder in its place).
    fs::create_directories(File() / "inside");
    CPilotList list(Root());
    EXPECT_EQ(Ids(list), (std::vector<int>{0}));
    EXPECT_EQ(list.GetDamagedFile(), File().string());
    list.Save();
    EXPECT_TRUE(fs::is_directory(File().string() + ".bad/inside"));
    EXPECT_TRUE(fs::is_regular_file(File()));
    list.DeleteAll();
}

TEST_F(PilotFiles, SaveFailureIsReported)
{
    CPilotList list(Root());
    // A missing folder is made; a file where the folder should be is not.
    fs::remove_all(folder / "Local");
    std::ofstream(folder / "Local") << "not a folder";
    EXPECT_THROW(list.Save(), CFileException);
    EXPECT_EQ(list.GetSize(), 1);
    list.DeleteAll();
}

} // namespace

// Installing extracted files from the pending folder into the data folders.

#include "BinPackageWriter.h"
#include "DataItemFixture.h"
#include "FileCombiner.h"
#include "ItemStatus.h"
#include "KilledWriter.h"
#include "PackageExtraction.h"
#include "PartDownload.h"
#include "PendingInstall.h"
#include "PendingSeal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// Runs the install of an item's extracted files on a scratch tree and compares the bytes in the
// data folder, what is left in the pending folder and the item's status. Some tests write the
// pending files by hand and then seal them; others let a real package extraction write and seal
// them. Either way the seal comes after the last pending file, and a set changed after its seal is
// refused. The fixture's one item carries the status from step to step, so a loop has to set it
// again or run a step that does. The later tests kill the work part way and then run it again on
// what the disk holds.
class PendingInstall : public DataItemFixture {
protected:
    void SetUp() override
    {
        // The base goes first, so nothing it does to the item can override the status set next.
        DataItemFixture::SetUp();
        // A refused install is expected to leave this same value, which is how the tests tell that
        // the item was not moved on to Current.
        item.SetStatus(ItemStatus::kUpdateReady);
    }
    // Builds a new installer for each call, so only the item and the disk carry anything from one
    // install to the next. True does not mean that a file was replaced: a pending file older than
    // the installed one is dropped and the result is still true.
    bool Install() { return CPendingInstall(FolderAt("Pending"), FolderAt("Data")).InstallItem(item, ""); }
    // Seals the files written into the item's pending folder, as an extraction does.
    void SealPending()
    {
        // Only this folder is sealed, so a test has to put its pending files below US/Wx.
        const std::filesystem::path folder = root / "Pending/US/Wx";
        std::vector<std::string> files;
        // Walks sub-folders too, so that data.d/data2.dat is part of the sealed set. Names
        // starting with a dot are passed over, or a seal left by an earlier round would be listed
        // as one of the files.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
                files.push_back(entry.path().string());
        // A failed ASSERT returns from this helper only; the calling test would still go on to its
        // install.
        ASSERT_TRUE(CPendingSeal::Write(folder.string() + "/", item.GetStem(), files));
    }
    // Every data file (not a seal nor a writer's leftover) below the pending folder.
    std::vector<std::string> PendingDataFiles() const
    {
        std::vector<std::string> files;
        for (const std::string& name : PendingFiles())
            if (name[0] != '.')
                files.push_back(name);
        return files;
    }
    // Every regular file left below the pending folder.
    std::vector<std::string> PendingFiles() const
    {
        std::vector<std::string> files;
        // The iterator throws when the Pending folder itself does not exist, so call this only
        // once something has created it. Names come without their folders and in no fixed order,
        // which is enough for comparing with an empty list.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Pending"))
            if (entry.is_regular_file())
                files.push_back(entry.path().filename().string());
        return files;
    }
};

TEST_F(PendingInstall, ReplacesInstalledFilesAndLeavesNonDataFiles)
{
    const std::string fresh = MakeDataFile(500, 2612, 4, "new");
    WriteWholeFile(root / "Pending/US/Wx/data.dat", fresh);
    // Nothing is installed under data.d yet, so this file also shows that the install makes a
    // missing sub-folder, while data.dat beside it replaces an older revision.
    WriteWholeFile(root / "Pending/US/Wx/data.d/data2.dat", fresh);
    WriteWholeFile(root / "Data/US/Wx/data.dat", MakeDataFile(500, 2611, 3, "old"));
    SealPending();
    EXPECT_TRUE(Install());
    EXPECT_EQ(ReadWholeFile(root / "Data/US/Wx/data.dat"), fresh);
    EXPECT_EQ(ReadWholeFile(root / "Data/US/Wx/data.d/data2.dat"), fresh);
    EXPECT_FALSE(std::filesystem::exists(root / "Pending/US/Wx/data.dat"));
    EXPECT_EQ(item.GetStatus(), ItemStatus::kCurrent);
}

// A package only ever replaces a data file of its own set: a file of the
// pilot's (pilots, points, preferences, the account record) or another set's
// data file under the same name stays as it is, and the item is not Current.
TEST_F(PendingInstall, OnlyADataFileOfTheSameSetIsReplaced)
{
    const struct {
        const char* name;
        // The bytes already lying at the target path. The account row passes a length of 4 because
        // a string built from the bare literal would end at its first zero byte. The empty file is
        // a row of its own: having no header, it does not count as a file of this set either.
        std::string installed;
    } rows[] = {
        {"pilots file", "PILOTS\r\nJane Doe\tsecret\r\n"},
        {"account record", std::string("\x01\x00\x00\x00", 4) + "account"},
        {"another set's data file", MakeDataFile(501, 2611, 3, "other set")},
        {"empty file", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Set again for each row, so a row that wrongly ended as Current cannot affect the next
        // one.
        item.SetStatus(ItemStatus::kUpdateReady);
        WriteWholeFile(root / "Pending/US/Wx/data.dat", MakeDataFile(500, 2612, 4, "new"));
        WriteWholeFile(root / "Data/US/Wx/data.dat", row.installed);
        // The seal fits the pending files, which leaves the file at the target as the only reason
        // for the refusal.
        SealPending();
        EXPECT_FALSE(Install());
        EXPECT_EQ(ReadWholeFile(root / "Data/US/Wx/data.dat"), row.installed);
        EXPECT_EQ(item.GetStatus(), ItemStatus::kUpdateReady);
    }
}

TEST_F(PendingInstall, ItemIsCurrentOnlyWhenEveryFileMoved)
{
    WriteWholeFile(root / "Pending/US/Wx/data.dat", MakeDataFile(500, 2612, 4, "new"));
    // The name fits the item's stem and the file is sealed with the rest, so the set is whole;
    // only the missing data header keeps this file from being moved. One such file is enough to
    // make the install return false.
    WriteWholeFile(root / "Pending/US/Wx/data.txt", "no header");
    SealPending();
    EXPECT_FALSE(Install());
    EXPECT_EQ(item.GetStatus(), ItemStatus::kUpdateReady);
    EXPECT_TRUE(std::filesystem::exists(root / "Pending/US/Wx/data.txt"));
    EXPECT_FALSE(std::filesystem::exists(root / "Data/US/Wx/data.txt"));
}

TEST_F(PendingInstall, FailedMoveKeepsBothFiles)
{
    // A folder where the file should go: the move cannot replace it.
    WriteWholeFile(root / "Pending/US/Wx/data.dat", MakeDataFile(500, 2612, 4, "new"));
    // Writing a file below data.dat makes data.dat a folder, and one that is not empty, so a
    // rename onto it fails.
    WriteWholeFile(root / "Data/US/Wx/data.dat/kept", "installed");
    SealPending();
    EXPECT_FALSE(Install());
    EXPECT_EQ(ReadWholeFile(root / "Data/US/Wx/data.dat/kept"), "installed");
    EXPECT_TRUE(std::filesystem::exists(root / "Pending/US/Wx/data.dat"));
    // A failed move must not leave its .new file behind among the installed data.
    EXPECT_FALSE(std::filesystem::exists(root / "Data/US/Wx/data.dat.new"));
    EXPECT_EQ(item.GetStatus(), ItemStatus::kUpdateReady);
}

TEST_F(PendingInstall, PendingFileOlderThanTheInstalledOneIsNotInstalled)
{
    // The installed file is ahead in both values, cycle 2612 against 2611 and revision 5 against
    // 4, so this test does not tell which of them decides.
    const std::string installed = MakeDataFile(500, 2612, 5, "newer");
    WriteWholeFile(root / "Pending/US/Wx/data.dat", MakeDataFile(500, 2611, 4, "older"));
    WriteWholeFile(root / "Data/US/Wx/data.dat", installed);
    SealPending();
    // Being out of date is no failure: the pending file is removed, the installed one stays, and
    // the install reports success.
    EXPECT_TRUE(Install());
    EXPECT_EQ(ReadWholeFile(root / "Data/US/Wx/data.dat"), installed);
    EXPECT_FALSE(std::filesystem::exists(root / "Pending/US/Wx/data.dat"));
}

TEST_F(PendingInstall, LayeredItemInstallsItsLevelsOnly)
{
    // This ID makes the item a layered one, whose files are found by level names such as terr2 and
    // not by the stem of its package.
    item.m_nID = 205;
    for (const char* level : {"terr2", "terr3", "terr7"})
        WriteWholeFile(root / "Pending/US/Wx" / (std::string(level) + "_a.dat"), MakeDataFile(205, 1, 1, level));
    // The seal lists terr3_a.dat as well, since the helper takes every file it finds.
    SealPending();
    EXPECT_TRUE(Install());
    EXPECT_TRUE(std::filesystem::exists(root / "Data/US/Wx/terr2_a.dat"));
    EXPECT_TRUE(std::filesystem::exists(root / "Data/US/Wx/terr7_a.dat"));
    // terr3 is not one of this item's levels, so its file stays in the pending folder without
    // making the install fail.
    EXPECT_TRUE(std::filesystem::exists(root / "Pending/US/Wx/terr3_a.dat"));
}

TEST_F(PendingInstall, LayeredItemIsCurrentOnlyWhenEveryLevelMoved)
{
    item.m_nID = 205;
    WriteWholeFile(root / "Pending/US/Wx/terr2_a.dat", MakeDataFile(205, 1, 1, "terr2"));
    // terr4 is a level of this item, so unlike a stray file it counts, and its missing header
    // fails the install.
    WriteWholeFile(root / "Pending/US/Wx/terr4_a.dat", "no header");
    SealPending();
    EXPECT_FALSE(Install());
    // A level that could be moved stays moved: the failure of another one does not undo it. The
    // data folder can therefore hold part of the set while the item is still Update Ready.
    EXPECT_TRUE(std::filesystem::exists(root / "Data/US/Wx/terr2_a.dat"));
    EXPECT_EQ(item.GetStatus(), ItemStatus::kUpdateReady);
}

TEST_F(PendingInstall, HeldPackageUnpacksBesideTheDataSetNotInTheWorkingFolder)
{
    // For this ID the payload of the data file is itself a package, which the install unpacks.
    item.m_nID = 347;
    WriteWholeFile(root / "source/inner/readme.txt", "held");
    CFileCombiner combiner;
    combiner.CombineFolder(FolderAt("source"), At("held.qzp"));
    // The combined package goes in behind an ordinary data file header, so the file passes the
    // same header checks as any other.
    WriteWholeFile(root / "Pending/US/Wx/data.dat", MakeDataFile(347, 1, 1, ReadWholeFile(root / "held.qzp")));
    SealPending();
    EXPECT_TRUE(Install());
    EXPECT_EQ(ReadWholeFile(root / "Data/US/Wx/inner/readme.txt"), "held");
    // The package stores relative names. Opened as they stand, they would end up below the
    // process's working folder, which is what this line rules out.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "inner/readme.txt"));
}

TEST_F(PendingInstall, KilledExtractionLeavesNothingToInstallAndTheNextOneInstallsWholeFiles)
{
    const std::string installed = MakeDataFile(500, 2611, 3, "the airports a pilot flies with");
    WriteWholeFile(root / "Data/US/Wx/data.dat", installed);
    std::vector<SBinChunk> chunks;
    std::string fresh;
    for (int i = 0; i < 30; ++i) {
        // The first piece is a bare header and the other 29 are 5000 bytes each, so data.dat comes
        // to 145000 bytes plus its header. Each piece has its own letter, so pieces joined in the
        // wrong order would differ from the expected bytes.
        const std::string piece = i == 0 ? MakeDataFile(500, 2612, 4, "") : std::string(5000, static_cast<char>('a' + i));
        chunks.push_back({i % 3, piece});
        fresh += piece;
    }
    CBinPackageWriter writer(500);
    writer.AddChunkEntry("data.dat", chunks);
    writer.AddZlibEntry("data.idx", {MakeDataFile(500, 2612, 4, std::string(20000, 'i'))});
    WriteWholeFile(root / "Download/US/Wx/data.bin", writer.GetBytes());
    // The job holds a pointer to the fixture's item, so the status an extraction sets is the one
    // the tests read afterwards.
    const SExtractJob job{FolderAt("Pending"), FolderAt("Download"), &item};

    // The first byte, the middle and the last byte but one of data.dat. Each count is smaller than
    // that one file, so the set of two cannot have been written in full.
    for (const std::uint64_t killAt : {std::uint64_t{1}, fresh.size() / 2, fresh.size() - 1}) {
        SCOPED_TRACE("killed at byte " + std::to_string(killAt));
        // Were the writer to finish before the kill, the checks below would prove nothing, so the
        // test stops there.
        ASSERT_EQ(RunWriterKilledAt(killAt, [&] {
                      CPackageExtraction::Extract(job);
                      return true;
                  }),
                  EWriterEnd::kKilled);
        // The next start finds nothing ready and installs nothing.
        EXPECT_EQ(item.CheckPending(FolderAt("Pending"), ""), 0);
        // Called although the check above found nothing ready: the install has to refuse an
        // unfinished set by itself and not rely on its caller.
        Install();
        EXPECT_EQ(ReadWholeFile(root / "Data/US/Wx/data.dat"), installed);
        // The package must outlive a cut extraction, since the retry after the loop has nothing
        // else to work from.
        EXPECT_TRUE(std::filesystem::exists(root / "Download/US/Wx/data.bin"));
    }

    // The package is still there: extracted whole, it is installed whole.
    CPackageExtraction::Extract(job);
    EXPECT_EQ(item.GetStatus(), ItemStatus::kUpdateReady);
    EXPECT_EQ(item.CheckPending(FolderAt("Pending"), ""), 1);
    EXPECT_TRUE(Install());
    EXPECT_EQ(ReadWholeFile(root / "Data/US/Wx/data.dat"), fresh);
    // Covers the seal and whatever the three killed runs left as well as the data files, so the
    // names starting with a dot are not skipped here.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Pending"))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path() << " left in the pending folder";
}

TEST_F(PendingInstall, OnlyTheWholeSetAnExtractionSealedIsInstalled)
{
    namespace fs = std::filesystem;
    const std::string installed = MakeDataFile(500, 2611, 3, "the airports a pilot flies with");
    const std::string fresh = MakeDataFile(500, 2612, 4, std::string(20000, 'n'));
    const fs::path pending = root / "Pending/US/Wx/data.dat";
    const struct {
        const char* name;
        // Run after the extraction has sealed the set, so each case spoils a set that was complete
        // a moment before.
        std::function<void()> damage;
    } cases[] = {
        {"cut short after its header", [&] { fs::resize_file(pending, fresh.size() / 2); }},
        {"changed, its length kept", [&] { WriteWholeFile(pending, MakeDataFile(500, 2612, 4, std::string(20000, 'x'))); }},
        {"one of its files deleted by hand", [&] { fs::remove(root / "Pending/US/Wx/data.idx"); }},
        {"its seal gone (a kill between two renames)",
         [&] {
             // The seal's name starts with a dot and the data files' names do not, so this removes
             // the seal and leaves every data file whole. Complete files alone are not enough to
             // be installed.
             for (const auto& entry : fs::directory_iterator(pending.parent_path()))
                 if (entry.path().filename().string()[0] == '.')
                     fs::remove(entry.path());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteWholeFile(root / "Data/US/Wx/data.dat", installed);
        CBinPackageWriter writer(500);
        writer.AddChunkEntry("data.dat", {{0, fresh.substr(0, 1000)}, {1, fresh.substr(1000)}});
        writer.AddZlibEntry("data.idx", {MakeDataFile(500, 2612, 4, "index")});
        WriteWholeFile(root / "Download/US/Wx/data.bin", writer.GetBytes());
        CPackageExtraction::Extract(SExtractJob{FolderAt("Pending"), FolderAt("Download"), &item});
        ASSERT_EQ(item.GetStatus(), ItemStatus::kUpdateReady);
        // Shows that the set was whole before the damage, so that the refusal below can only come
        // from the damage.
        ASSERT_EQ(ReadWholeFile(pending), fresh);
        c.damage();

        EXPECT_FALSE(Install());
        EXPECT_EQ(ReadWholeFile(root / "Data/US/Wx/data.dat"), installed);
        // In the first two cases data.idx is intact, yet it must not be installed: the set is
        // judged as a whole before any file moves.
        EXPECT_FALSE(fs::exists(root / "Data/US/Wx/data.idx")) << "no part of the set is installed";
        EXPECT_NE(item.GetStatus(), ItemStatus::kCurrent);
        // A set that no longer fits its seal is thrown away, while one that fits but is blocked by
        // a file at its target stays pending, as the tests above show.
        EXPECT_EQ(PendingFiles(), std::vector<std::string>{}) << "a set that can never be installed is not kept";
        EXPECT_EQ(item.CheckPending(FolderAt("Pending"), ""), 0);
    }
}

// The three jobs of many files, the join of the downloaded parts, the
// extraction into the pending folder and the install from it, killed before
// each of their file operations in turn. The next start (the item's status
// from the disk, then the join of parts found whole, extraction of a package
// found whole and install of a set found ready, as the manager steps it)
// installs the whole new set, and the item is Current only with it; between
// the kill and that start the data are the old set or the whole new one,
// but for the one file the install is moving.
TEST_F(PendingInstall, AKillBetweenAnyTwoFileOperationsEndsWithTheWholeNewSetAtTheNextStart)
{
    namespace fs = std::filesystem;
    const std::string oldData = MakeDataFile(500, 2611, 3, "airports r3");
    const std::string oldIndex = MakeDataFile(500, 2611, 3, "index r3");
    const std::string newData = MakeDataFile(500, 2612, 4, std::string(20000, 'd'));
    const std::string newIndex = MakeDataFile(500, 2612, 4, "index r4");
    CBinPackageWriter writer(500);
    writer.AddChunkEntry("data.dat", {{0, newData.substr(0, 1000)}, {1, newData.substr(1000)}});
    writer.AddZlibEntry("data.idx", {newIndex});
    const SExtractJob job{FolderAt("Pending"), FolderAt("Download"), &item};
    const std::string package = writer.GetBytes();
    // One start of the program. It returns true so that the same function can serve as the job to
    // be killed and as the later, undisturbed start.
    const auto start = [&] {
        item.m_nRevisionNum = 4;   // the catalogue's
        item.m_nNumberFiles = 2;
        item.m_nFileSize = static_cast<std::int64_t>(package.size());
        item.SetStatus(ItemStatus::kNotInstalled);
        // The order matters, because a later check overrides an earlier one: a package found
        // outranks installed files, and a sealed pending set outranks both.
        item.CheckInstalled(FolderAt("Data"), "");
        item.CheckLocalFile(FolderAt("Download"));
        item.CheckDownloadParts(FolderAt("Download"));
        item.CheckPending(FolderAt("Pending"), "");
        // Separate ifs and no else: each step changes the status the next one tests, so a single
        // start can go from downloaded parts through the extraction to the installed set.
        if (item.GetStatus() == ItemStatus::kMergingDownload)
            CPartDownload::MergeParts(item, FolderAt("Download"));
        if (item.GetStatus() == ItemStatus::kOnLocalDisk || item.GetStatus() == ItemStatus::kDownloaded)
            CPackageExtraction::Extract(job);
        if (item.GetStatus() == ItemStatus::kUpdateReady)
            Install();
        return true;
    };
    // Which revision each installed file is: "3 3", "4 4", or "4 3" while the install moves its files.
    const auto installed = [&] {
        const auto revisionOf = [&](const char* name, const std::string& r3, const std::string& r4) {
            // Whole contents are compared, so a torn or mixed file gives "?" and fails the check
            // after the kill.
            const std::string bytes = ReadWholeFile(root / "Data/US/Wx" / name);
            return bytes == r3 ? "3" : bytes == r4 ? "4" : "?";
        };
        return std::string(revisionOf("data.dat", oldData, newData)) + " " + revisionOf("data.idx", oldIndex, newIndex);
    };

    int kills = 0;
    // There is no upper limit. The loop ends once the job finishes before it reaches the numbered
    // operation, so steps added to the job are covered without a change here.
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE("killed before file operation " + std::to_string(operation));
        // The round before ended with the new set installed, so all three folders are built again
        // to give each round the same file operations.
        for (const char* folder : {"Data", "Pending", "Download"})
            fs::remove_all(root / folder);
        WriteWholeFile(root / "Data/US/Wx/data.dat", oldData);
        WriteWholeFile(root / "Data/US/Wx/data.idx", oldIndex);
        // Cut at byte 500 into the two parts that the item's file count of 2 promises. The package
        // has to be at least 500 bytes long, as substr throws for a start past the end.
        WriteWholeFile(root / "Download/US/Wx/data-000.bin", package.substr(0, 500));
        WriteWholeFile(root / "Download/US/Wx/data-001.bin", package.substr(500));

        const EWriterEnd end = RunJobKilledAtFileOperation(operation, start);
        ASSERT_NE(end, EWriterEnd::kFailed);
        if (end == EWriterEnd::kFinished)
            break;
        ++kills;
        const std::string afterKill = installed();
        // "3 4" is not accepted, which fixes the order of the install: data.dat moves before
        // data.idx.
        EXPECT_TRUE(afterKill == "3 3" || afterKill == "4 4" || afterKill == "4 3") << afterKill;

        start();
        EXPECT_EQ(installed(), "4 4") << "the next start installs the whole new set";
        EXPECT_EQ(item.GetStatus(), ItemStatus::kCurrent);
        // Only data files have to be gone here; a name starting with a dot may remain after a
        // kill.
        EXPECT_EQ(PendingDataFiles(), std::vector<std::string>{});
    }
    RecordProperty("killPoints", kills);
    // The lower bound also catches a loop that ended at once without a single kill, in which case
    // none of the checks inside it would have run.
    EXPECT_GE(kills, 6) << "the join, the extraction's renames, the seal and the install's renames were each cut";
}

} // namespace

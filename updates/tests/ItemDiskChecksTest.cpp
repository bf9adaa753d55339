// What an item finds on disk: installed files, a whole package or its parts
// in the download folder, extracted files waiting in the pending folder.

#include "BinPackageWriter.h"
#include "DataItemFixture.h"
#include "ItemStatus.h"
#include "PendingSeal.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ItemDiskChecks : public DataItemFixture {
protected:
    void SetUp() override
    {
        DataItemFixture::SetUp();
        item.m_nRevisionNum = 3;
        item.SetStatus(ItemStatus::kNotInstalled);
    }
    void Put(const std::string& relative, int revision, int id = 500)
    {
        WriteWholeFile(root / relative, MakeDataFile(id, 2611, revision, "payload"));
    }
};

TEST_F(ItemDiskChecks, InstalledFilesCountFromTheirHeaderRevision)
{
    Put("US/Wx/data.d/data_a.dat", 4);   // sub-folders are walked when they match too
    EXPECT_EQ(item.CheckInstalled(FolderAt(""), ""), 1);
    EXPECT_EQ(item.GetStatus(), ItemStatus::kCurrent);
    EXPECT_EQ(item.m_nRevisionNum, 4);
    EXPECT_EQ(item.m_strStartCycle, "2611");
    EXPECT_EQ(item.m_strEndDate, "2026:12:31");

    item.SetStatus(0);
    item.m_nRevisionNum = 5;   // the file is older than the catalogue's revision
    EXPECT_EQ(item.CheckInstalled(FolderAt(""), ""), 0);
    EXPECT_EQ(item.GetStatus(), 0);
    // Pending takes any revision, once the extraction sealed the set.
    EXPECT_EQ(item.CheckPending(FolderAt(""), ""), 0);
    ASSERT_TRUE(CPendingSeal::Write(FolderAt("US/Wx"), "data", {At("US/Wx/data.d/data_a.dat")}));
    EXPECT_EQ(item.CheckPending(FolderAt(""), ""), 1);
    EXPECT_EQ(item.GetStatus(), ItemStatus::kUpdateReady);
}

TEST_F(ItemDiskChecks, StemDropsEveryBinAndOtherIdsDoNotCount)
{
    item.m_strFilename = "data.bin.bin";
    Put("US/Wx/other.dat", 9);
    Put("US/Wx/data2.dat", 9, 501);
    EXPECT_EQ(item.CheckInstalled(FolderAt(""), ""), 0);
    Put("US/Wx/data1.dat", 9);
    EXPECT_EQ(item.CheckInstalled(FolderAt(""), ""), 1);
}

TEST_F(ItemDiskChecks, LayeredItemNeedsEveryLevel)
{
    item.m_nID = 205;
    Put("US/Wx/terr2.dat", 9, 205);
    EXPECT_EQ(item.CheckInstalled(FolderAt(""), ""), 0);
    // One level of five is no installed terrain: the item stays to be
    // downloaded rather than show as current with levels missing.
    EXPECT_EQ(item.GetStatus(), ItemStatus::kNotInstalled);
    EXPECT_EQ(item.m_nExtractedSize, 0);                  // as the last level (terr7) found it
    for (const char* level : {"terr4", "terr5", "terr6", "terr7"})
        Put(std::string("US/Wx/") + level + ".dat", 9, 205);
    EXPECT_EQ(item.CheckInstalled(FolderAt(""), ""), 1);
    EXPECT_EQ(item.GetStatus(), ItemStatus::kCurrent);
}

TEST_F(ItemDiskChecks, PartsCountOnlyWhenEveryOneIsThere)
{
    item.m_nNumberFiles = 5;
    for (int part = 0; part < 4; ++part)
        WriteWholeFile(root / "Download/US/Wx" / ("data-00" + std::to_string(part) + ".bin"), "x");
    EXPECT_EQ(item.CheckDownloadParts(FolderAt("Download")), 0);
    WriteWholeFile(root / "Download/US/Wx/data-004.bin", "x");
    EXPECT_EQ(item.CheckDownloadParts(FolderAt("Download")), 1);
    EXPECT_EQ(item.GetStatus(), ItemStatus::kMergingDownload);

    item.SetStatus(0);
    item.m_nNumberFiles = 0;   // nothing to merge: never taken for a finished set
    EXPECT_EQ(item.CheckDownloadParts(FolderAt("Download")), 0);
}

TEST_F(ItemDiskChecks, WholePackageInTheDownloadFolder)
{
    WriteWholeFile(root / "Download/US/Wx/data.bin", CBinPackageWriter(501).GetBytes());
    EXPECT_EQ(item.CheckLocalFile(FolderAt("Download")), 0);   // another item's package
    WriteWholeFile(root / "Download/US/Wx/data.bin", CBinPackageWriter(500).GetBytes());
    EXPECT_EQ(item.CheckLocalFile(FolderAt("Download")), 1);
    EXPECT_EQ(item.GetStatus(), ItemStatus::kOnLocalDisk);
}

// The Size column shows what the item's state names: the installed data, the
// package waiting in the download folder, or the set waiting to be
// installed, never two of them added together (checked in the manager's
// order, as after a restart).
TEST_F(ItemDiskChecks, TheSizeIsThatOfWhatTheStateNames)
{
    const std::string installed = MakeDataFile(500, 2611, 3, std::string(1000, 'i'));
    const std::string package = CBinPackageWriter(500).GetBytes();
    const std::string waiting = MakeDataFile(500, 2612, 4, std::string(2000, 'p'));
    const auto size = [](const std::string& bytes) { return static_cast<std::int64_t>(bytes.size()); };
    struct Case {
        const char* what;
        bool installed, package, pending;
        int status;
        std::int64_t size;
    };
    const Case cases[] = {
        {"installed only", true, false, false, ItemStatus::kCurrent, size(installed)},
        {"installed and a package", true, true, false, ItemStatus::kOnLocalDisk, size(package)},
        {"installed and a set waiting", true, false, true, ItemStatus::kUpdateReady, size(waiting)},
        {"a package and a set waiting", false, true, true, ItemStatus::kUpdateReady, size(waiting)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(root / "US");
        std::filesystem::remove_all(root / "Download");
        std::filesystem::remove_all(root / "Pending");
        if (c.installed)
            WriteWholeFile(root / "US/Wx/data.dat", installed);
        if (c.package)
            WriteWholeFile(root / "Download/US/Wx/data.bin", package);
        if (c.pending) {
            WriteWholeFile(root / "Pending/US/Wx/data.dat", waiting);
            ASSERT_TRUE(CPendingSeal::Write(FolderAt("Pending/US/Wx"), "data", {At("Pending/US/Wx/data.dat")}));
        }
        item.m_nRevisionNum = 3;
        item.m_nExtractedSize = -1;
        item.SetStatus(ItemStatus::kNotInstalled);
        item.CheckInstalled(FolderAt(""), "");
        item.CheckLocalFile(FolderAt("Download"));
        item.CheckDownloadParts(FolderAt("Download"));
        item.CheckPending(FolderAt("Pending"), "");
        EXPECT_EQ(item.GetStatus(), c.status);
        EXPECT_EQ(item.m_nExtractedSize, c.size);
    }
}

} // namespace

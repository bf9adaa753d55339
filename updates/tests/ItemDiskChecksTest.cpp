// What an item finds on disk: installed files, a whole package or its parts
// in the download folder, extracted files waiting in the pending folder.

#include "BinPackageWriter.h"
#include "DataItemFixture.h"
#include "ItemStatus.h"
#include "PendingSeal.h"

#include <gtest/gtest.h>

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

} // namespace

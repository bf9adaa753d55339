// Part names, the merge of downloaded parts and the extraction step that
// follows a download, without the manager's threads.

#include "BinPackageWriter.h"
#include "ItemStatus.h"
#include "MD5Digest.h"
#include "PackageExtraction.h"
#include "PartDownload.h"
#include "ScratchFolder.h"
#include "SubscriptionItem.h"

#include <gtest/gtest.h>

namespace {

class DownloadMerge : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        item.m_nID = 500;
        item.m_strFilename = "data.bin";
        item.m_strInstallPath = "US\\Wx";
        item.m_nNumberFiles = 3;
        item.m_nFileSize = 9;
        item.SetStatus(ItemStatus::kMergingDownload);
    }
    void PutParts(const std::vector<std::string>& parts)
    {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (!parts[i].empty())
                WriteWholeFile(root / "Download/US/Wx" / CPartDownload::PartName("data", static_cast<int>(i)), parts[i]);
        }
    }
    bool NoPartsLeft() const
    {
        for (int i = 0; i < 3; ++i) {
            if (std::filesystem::exists(root / "Download/US/Wx" / CPartDownload::PartName("data", i)))
                return false;
        }
        return true;
    }

    CSubscriptionItem item;
};

TEST(PartNames, IndexHasAtLeastThreeDigits)
{
    EXPECT_EQ(CPartDownload::PartName("wx", 7), "wx-007.bin");
    EXPECT_EQ(CPartDownload::PartName("wx", 12), "wx-012.bin");
    EXPECT_EQ(CPartDownload::PartName("wx", 1234), "wx-1234.bin");
}

TEST_F(DownloadMerge, WholeSetMakesThePackage)
{
    PutParts({"abc", "def", "ghi"});
    item.m_strChecksum = MD5OfString("abcdefghi");
    CPartDownload::MergeParts(item, FolderAt("Download"));
    EXPECT_EQ(item.GetStatus(), ItemStatus::kDownloaded);
    EXPECT_EQ(ReadWholeFile(root / "Download/US/Wx/data.bin"), "abcdefghi");
    EXPECT_TRUE(NoPartsLeft());
}

TEST_F(DownloadMerge, MissingShortOrWrongPartsFail)
{
    struct SCase {
        const char* what;
        std::vector<std::string> parts;
        std::string checksum;
    };
    const SCase cases[] = {
        {"second part missing", {"abc", "", "ghi"}, ""},
        {"short part", {"abc", "de", "ghi"}, ""},
        {"checksum differs", {"abc", "deX", "ghi"}, MD5OfString("abcdefghi")},
    };
    for (const SCase& bad : cases) {
        PutParts(bad.parts);
        item.m_strChecksum = bad.checksum;
        item.SetStatus(ItemStatus::kMergingDownload);
        CPartDownload::MergeParts(item, FolderAt("Download"));
        EXPECT_EQ(item.GetStatus(), ItemStatus::kDownloadError) << bad.what;
        EXPECT_FALSE(std::filesystem::exists(root / "Download/US/Wx/data.bin")) << bad.what;
        EXPECT_TRUE(NoPartsLeft()) << bad.what;
    }
}

class PackageExtractionStep : public DownloadMerge {
protected:
    void Run(const CBinPackageWriter& package)
    {
        WriteWholeFile(root / "Download/US/Wx/data.bin", package.GetBytes());
        item.SetStatus(ItemStatus::kExtracting);
        CPackageExtraction::Extract({FolderAt("Pending"), FolderAt("Download"), &item});
    }
};

TEST_F(PackageExtractionStep, GoodPackageWaitsInPending)
{
    CBinPackageWriter package(500);
    package.AddChunkEntry("data.dat", {{0, "ab"}, {2, "cd"}});
    Run(package);
    EXPECT_EQ(item.GetStatus(), ItemStatus::kUpdateReady);
    EXPECT_EQ(item.m_nFileSize, 4);
    EXPECT_EQ(ReadWholeFile(root / "Pending/US/Wx/data.dat"), "abcd");
    EXPECT_FALSE(std::filesystem::exists(root / "Download/US/Wx/data.bin"));
}

TEST_F(PackageExtractionStep, BadCodecCleansUp)
{
    WriteWholeFile(root / "Pending/US/Wx/data.old", "left from before");
    CBinPackageWriter package(500);
    package.AddChunkEntry("other.dat", {{0, "written"}});
    package.AddChunkEntry("data.dat", {{1, "ok"}, {3, "bad"}});
    Run(package);
    EXPECT_EQ(item.GetStatus(), ItemStatus::kExtractError);
    EXPECT_FALSE(std::filesystem::exists(root / "Download/US/Wx/data.bin"));
    EXPECT_TRUE(std::filesystem::is_empty(root / "Pending/US/Wx"));
}

} // namespace

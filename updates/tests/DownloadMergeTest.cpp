// Part names, the merge of downloaded parts and the extraction step that
// follows a download, without the manager's threads.

#include "BinPackageWriter.h"
#include "ItemStatus.h"
#include "MD5Digest.h"
#include "PackageExtraction.h"
#include "PartDownload.h"
#include "ScratchFolder.h"
#include "SmallDisk.h"
#include "SubscriptionItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// The item expects three parts and 9 bytes in all, so three parts of three letters make a full
// set. The extraction tests below build on the same item.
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
    // An empty string stands for a missing part and writes no file, so a part of zero length
    // cannot be laid out this way.
    void PutParts(const std::vector<std::string>& parts)
    {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (!parts[i].empty())
                WriteWholeFile(root / "Download/US/Wx" / CPartDownload::PartName("data", static_cast<int>(i)), parts[i]);
        }
    }
    // The bound of 3 has to match the item's number of files.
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

// Three digits are a minimum, not a fixed width: 7 is padded to 007, while 1234 keeps its four
// digits. From 1000 on, the names no longer sort as text in part order.
TEST(PartNames, IndexHasAtLeastThreeDigits)
{
    EXPECT_EQ(CPartDownload::PartName("wx", 7), "wx-007.bin");
    EXPECT_EQ(CPartDownload::PartName("wx", 12), "wx-012.bin");
    EXPECT_EQ(CPartDownload::PartName("wx", 1234), "wx-1234.bin");
}

TEST_F(DownloadMerge, WholeSetMakesThePackage)
{
    PutParts({"abc", "def", "ghi"});
    // The digest covers the joined bytes, so parts put together in the wrong order would fail too.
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
    // The first two sets come to 6 and 8 bytes where the item expects 9. The third has the right
    // size, so the checksum alone can tell that a letter is wrong.
    const SCase cases[] = {
        {"second part missing", {"abc", "", "ghi"}, ""},
        {"short part", {"abc", "de", "ghi"}, ""},
        {"checksum differs", {"abc", "deX", "ghi"}, MD5OfString("abcdefghi")},
    };
    for (const SCase& bad : cases) {
        PutParts(bad.parts);
        item.m_strChecksum = bad.checksum;
        // The row before left the item in the error state, so the merge state is set anew.
        item.SetStatus(ItemStatus::kMergingDownload);
        CPartDownload::MergeParts(item, FolderAt("Download"));
        EXPECT_EQ(item.GetStatus(), ItemStatus::kDownloadError) << bad.what;
        EXPECT_FALSE(std::filesystem::exists(root / "Download/US/Wx/data.bin")) << bad.what;
        // A damaged set is removed along with the failure, unlike a set that merely found no room
        // on the disk.
        EXPECT_TRUE(NoPartsLeft()) << bad.what;
    }
}

class PackageExtractionStep : public DownloadMerge {
protected:
    // Puts the package where the extraction step looks for it, under the item's install path and
    // file name, and sets the status the step starts from.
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
    // The size was 9 from the set-up; it now holds the unpacked total, 2 + 2 bytes.
    EXPECT_EQ(item.m_nFileSize, 4);
    EXPECT_EQ(ReadWholeFile(root / "Pending/US/Wx/data.dat"), "abcd");
    EXPECT_FALSE(std::filesystem::exists(root / "Download/US/Wx/data.bin"));
}

TEST_F(PackageExtractionStep, BadCodecCleansUp)
{
    // Shares the stem "data" with the item. The failed extraction must clear it away together with
    // other.dat, which was complete, and the partly written data.dat.
    WriteWholeFile(root / "Pending/US/Wx/data.old", "left from before");
    CBinPackageWriter package(500);
    package.AddChunkEntry("other.dat", {{0, "written"}});
    package.AddChunkEntry("data.dat", {{1, "ok"}, {3, "bad"}});
    Run(package);
    EXPECT_EQ(item.GetStatus(), ItemStatus::kExtractError);
    EXPECT_FALSE(std::filesystem::exists(root / "Download/US/Wx/data.bin"));
    EXPECT_TRUE(std::filesystem::is_empty(root / "Pending/US/Wx"));
}

// The disk fills up while the parts are joined or the package is unpacked:
// what was downloaded stays (the parts, the package), nothing half-made is
// left, and the pilot learns that the disk is full, where and how much room
// is needed. Once there is room the same files make the package, or the set
// waiting in Pending, without a new download.
TEST_F(PackageExtractionStep, AFullDiskKeepsWhatWasDownloadedUntilThereIsRoom)
{
    namespace fs = std::filesystem;
    // The sizes here decide the figures in the expected messages: 3000 + 5000 + 5 = 8005 bytes
    // unpacked is 7.82 KB, and the packed package comes to about 3.27 KB. Changing the contents
    // changes both texts.
    CBinPackageWriter package(500);
    package.AddChunkEntry("data.dat", {{0, std::string(3000, 'a')}, {1, std::string(5000, 'b')}});
    package.AddChunkEntry("data.idx", {{2, "index"}});
    const std::string bytes = package.GetBytes();
    struct SCase {
        const char* job;
        const char* diskFolder;
        std::function<void()> lay;   // what was downloaded
        std::function<void()> run;
        int failedStatus;
        const char* told;            // the room needed, where
        int readyStatus;
    };
    // The jobs share one item and one package through references, so they run in order and each
    // lays out its own files first. Joining needs room for the package in Download, unpacking for
    // its contents in Pending.
    const SCase cases[] = {
        {"join", "Download",
         [&] {
             item.m_nFileSize = static_cast<std::int64_t>(bytes.size());
             // The last part takes whatever remains, so the three add up to the size set above.
             PutParts({bytes.substr(0, 100), bytes.substr(100, 100), bytes.substr(200)});
         },
         [&] { CPartDownload::MergeParts(item, FolderAt("Download")); }, ItemStatus::kDownloadError,
         "joining its parts needs 3.27 KB free in ", ItemStatus::kDownloaded},
        {"unpack", "Pending", [&] { WriteWholeFile(root / "Download/US/Wx/data.bin", bytes); },
         [&] { CPackageExtraction::Extract({FolderAt("Pending"), FolderAt("Download"), &item}); },
         ItemStatus::kExtractError, "unpacking it needs 7.82 KB free in ", ItemStatus::kUpdateReady},
    };
    // Every file below a folder, with its size.
    const auto filesIn = [](const fs::path& folder) {
        // Keyed by bare file name, so equal names in different subfolders would fall together. A
        // folder that cannot be opened gives an empty map instead of an exception.
        std::map<std::string, std::uintmax_t> files;
        std::error_code error;
        for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
            if (entry->is_regular_file())
                files[entry->path().filename().string()] = entry->file_size();
        return files;
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.job);
        for (const char* folder : {"Download", "Pending"})
            fs::remove_all(root / folder);
        fs::create_directories(root / "Pending/US/Wx");
        c.lay();
        // Taken before the disk shrinks, as the state the failed run must leave untouched.
        const auto downloaded = filesIn(root / "Download");
        // Called for their effect, so that a flag or message from the case before is not taken for
        // this one's.
        item.TakeKeptUntilThereIsRoom();
        item.TakeFailure();
        {
            // 1000 is too little for either job, and the 20000 given later is enough for both.
            CSmallDisk disk(At(c.diskFolder), 1000);
            c.run();
            EXPECT_EQ(item.GetStatus(), c.failedStatus);
            EXPECT_EQ(filesIn(root / "Download"), downloaded) << "what was downloaded stays as it was";
            EXPECT_EQ(filesIn(root / "Pending"), (std::map<std::string, std::uintmax_t>{})) << "nothing half-made";
            EXPECT_TRUE(item.IsKeptUntilThereIsRoom());
            const std::string told = item.TakeFailure();
            // The message must name the item's own folder below the full disk, not just the disk's
            // top folder.
            EXPECT_NE(told.find(c.told + At(c.diskFolder) + "/US/Wx/"), std::string::npos)
                << told;

            disk.MakeRoom(20000);
            // Starts over as if nothing were known, so the two checks have to find the kept files
            // by themselves. A package found whole is then moved on to extraction by hand; for the
            // parts, the status that the checks leave is the one the merge runs with.
            item.SetStatus(ItemStatus::kNotInstalled);
            item.CheckLocalFile(FolderAt("Download"));
            item.CheckDownloadParts(FolderAt("Download"));
            if (item.GetStatus() == ItemStatus::kOnLocalDisk)
                item.SetStatus(ItemStatus::kExtracting);
            // The same job again without laying out any files, so it can work only from what was
            // kept.
            c.run();
        }
        EXPECT_EQ(item.GetStatus(), c.readyStatus) << "made from the files kept";
    }
    // Holds for the unpack case, which comes last and whose output is still in place.
    EXPECT_EQ(ReadWholeFile(root / "Pending/US/Wx/data.dat"), std::string(3000, 'a') + std::string(5000, 'b'));
}

} // namespace

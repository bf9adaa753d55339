// Backup and restore of the documents and the "Local" settings.

#include "ScratchFolder.h"
#include "UserBackup.h"

#include <filesystem>
#include <map>
#include <string>

namespace {

class UserBackupTest : public ScratchFolderTest {
protected:
    CUserBackup Backup() const { return CUserBackup(FolderAt("docs"), FolderAt("settings/Local"), FolderAt("common")); }

    // Every file below a folder with its contents, by relative path.
    std::map<std::string, std::string> Files(const std::string& folder) const
    {
        std::map<std::string, std::string> files;
        if (!std::filesystem::exists(root / folder))
            return files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.is_regular_file())
                files[std::filesystem::relative(entry.path(), root / folder).string()] = ReadWholeFile(entry.path());
        }
        return files;
    }

    void FillDocuments()
    {
        WriteWholeFile(root / "docs/FlightPlans/KSEA-KPDX.rte", "route");
        WriteWholeFile(root / "docs/Aircraft/N123.acft", "aircraft");
        WriteWholeFile(root / "settings/Local/lastroute.dts", "last");
        WriteWholeFile(root / "settings/Local/UserPts.DAT", "points");
        for (const char* picture : {"image.png", "image2.png", "image3.png", "Maps/IMAGE4.PNG"})
            WriteWholeFile(root / "settings/Local" / picture, "picture");
    }
};

TEST_F(UserBackupTest, RestoreGivesBackTheDocumentsAndLocalFilesButThePictures)
{
    FillDocuments();
    const auto documents = Files("docs");
    auto local = Files("settings/Local");
    Backup().Backup();

    // After the backup the pilot changes things.
    std::filesystem::remove(root / "docs/Aircraft/N123.acft");
    WriteWholeFile(root / "docs/FlightPlans/KSEA-KPDX.rte", "edited");
    WriteWholeFile(root / "docs/FlightPlans/new.rte", "new");
    WriteWholeFile(root / "settings/Local/lastroute.dts", "other");
    for (const char* picture : {"image.png", "image2.png", "image3.png", "Maps/IMAGE4.PNG"})
        std::filesystem::remove(root / "settings/Local" / picture);

    CUserBackup backup = Backup();
    ASSERT_EQ(backup.Restore(), CUserBackup::RestoreResult::Restored) << backup.GetError();
    EXPECT_EQ(Files("docs"), documents) << "the documents root is the backup's, the new route gone";
    for (const char* picture : {"image.png", "image2.png", "image3.png", "Maps/IMAGE4.PNG"})
        local.erase(picture);
    EXPECT_EQ(Files("settings/Local"), local) << "every Local file but the four pictures";
    EXPECT_EQ(Files("common").size(), 2u) << "no restore leftovers beside the packages";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), std::filesystem::directory_iterator()), 3)
        << "nor beside the documents";
}

TEST_F(UserBackupTest, ARestoreThatCannotReadBothPackagesChangesNothing)
{
    CUserBackup backup = Backup();
    FillDocuments();
    EXPECT_EQ(backup.Restore(), CUserBackup::RestoreResult::NoBackup);
    backup.Backup();
    WriteWholeFile(root / "docs/FlightPlans/new.rte", "new");
    const auto documents = Files("docs");
    const auto local = Files("settings/Local");

    const std::string packed = ReadWholeFile(root / "common/local.qzb");
    for (const std::string& damaged : {packed.substr(0, packed.size() / 2), std::string()}) {
        WriteWholeFile(root / "common/local.qzb", damaged);
        EXPECT_EQ(backup.Restore(), CUserBackup::RestoreResult::Unreadable);
        EXPECT_NE(backup.GetError().find("local.qzb"), std::string::npos) << backup.GetError();
        EXPECT_EQ(Files("docs"), documents) << "no document deleted";
        EXPECT_EQ(Files("settings/Local"), local);
    }
    std::filesystem::remove(root / "common/local.qzb");
    EXPECT_EQ(backup.Restore(), CUserBackup::RestoreResult::Unreadable) << "a missing local.qzb too";
    EXPECT_EQ(Files("docs"), documents);
}

TEST_F(UserBackupTest, PackagesOnAnotherFileSystemRestoreWholeDocuments)
{
    // The backup folder may lie on another file system than the documents
    // (a key, a RAM disk): the restored files must still arrive.
    const std::filesystem::path other = std::filesystem::path("/dev/shm") / root.filename();
    if (!std::filesystem::is_directory(other.parent_path()))
        GTEST_SKIP() << "no second file system here";
    std::filesystem::create_directories(other);
    FillDocuments();
    const auto documents = Files("docs");
    CUserBackup backup(FolderAt("docs"), FolderAt("settings/Local"), other.string() + "/");
    backup.Backup();
    WriteWholeFile(root / "docs/FlightPlans/new.rte", "new");

    const auto result = backup.Restore();
    const auto restored = Files("docs");
    RemoveScratchFolder(other);
    ASSERT_EQ(result, CUserBackup::RestoreResult::Restored) << backup.GetError();
    EXPECT_EQ(restored, documents);
}

} // namespace

// Backup and restore of the documents and the "Local" settings, and the
// File menu's commands that run them.

#include "BackupCommands.h"
#include "FakeMessageBox.h"
#include "FileException.h"
#include "IMessageBox.h"
#include "KilledWriter.h"
#include "ScratchFolder.h"
#include "UserBackup.h"
#include "WinApp.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file system in memory where there is one: the kill tests walk the jobs
// through hundreds of synced file operations, and a kill between two of them
// leaves in memory just what it leaves on a disk, without waiting for it.
const std::filesystem::path kMemoryDisk = "/dev/shm";

// The device a folder lies on.
dev_t DeviceOf(const std::filesystem::path& folder)
{
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 ? status.st_dev : 0;
}

class UserBackupTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        root = MakeScratchFolder("qz-test", std::filesystem::is_directory(kMemoryDisk)
                                                ? kMemoryDisk
                                                : std::filesystem::temp_directory_path());
    }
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

    // The pilot's files as they stand at a version: eight routes, the pilots
    // and the settings; the second adds a route and a settings file.
    void LayOut(int version)
    {
        for (const char* folder : {"docs", "settings"})
            std::filesystem::remove_all(root / folder);
        FillDocuments();
        const std::string mark = " v" + std::to_string(version);
        for (int i = 0; i < 8; ++i)
            WriteWholeFile(root / "docs/FlightPlans" / ("trip" + std::to_string(i) + ".dts"),
                           std::string(3000 * (i + 1), static_cast<char>('A' + i)) + mark);
        WriteWholeFile(root / "docs/Local/Pilots.DAT", "pilots" + mark);
        WriteWholeFile(root / "settings/Local/UserPts.DAT", "points" + mark);
        if (version > 1) {
            WriteWholeFile(root / "docs/FlightPlans/new.dts", "new");
            WriteWholeFile(root / "settings/Local/later.xml", "later");
        }
    }

    // The documents and "Local", file by file.
    using SState = std::pair<std::map<std::string, std::string>, std::map<std::string, std::string>>;
    SState State() const { return {Files("docs"), Files("settings/Local")}; }

    // The names in a folder below the scratch folder.
    std::set<std::string> Names(const std::string& folder) const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root / folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    // The File menu's commands over the scratch folders, with the boxes they
    // show answered and kept, and the routes they hand on.
    struct SCommandsRun {
        explicit SCommandsRun(const UserBackupTest& test)
            : answers(*new CFakeMessageBox),
              commands({test.FolderAt("docs"), test.FolderAt("settings/Local"), test.FolderAt("common")},
                       [this](const std::string& lastRoute) { reopened.push_back(lastRoute); })
        {
            app.SetMessageBox(std::unique_ptr<CFakeMessageBox>(&answers));
        }
        CWinApp app;
        CFakeMessageBox& answers;
        std::vector<std::string> reopened;
        CBackupCommands commands;
    };

    // What a job leaves beside the pilot's folders and the packages: nothing.
    void ExpectNothingBesideThePilotsFiles() const
    {
        EXPECT_EQ(Names(""), (std::set<std::string>{"common", "docs", "settings"}));
        EXPECT_EQ(Names("settings"), std::set<std::string>{"Local"});
        EXPECT_EQ(Names("common"), (std::set<std::string>{"docs.qzb", "local.qzb"}));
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

// A backup killed half-way keeps the old pair of packages: never a package
// cut short, nor a new documents package beside an old "Local" one.
TEST_F(UserBackupTest, ABackupKilledHalfWayKeepsTheOldPair)
{
    FillDocuments();
    Backup().Backup();
    const std::string oldDocuments = ReadWholeFile(root / "common/docs.qzb");
    const std::string oldLocal = ReadWholeFile(root / "common/local.qzb");

    // New documents, and a "Local" folder whose package is the larger.
    WriteWholeFile(root / "docs/FlightPlans/new.rte", "new");
    std::string noise(300000, '\0');
    unsigned seed = 1;
    for (char& c : noise)
        c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
    WriteWholeFile(root / "settings/Local/terrain.cache", noise);
    CUserBackup(FolderAt("docs"), FolderAt("settings/Local"), FolderAt("sizes")).Backup();
    const auto documentsBytes = std::filesystem::file_size(root / "sizes/docs.qzb");
    const auto localBytes = std::filesystem::file_size(root / "sizes/local.qzb");
    ASSERT_GT(localBytes, documentsBytes + 1000);

    // Killed while the "Local" package is written, the documents' one whole.
    EXPECT_EQ(RunWriterKilledAt((documentsBytes + localBytes) / 2,
                                [&] {
                                    Backup().Backup();
                                    return true;
                                }),
              EWriterEnd::kKilled);
    EXPECT_EQ(ReadWholeFile(root / "common/docs.qzb"), oldDocuments);
    EXPECT_EQ(ReadWholeFile(root / "common/local.qzb"), oldLocal);

    Backup().Backup();
    EXPECT_EQ(ReadWholeFile(root / "common/docs.qzb"), ReadWholeFile(root / "sizes/docs.qzb"));
    EXPECT_EQ(ReadWholeFile(root / "common/local.qzb"), ReadWholeFile(root / "sizes/local.qzb"));
    EXPECT_EQ(Files("common").size(), 2u) << "no leftover beside the packages";
}

// A restore killed before any one of its file operations: the next start
// finds the documents and settings of before the restore whole or the
// restored ones whole, never routes cut or restored documents beside the old
// settings, and nothing of the restore's work is left beside them.
TEST_F(UserBackupTest, ARestoreKilledAtAnyFileOperationIsUndoneOrFinishedWholeAtTheNextStart)
{
    LayOut(1);
    Backup().Backup();
    LayOut(2);
    const SState before = State();
    CUserBackup reference = Backup();
    ASSERT_EQ(reference.Restore(), CUserBackup::RestoreResult::Restored) << reference.GetError();
    const SState restored = State();
    ASSERT_NE(restored, before);

    int kills = 0;
    int undone = 0;
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE("killed before file operation " + std::to_string(operation));
        LayOut(2);
        const EWriterEnd end = RunJobKilledAtFileOperation(
            operation, [&] { return Backup().Restore() == CUserBackup::RestoreResult::Restored; });
        ASSERT_NE(end, EWriterEnd::kFailed);
        if (end == EWriterEnd::kFinished)
            break;
        ++kills;

        CUserBackup start = Backup();
        EXPECT_TRUE(start.FinishInterrupted()) << start.GetError();
        const SState after = State();
        EXPECT_TRUE(after == before || after == restored)
            << after.first.size() << " documents, " << after.second.size() << " settings files";
        undone += after == before;
        ExpectNothingBesideThePilotsFiles();

        CUserBackup again = Backup();
        EXPECT_EQ(again.Restore(), CUserBackup::RestoreResult::Restored) << again.GetError();
        EXPECT_EQ(State(), restored);
    }
    RecordProperty("kills", kills);
    RecordProperty("undone", undone);
    EXPECT_GT(undone, 10) << "the unpacking was cut";
    EXPECT_GT(kills - undone, 3) << "the renames that put the restore in place were cut";
}

// A backup killed before any one of its file operations: the next restore
// brings back the documents and settings of one backup, the old or the new,
// never the new routes with the old pilots and settings.
TEST_F(UserBackupTest, ABackupKilledAtAnyFileOperationLeavesOneWholePairForTheNextRestore)
{
    LayOut(1);
    Backup().Backup();
    const std::string oldPair[] = {ReadWholeFile(root / "common/docs.qzb"), ReadWholeFile(root / "common/local.qzb")};
    LayOut(2);
    CUserBackup(FolderAt("docs"), FolderAt("settings/Local"), FolderAt("new")).Backup();
    const std::string newPair[] = {ReadWholeFile(root / "new/docs.qzb"), ReadWholeFile(root / "new/local.qzb")};
    std::filesystem::remove_all(root / "new");
    const auto putPair = [&](const std::string (&pair)[2]) {
        std::filesystem::remove_all(root / "common");
        WriteWholeFile(root / "common/docs.qzb", pair[0]);
        WriteWholeFile(root / "common/local.qzb", pair[1]);
    };
    // What a restore of either pair makes of the new documents.
    const auto restoredFrom = [&](const std::string (&pair)[2]) {
        putPair(pair);
        LayOut(2);
        CUserBackup backup = Backup();
        EXPECT_EQ(backup.Restore(), CUserBackup::RestoreResult::Restored) << backup.GetError();
        return State();
    };
    const SState fromOld = restoredFrom(oldPair);
    const SState fromNew = restoredFrom(newPair);
    ASSERT_NE(fromOld, fromNew);

    int kills = 0;
    int kept = 0;
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE("killed before file operation " + std::to_string(operation));
        putPair(oldPair);
        LayOut(2);
        const EWriterEnd end = RunJobKilledAtFileOperation(operation, [&] {
            Backup().Backup();
            return true;
        });
        ASSERT_NE(end, EWriterEnd::kFailed);
        if (end == EWriterEnd::kFinished)
            break;
        ++kills;

        CUserBackup next = Backup();
        EXPECT_EQ(next.Restore(), CUserBackup::RestoreResult::Restored) << next.GetError();
        const SState after = State();
        EXPECT_TRUE(after == fromOld || after == fromNew);
        const std::string pair[] = {ReadWholeFile(root / "common/docs.qzb"), ReadWholeFile(root / "common/local.qzb")};
        const bool old = pair[0] == oldPair[0] && pair[1] == oldPair[1];
        EXPECT_TRUE(old || (pair[0] == newPair[0] && pair[1] == newPair[1])) << "the packages are of one backup";
        kept += old;
        ExpectNothingBesideThePilotsFiles();
    }
    RecordProperty("kills", kills);
    RecordProperty("kept", kept);
    EXPECT_GT(kept, 0);
    EXPECT_GT(kills - kept, 1) << "the renames that put the pair in place were cut";
}

// A disk that refuses one rename of a backup (an I/O error, not a kill):
// File/Backup tells which file failed, by the name the pilot knows. A
// refused record leaves the old pair, said not written; a refused package
// leaves the new pair whole and recorded, said written but not yet in place
// (a pilot told nothing was saved would restore expecting the old backup).
// The next start leaves one backup's pair, never the new documents package
// beside the old "Local" one.
TEST_F(UserBackupTest, ABackupWhoseRenameFailsLeavesOneWholePairAfterTheNextStart)
{
    FillDocuments();
    Backup().Backup();
    const std::string oldPair[] = {ReadWholeFile(root / "common/docs.qzb"), ReadWholeFile(root / "common/local.qzb")};
    WriteWholeFile(root / "docs/FlightPlans/new.rte", "new");
    WriteWholeFile(root / "settings/Local/later.xml", "later");
    CUserBackup(FolderAt("docs"), FolderAt("settings/Local"), FolderAt("new")).Backup();
    const std::string newPair[] = {ReadWholeFile(root / "new/docs.qzb"), ReadWholeFile(root / "new/local.qzb")};
    std::filesystem::remove_all(root / "new");

    const struct {
        const char* refused;
        std::string told;
    } cases[] = {
        {"backup.pair", "The backup could not be written: "},
        {CUserBackup::kDocumentsPackage, CBackupCommands::kBackupNotInPlace},
        {CUserBackup::kLocalPackage, CBackupCommands::kBackupNotInPlace},
    };
    for (const auto& c : cases) {
        const char* refused = c.refused;
        const std::string& told = c.told;
        SCOPED_TRACE(std::string("the rename onto ") + refused + " failed");
        WriteWholeFile(root / "common/docs.qzb", oldPair[0]);
        WriteWholeFile(root / "common/local.qzb", oldPair[1]);
        const std::string refusedPath = (root / "common" / refused).string();
        EXPECT_EQ(RunJobWithFailingRename(refusedPath,
                                          [&] {
                                              CWinApp app;
                                              auto box = std::make_unique<CFakeMessageBox>();
                                              const CFakeMessageBox& shown = *box;
                                              app.SetMessageBox(std::move(box));
                                              CBackupCommands({FolderAt("docs"), FolderAt("settings/Local"),
                                                               FolderAt("common")},
                                                              {}, CBackupCommands::RunInPlace)
                                                  .OnCommand(CBackupCommands::kBackupCommand);
                                              return shown.Shown().size() == 1 &&
                                                     shown.Shown()[0].text.rfind(told + refusedPath + ": ", 0) == 0;
                                          }),
                  EWriterEnd::kFinished);

        CUserBackup start = Backup();
        EXPECT_TRUE(start.FinishInterrupted()) << start.GetError();
        const std::string pair[] = {ReadWholeFile(root / "common/docs.qzb"), ReadWholeFile(root / "common/local.qzb")};
        const bool old = pair[0] == oldPair[0] && pair[1] == oldPair[1];
        EXPECT_TRUE(old || (pair[0] == newPair[0] && pair[1] == newPair[1])) << "the packages are of one backup";
        EXPECT_EQ(Names("common"), (std::set<std::string>{"docs.qzb", "local.qzb"}));
    }
}

// A restore found ready at start whose folders cannot be put in place is
// told, keeps both trees, and is finished at a later start that can.
TEST_F(UserBackupTest, AHalfDoneRestoreThatCannotBeFinishedIsToldAndKept)
{
    CWinApp app;
    auto box = std::make_unique<CFakeMessageBox>();
    CFakeMessageBox& shown = *box;
    app.SetMessageBox(std::move(box));
    LayOut(1);
    Backup().Backup();
    LayOut(2);
    CUserBackup reference = Backup();
    ASSERT_EQ(reference.Restore(), CUserBackup::RestoreResult::Restored);
    const SState restored = State();
    // Killed just after the new trees are marked whole; a file where the old
    // documents root goes aside then stops the rename.
    const auto restore = [&] { return Backup().Restore() == CUserBackup::RestoreResult::Restored; };
    for (int operation = 1; !std::filesystem::exists(root / "docs.restore-ready"); ++operation) {
        LayOut(2);
        ASSERT_EQ(RunJobKilledAtFileOperation(operation, restore), EWriterEnd::kKilled);
    }
    WriteWholeFile(root / "docs.replaced/in the way", "");
    const auto documents = Files("docs");

    const CBackupCommands::SFolders folders{FolderAt("docs"), FolderAt("settings/Local"), FolderAt("common")};
    CBackupCommands::FinishInterruptedJobs(folders);
    ASSERT_EQ(shown.Shown().size(), 1u);
    EXPECT_EQ(shown.Shown()[0].text.rfind("A backup or restore that was cut short could not be finished: ", 0), 0u)
        << shown.Shown()[0].text;
    EXPECT_NE(shown.Shown()[0].text.find("docs.replaced: "), std::string::npos)
        << "the folder in the way is named: " << shown.Shown()[0].text;
    EXPECT_EQ(Files("docs"), documents) << "the pilot's documents stay";
    EXPECT_TRUE(std::filesystem::exists(root / "docs.restoring")) << "the restored ones are kept";

    std::filesystem::remove_all(root / "docs.replaced");
    CBackupCommands::FinishInterruptedJobs(folders);
    EXPECT_EQ(shown.Shown().size(), 1u);
    EXPECT_EQ(State(), restored);
    ExpectNothingBesideThePilotsFiles();
}

// An older version removed the documents before renaming the restored ones
// in from "docs.restore-<pid>": killed in between, that folder is the only
// copy and goes in place; beside documents that are there it stays untouched.
TEST_F(UserBackupTest, DocumentsAnOlderVersionsRestoreLeftAsideAreNotLost)
{
    const struct {
        const char* what;
        bool rootThere;
        bool rootEmpty;
        std::map<std::string, std::string> expectedDocs;
        bool stagedStays;
    } cases[] = {
        {"no documents root", false, false, {{"FlightPlans/restored.rte", "restored"}}, false},
        {"an empty documents root", true, true, {{"FlightPlans/restored.rte", "restored"}}, false},
        {"documents there", true, false, {{"FlightPlans/mine.rte", "mine"}}, true},
    };
    for (const auto& test : cases) {
        std::filesystem::remove_all(root / "docs");
        std::filesystem::remove_all(root / "docs.restore-4242");
        WriteWholeFile(root / "docs.restore-4242/FlightPlans/restored.rte", "restored");
        if (test.rootThere)
            std::filesystem::create_directories(root / "docs");
        if (test.rootThere && !test.rootEmpty)
            WriteWholeFile(root / "docs/FlightPlans/mine.rte", "mine");
        CUserBackup backup = Backup();
        EXPECT_TRUE(backup.FinishInterrupted()) << test.what << ": " << backup.GetError();
        EXPECT_EQ(Files("docs"), test.expectedDocs) << test.what;
        EXPECT_EQ(std::filesystem::exists(root / "docs.restore-4242/FlightPlans/restored.rte"), test.stagedStays)
            << test.what;
    }
}

// A half-written file some writer left, whose process number a running
// process now has (after a restart of the computer), is no file of the
// pilot's once its folder is set aside or was staged by a restore.
TEST_F(UserBackupTest, ARestoreRemovesTheFoldersItSetAsideWhatEverTheyHold)
{
    LayOut(1);
    Backup().Backup();
    const std::string leftover = ".trip0.dts.~qz" + std::to_string(::getpid()) + "-77";
    struct SCase {
        const char* what;
        std::filesystem::path at;   // the leftover, before the restore
    } const cases[] = {
        {"in the old documents", root / "docs/FlightPlans" / leftover},
        {"in the old Local", root / "settings/Local" / leftover},
        {"in a staged tree a killed restore left", root / "docs.restoring/FlightPlans" / leftover},
    };
    for (const SCase& test : cases) {
        LayOut(2);
        WriteWholeFile(test.at, "half");
        CUserBackup backup = Backup();
        EXPECT_EQ(backup.Restore(), CUserBackup::RestoreResult::Restored) << test.what << ": " << backup.GetError();
        EXPECT_EQ(Files("docs").count("FlightPlans/new.dts"), 0u) << test.what;
        ExpectNothingBesideThePilotsFiles();
    }
}

// The pilots and the account record hold passwords and are saved for their
// owner alone; a restore must not make them readable by every local user.
TEST_F(UserBackupTest, RestoredFilesAreForTheOwnerAlone)
{
    FillDocuments();
    const char* const secrets[] = {"docs/Local/Pilots.DAT", "settings/Local/UserInfo.dat"};
    for (const char* secret : secrets) {
        WriteWholeFile(root / secret, "password");
        std::filesystem::permissions(root / secret, std::filesystem::perms(0600));
    }
    CUserBackup backup = Backup();
    backup.Backup();
    ASSERT_EQ(backup.Restore(), CUserBackup::RestoreResult::Restored) << backup.GetError();
    const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
    for (const char* restored : {"docs/FlightPlans/KSEA-KPDX.rte", "docs/Aircraft/N123.acft", "docs/Local/Pilots.DAT",
                                 "settings/Local/lastroute.dts", "settings/Local/UserPts.DAT",
                                 "settings/Local/UserInfo.dat"})
        EXPECT_EQ(std::filesystem::status(root / restored).permissions() & others, std::filesystem::perms::none)
            << restored;
    for (const char* secret : secrets)
        EXPECT_EQ(ReadWholeFile(root / secret), "password");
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
    const std::filesystem::path rootDisk = root.parent_path();
    const std::filesystem::path other =
        (rootDisk == kMemoryDisk ? std::filesystem::temp_directory_path() : kMemoryDisk) / root.filename();
    if (DeviceOf(other.parent_path()) == 0 || DeviceOf(other.parent_path()) == DeviceOf(rootDisk))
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

// File/Restore asks first, says when there is no backup or when it cannot
// read one (and then changes nothing), and after a restore hands on the last
// route for the view to open.
TEST_F(UserBackupTest, RestoreCommandAsksFirstAndReportsWhatItCouldNotDo)
{
    SCommandsRun run(*this);
    CFakeMessageBox& answers = run.answers;
    const std::vector<std::string>& reopened = run.reopened;
    CBackupCommands& commands = run.commands;
    FillDocuments();
    const auto texts = [&] {
        std::vector<std::string> shown;
        for (const auto& box : answers.Shown())
            shown.push_back(box.text.substr(0, box.text.find('\n')));
        return shown;
    };

    answers.Answer(IDYES);
    EXPECT_TRUE(commands.OnCommand(CBackupCommands::kRestoreCommand));
    EXPECT_EQ(texts(), (std::vector<std::string>{"This will replace all the aircraft and preferences on this key.",
                                                  CBackupCommands::kNoBackup}));

    EXPECT_TRUE(commands.OnCommand(CBackupCommands::kBackupCommand));
    EXPECT_EQ(answers.Shown().size(), 2u) << "a backup says nothing";
    WriteWholeFile(root / "docs/FlightPlans/new.rte", "new");
    answers.Answer(IDNO);
    commands.OnCommand(CBackupCommands::kRestoreCommand);
    EXPECT_TRUE(std::filesystem::exists(root / "docs/FlightPlans/new.rte")) << "No changes nothing";

    const std::string packed = ReadWholeFile(root / "common/local.qzb");
    WriteWholeFile(root / "common/local.qzb", packed.substr(0, packed.size() / 2));
    answers.Answer(IDYES);
    commands.OnCommand(CBackupCommands::kRestoreCommand);
    ASSERT_EQ(texts().size(), 5u);
    EXPECT_EQ(texts().back(), "The backup could not be read; nothing was changed.");
    EXPECT_EQ(answers.Shown().back().type & MB_ICONMASK, MB_ICONERROR);
    EXPECT_TRUE(std::filesystem::exists(root / "docs/FlightPlans/new.rte"));
    EXPECT_TRUE(reopened.empty());

    WriteWholeFile(root / "common/local.qzb", packed);
    answers.Answer(IDYES);
    commands.OnCommand(CBackupCommands::kRestoreCommand);
    EXPECT_EQ(answers.Shown().size(), 6u) << "a restore that worked says nothing";
    EXPECT_FALSE(std::filesystem::exists(root / "docs/FlightPlans/new.rte"));
    // The file the document saves the last route in, by its own name: the
    // window's title shows it.
    EXPECT_EQ(reopened, std::vector<std::string>{FolderAt("settings/Local") + "LastRoute.dts"});
}

// A backup and a restore tell how far they have got, from 0 to 100, and
// stopped at any point before a restore puts its folders in place they leave
// the packages and the pilot's files byte for byte as they were.
TEST_F(UserBackupTest, ProgressIsToldAndACancelledJobChangesNothing)
{
    LayOut(1);
    Backup().Backup();
    LayOut(2);
    const SState before = State();
    const std::string documentsPackage = ReadWholeFile(root / "common/docs.qzb");
    const std::string localPackage = ReadWholeFile(root / "common/local.qzb");
    const auto nothingChanged = [&](const std::string& what) {
        EXPECT_TRUE(State() == before) << what;
        EXPECT_TRUE(ReadWholeFile(root / "common/docs.qzb") == documentsPackage) << what;
        EXPECT_TRUE(ReadWholeFile(root / "common/local.qzb") == localPackage) << what;
        ExpectNothingBesideThePilotsFiles();
    };

    for (const bool restoring : {false, true}) {
        const std::string job = restoring ? "restore" : "backup";
        std::vector<int> told;
        CUserBackup whole = Backup();
        whole.SetProgress([&](int percent) {
            told.push_back(percent);
            return true;
        });
        // The backup goes first again over the same files: the packages stay
        // those of the first version for the cancelled jobs below.
        if (restoring) {
            EXPECT_EQ(whole.Restore(), CUserBackup::RestoreResult::Restored);
            LayOut(2);
        } else {
            EXPECT_TRUE(whole.Backup());
            LayOut(1);
            Backup().Backup();
            LayOut(2);
        }
        ASSERT_GT(told.size(), 10u) << job << ": told after each file";
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end())) << job;
        EXPECT_EQ(told.front(), 0) << job;
        EXPECT_EQ(told.back(), 100) << job;

        // Stopped at each point it is told, from the first to the last.
        for (std::size_t stopAt = 0; stopAt < told.size(); stopAt += std::max<std::size_t>(1, told.size() / 6)) {
            std::size_t calls = 0;
            CUserBackup stopped = Backup();
            stopped.SetProgress([&](int) { return calls++ < stopAt; });
            if (restoring)
                EXPECT_EQ(stopped.Restore(), CUserBackup::RestoreResult::Cancelled) << stopAt;
            else
                EXPECT_THROW(stopped.Backup(), CWorkCancelled) << stopAt;
            nothingChanged(job + " stopped at call " + std::to_string(stopAt));
        }
    }
}

// A Cancel up to the moment a job begins to change the pilot's backup or
// folders stops it: the job is told 100 once, there, after its slow work.
// "Local" holding only the map pictures a backup leaves out told a backup no
// more than 90 before it sealed its packages and put them in place, so a
// Cancel while that ran was taken and the old backup replaced all the same.
TEST_F(UserBackupTest, ACancelAsTheJobBeginsToChangeThingsStopsIt)
{
    LayOut(1);
    Backup().Backup();
    LayOut(2);
    for (const char* name : {"UserPts.DAT", "later.xml", "lastroute.dts"})
        std::filesystem::remove(root / "settings/Local" / name);
    const SState before = State();
    const std::string documentsPackage = ReadWholeFile(root / "common/docs.qzb");
    for (const bool restoring : {false, true}) {
        std::vector<int> told;
        CUserBackup stopped = Backup();
        stopped.SetProgress([&](int percent) {
            told.push_back(percent);
            return percent < 100;
        });
        if (restoring)
            EXPECT_EQ(stopped.Restore(), CUserBackup::RestoreResult::Cancelled);
        else
            EXPECT_THROW(stopped.Backup(), CWorkCancelled);
        EXPECT_EQ(std::count(told.begin(), told.end(), 100), 1) << restoring;
        EXPECT_TRUE(State() == before) << restoring;
        EXPECT_TRUE(ReadWholeFile(root / "common/docs.qzb") == documentsPackage) << restoring;
        ExpectNothingBesideThePilotsFiles();
    }
}

// File/Backup and File/Restore show their progress while the program's
// windows go on being served, and Cancel stops them with nothing changed and
// nothing said.
TEST_F(UserBackupTest, CommandsShowProgressAndCancelChangesNothing)
{
    SCommandsRun run(*this);
    CFakeMessageBox& answers = run.answers;
    const std::vector<std::string>& reopened = run.reopened;
    CBackupCommands& commands = run.commands;
    // Files enough for a job to run a while.
    const auto layOutWithTracks = [&](int version) {
        LayOut(version);
        for (int i = 0; i < 40; ++i) {
            std::string noise(400000, '\0');
            for (std::size_t b = 0; b < noise.size(); ++b)
                noise[b] = static_cast<char>((b * 2654435761u + i + version) >> 13);
            WriteWholeFile(root / "docs/Tracks" / ("track" + std::to_string(i) + ".trk"), noise);
        }
    };
    layOutWithTracks(1);
    ASSERT_TRUE(commands.OnCommand(CBackupCommands::kBackupCommand));
    layOutWithTracks(2);
    const SState before = State();
    const std::string documentsPackage = ReadWholeFile(root / "common/docs.qzb");

    int turns = 0;
    bool progressShown = false;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        ++turns;
        QWidget* progress = QApplication::activeModalWidget();
        if (!progress || progress->objectName() != "BackupProgress")
            return;
        progressShown = true;
        if (turns > 3)
            progress->findChild<QPushButton*>(QString::number(IDCANCEL))->click();
    });
    beat.start(1);
    for (const UINT command : {CBackupCommands::kBackupCommand, CBackupCommands::kRestoreCommand}) {
        turns = 0;
        progressShown = false;
        answers.Answer(IDYES);
        const std::size_t told = answers.Shown().size();
        ASSERT_TRUE(commands.OnCommand(command));
        EXPECT_TRUE(progressShown) << command;
        EXPECT_GT(turns, 3) << command << ": the event loop runs while the job does";
        EXPECT_EQ(answers.Shown().size(), told + (command == CBackupCommands::kRestoreCommand ? 1 : 0))
            << command << ": the restore's question, and nothing after a cancel";
        EXPECT_TRUE(State() == before) << command;
        EXPECT_TRUE(ReadWholeFile(root / "common/docs.qzb") == documentsPackage) << command;
        ExpectNothingBesideThePilotsFiles();
    }
    EXPECT_TRUE(reopened.empty());
}

} // namespace

// Shunter's job in this process: the folder move with its free-space check
// and its copy failures, and the installation of pending items, each read
// through the "Complete" values QzEngine watches.

#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "BinPackageWriter.h"
#include "CatalogueWriter.h"
#include "DataFileAccess.h"
#include "DirInfo.h"
#include "DirectoryLocPrefs.h"
#include "RegistryProfile.h"
#include "AsOrdinaryUser.h"
#include "KilledWriter.h"
#include "PendingSeal.h"
#include "ScratchFolder.h"
#include "ShunterJob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>

namespace {

class ShunterJob : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
        paths = std::make_unique<CAppDataPaths>("qzengine.exe", Sources());
        paths->SetFromPrefs(FolderAt("new"), "");
        prefs = std::make_unique<CAllPrefs>(0, *paths, profile.get());
        job = std::make_unique<CShunterJob>(*profile, *paths, prefs.get());
        job->SetProgressObserver([this](int value) { complete.push_back(value); });
        job->SetMessageShower([this](const std::string& text) { messages.push_back(text); });
    }
    SAppFolderSources Sources() const
    {
        SAppFolderSources sources;
        sources.workingDirectory = FolderAt("program");
        sources.programFilePath = At("program/Shunter");
        sources.volumeRoot = FolderAt("volume");
        sources.userDataFolder = FolderAt("user");
        sources.userDocumentsFolder = FolderAt("documents");
        return sources;
    }
    // A data move from old/ to the current data root.
    void AskForDataMove()
    {
        profile->WriteProfileInt("FilesMoved", "MoveCustomDir", 1);
        profile->WriteProfileString("FilesMoved", "LastDataPath", FolderAt("old"));
        WriteWholeFile(root / "old/NData/US/nav.dat", std::string(1000, 'n'));
        WriteWholeFile(root / "old/Download/part.bin", std::string(24, 'd'));
    }
    // A data move of a.dat to e.dat, 47,000 bytes each but e, written an
    // hour ago, to a new root on a volume of volumeBytes.
    void AskForMoveOfFiveFiles(std::size_t eBytes, std::uint64_t volumeBytes)
    {
        namespace fs = std::filesystem;
        profile->WriteProfileInt("FilesMoved", "MoveCustomDir", 1);
        profile->WriteProfileString("FilesMoved", "LastDataPath", FolderAt("old"));
        const auto before = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const char name : {'a', 'b', 'c', 'd', 'e'}) {
            const fs::path file = root / "old/NData" / (std::string(1, name) + ".dat");
            WriteWholeFile(file, std::string(name == 'e' ? eBytes : 47000, name));
            fs::last_write_time(file, before);
        }
        job->SetFreeSpace([this, volumeBytes](const std::string&) {
            std::uint64_t used = 0;
            std::error_code error;
            for (const auto& entry : fs::recursive_directory_iterator(root / "new", error))
                used += entry.is_regular_file() ? entry.file_size() : 0;
            return volumeBytes - used;
        });
    }

    std::unique_ptr<CRegistryProfile> profile;
    std::unique_ptr<CAppDataPaths> paths;
    std::unique_ptr<CAllPrefs> prefs;
    std::unique_ptr<CShunterJob> job;
    std::vector<int> complete;
    std::vector<std::string> messages;
};

TEST_F(ShunterJob, DataMoveCountsUpAndRecordsTheNewRoot)
{
    AskForDataMove();
    job->Run();
    ASSERT_GE(complete.size(), 4u);
    for (std::size_t i = 0; i + 1 < complete.size(); ++i)
        EXPECT_EQ(complete[i], static_cast<int>(i));   // 0, 1, 2, ... one step per file among them
    EXPECT_EQ(complete.back(), -1);
    EXPECT_EQ(ReadWholeFile(root / "new/NData/US/nav.dat"), std::string(1000, 'n'));
    EXPECT_FALSE(std::filesystem::exists(root / "old/NData"));
    EXPECT_FALSE(std::filesystem::exists(root / "old/Download"));
    EXPECT_EQ(profile->GetProfileString("FilesMoved", "LastDataPath"), paths->GetDataPath());
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShunterJob, DataMoveTakesTheFoldersTheCatalogueInstallsTo)
{
    // The data sets live where the catalogue installs them ("US\Nav", ...):
    // a move that left them behind started the program on a root without
    // its charts and navigation data.
    SCatalogue catalogue;
    catalogue.files = {{1, 2, 5, 0, "US\\TPPs", "Plates", "NW1.bin"},
                       {116, 1, 1, 0, "US\\Nav", "Airports", "airport.bin"},
                       {7, 1, 1, 0, "Canada\\Nav", "Canada", "c.bin"},
                       {8, 1, 1, 0, "..\\Escape", "Outside", "x.bin"},
                       {9, 1, 1, 0, "NData\\US", "Listed", "n.bin"}};
    ASSERT_TRUE(WriteCatalogue(catalogue, At("program/Services/Quazel/subdata.dat")));
    const CDataFileAccess access(FolderAt("program"));
    job->SetDataAccess(&access);
    AskForDataMove();
    WriteWholeFile(root / "old/US/Nav/airport.bin", "airports");
    WriteWholeFile(root / "old/US/TPPs/NW1.bin", "plates");
    WriteWholeFile(root / "old/Canada/Nav/c.bin", "canada");
    WriteWholeFile(root / "Escape/keep.txt", "outside the data root");
    job->Run();
    EXPECT_EQ(ReadWholeFile(root / "new/US/Nav/airport.bin"), "airports");
    EXPECT_EQ(ReadWholeFile(root / "new/US/TPPs/NW1.bin"), "plates");
    EXPECT_EQ(ReadWholeFile(root / "new/Canada/Nav/c.bin"), "canada");
    EXPECT_EQ(ReadWholeFile(root / "new/NData/US/nav.dat"), std::string(1000, 'n'));
    EXPECT_FALSE(std::filesystem::exists(root / "old/US"));
    EXPECT_FALSE(std::filesystem::exists(root / "old/Canada"));
    EXPECT_EQ(ReadWholeFile(root / "Escape/keep.txt"), "outside the data root");
    EXPECT_EQ(profile->GetProfileString("FilesMoved", "LastDataPath"), paths->GetDataPath());
    EXPECT_TRUE(messages.empty());
}

// Only a root recorded as the one the files were moved to is moved from: the
// default folders of this home, where settings brought from another home
// never kept their files, keep what they hold.
TEST_F(ShunterJob, AGroupWithNoRecordedRootIsNotMoved)
{
    profile->WriteProfileInt("FilesMoved", "MoveCustomDir", 1);
    paths->SetFromPrefs("", FolderAt("otherhome/Quazel"));
    WriteWholeFile(root / "documents/Quazel/FlightPlans/trip.fpl", "plan");
    WriteWholeFile(root / "user/Quazel/NData/US/nav.dat", "nav");
    job->Run();
    EXPECT_EQ(ReadWholeFile(root / "documents/Quazel/FlightPlans/trip.fpl"), "plan");
    EXPECT_FALSE(std::filesystem::exists(root / "otherhome/Quazel/FlightPlans"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShunterJob, ADataRootNamedForTheRunTakesNoDataWhileTheDocumentsMove)
{
    SAppFolderSources sources = Sources();
    sources.dataRoot = At("sample");   // QZ_DATA_ROOT
    const CAppDataPaths fixed("qzengine.exe", sources);
    CShunterJob sampleRun(*profile, fixed, prefs.get());
    AskForDataMove();
    profile->WriteProfileString("FilesMoved", "LastDocumentPath", FolderAt("olddocs"));
    WriteWholeFile(root / "olddocs/FlightPlans/trip.fpl", "plan");
    sampleRun.Run();
    EXPECT_EQ(ReadWholeFile(root / "old/NData/US/nav.dat"), std::string(1000, 'n'));
    EXPECT_FALSE(std::filesystem::exists(root / "sample/NData"));
    EXPECT_EQ(profile->GetProfileString("FilesMoved", "LastDataPath"), FolderAt("old"));
    EXPECT_EQ(ReadWholeFile(root / "documents/Quazel/FlightPlans/trip.fpl"), "plan");
}

TEST_F(ShunterJob, MoveWithExactlyTheSpaceNeededMovesNothingAndSaysSo)
{
    AskForDataMove();
    job->SetFreeSpace([](const std::string&) { return std::uint64_t{1024}; });   // 1000 + 24 bytes needed
    job->Run();
    EXPECT_TRUE(std::filesystem::exists(root / "old/NData/US/nav.dat"));
    EXPECT_FALSE(std::filesystem::exists(root / "new/NData"));
    EXPECT_EQ(profile->GetProfileString("FilesMoved", "LastDataPath"), FolderAt("old"));
    EXPECT_EQ(prefs->GetDirectoryLocPrefs()->GetDataPath(), FolderAt("old"));   // no start on an empty root
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("not enough free disk space"), std::string::npos);
    EXPECT_EQ(complete.back(), -1);
}

TEST_F(ShunterJob, FailedCopyKeepsTheOldRootWhole)
{
    AskForDataMove();
    WriteWholeFile(root / "old/Pending/US/wx.dat", "w");
    WriteWholeFile(root / "new/Pending/US/wx.dat/blocked", "a folder where the file must go");
    job->Run();
    EXPECT_TRUE(std::filesystem::exists(root / "old/NData/US/nav.dat"));   // copied well, yet kept
    EXPECT_TRUE(std::filesystem::exists(root / "old/Pending/US/wx.dat"));
    EXPECT_EQ(profile->GetProfileString("FilesMoved", "LastDataPath"), FolderAt("old"));
    EXPECT_EQ(prefs->GetDirectoryLocPrefs()->GetDataPath(), FolderAt("old"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Not every file"), std::string::npos);
}

// The move killed half-way (240 KB to a volume of 400 KB, cut in the fifth
// file after 188 KB) leaves every file at the old root; the next start's move
// finishes it: the half copy's room counts as the move's own, a file changed
// at the new place since is kept, and one changed at the old place is taken.
TEST_F(ShunterJob, AMoveKilledHalfWayIsFinishedByTheNextWithNothingLost)
{
    namespace fs = std::filesystem;
    AskForMoveOfFiveFiles(52000, 400000);
    ASSERT_EQ(RunWriterKilledAt(50000, [this] {
                  job->Run();
                  return true;
              }),
              EWriterEnd::kKilled);
    for (const char name : {'a', 'b', 'c', 'd', 'e'})
        EXPECT_EQ(fs::file_size(root / "old/NData" / (std::string(1, name) + ".dat")), name == 'e' ? 52000u : 47000u);
    EXPECT_EQ(profile->GetProfileString("FilesMoved", "LastDataPath"), FolderAt("old"));

    // Between the two runs the pilot saved a.dat at the new place and b.dat at the old one.
    const auto later = fs::file_time_type::clock::now() + std::chrono::seconds(10);
    WriteWholeFile(root / "new/NData/a.dat", "saved at the new place");
    fs::last_write_time(root / "new/NData/a.dat", later);
    WriteWholeFile(root / "old/NData/b.dat", "saved at the old place");
    fs::last_write_time(root / "old/NData/b.dat", later);

    job->Run();
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(profile->GetProfileString("FilesMoved", "LastDataPath"), paths->GetDataPath());
    EXPECT_EQ(ReadWholeFile(root / "new/NData/a.dat"), "saved at the new place");
    EXPECT_EQ(ReadWholeFile(root / "new/NData/b.dat"), "saved at the old place");
    EXPECT_EQ(ReadWholeFile(root / "new/NData/c.dat"), std::string(47000, 'c'));
    EXPECT_EQ(ReadWholeFile(root / "new/NData/e.dat"), std::string(52000, 'e'));
    EXPECT_FALSE(fs::exists(root / "old/NData"));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(root / "new/NData"))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"a.dat", "b.dat", "c.dat", "d.dat", "e.dat"})) << "no half copy left";
}

// A power cut stops a move inside a copy; after the restart the process
// number in the half copy's name may belong to another program (here 1).
// The retry clears its half copies before it counts the free space: a
// 235,000 byte move to a 270,000 byte volume whose first copy and a half
// copy already fill 94,000 bytes fits, and nothing half-made stays.
TEST_F(ShunterJob, AMoveRetriedAfterARestartClearsItsHalfCopiesFirst)
{
    namespace fs = std::filesystem;
    AskForMoveOfFiveFiles(47000, 270000);
    WriteWholeFile(root / "new/NData/a.dat", std::string(47000, 'a'));
    WriteWholeFile(root / "new/NData/.b.dat.~qz1-3", std::string(47000, 'b'));

    job->Run();
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(profile->GetProfileString("FilesMoved", "LastDataPath"), paths->GetDataPath());
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(root / "new/NData"))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"a.dat", "b.dat", "c.dat", "d.dat", "e.dat"}));
    EXPECT_EQ(ReadWholeFile(root / "new/NData/b.dat"), std::string(47000, 'b'));
}

// A folder the move cannot read would be left behind in the old root: the
// move fails as a failed copy does, and the data root stays where it was.
TEST_F(ShunterJob, AFolderThatCannotBeReadKeepsTheOldRoot)
{
    AskForDataMove();
    WriteWholeFile(root / "old/NData/US/Locked/charts.dat", "c");
    std::filesystem::permissions(root / "old/NData/US/Locked", std::filesystem::perms::none);

    const int result = RunAsOrdinaryUser(root, [&] {
        job->Run();
        const bool told = messages.size() == 1 && messages[0].find("Not every file") != std::string::npos;
        return (told ? 0 : 1) | (prefs->GetDirectoryLocPrefs()->GetDataPath() == FolderAt("old") ? 0 : 2);
    });
    std::filesystem::permissions(root / "old/NData/US/Locked", std::filesystem::perms::owner_all);
    EXPECT_EQ(result, 0) << "1 no failure shown, 2 the data root moved";
    EXPECT_EQ(profile->GetProfileString("FilesMoved", "LastDataPath"), FolderAt("old"));
    EXPECT_TRUE(std::filesystem::exists(root / "old/NData/US/nav.dat"));
    EXPECT_TRUE(std::filesystem::exists(root / "old/NData/US/Locked/charts.dat"));
}

// A root left half emptied by a move (its old folders recorded to be
// deleted) is emptied by the next run: what is left there is deleted, never
// copied back (the pilot deleted a route at the new root since), also when
// the pilot chose yet another root meanwhile; a folder that cannot be
// deleted is told once and no longer makes every start run a move.
TEST_F(ShunterJob, AHalfEmptiedOldRootIsEmptiedNeverCopiedBack)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        const char* last;   // where the data are recorded to be
        bool undeletable;
    };
    const Case cases[] = {
        {"the new root the files were moved to", "new", false},
        {"a root chosen between", "between", false},
        {"an old folder that cannot be deleted", "new", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* folder : {"old", "new", "between"})
            fs::remove_all(root / folder);
        messages.clear();
        profile->WriteProfileInt("FilesMoved", "MoveCustomDir", 1);
        profile->WriteProfileString("FilesMoved", "LastDataPath", FolderAt(c.last));
        profile->WriteProfileString("FilesMoved", "EmptyingDataPath", FolderAt("old"));
        WriteWholeFile(root / "old/NData/deleted.dat", "a file the pilot deleted at the new root");
        WriteWholeFile(root / c.last / "NData/kept.dat", "kept");
        // What the run leaves, as bits: 1 the deleted file came back, 2 the
        // old root is still to be emptied, 4 the pilot was not told as
        // expected, 8 the old folder is (not) there as expected.
        const auto outcome = [&] {
            return (fs::exists(root / "new/NData/deleted.dat") ? 1 : 0) |
                   (profile->GetProfileString("FilesMoved", "EmptyingDataPath").empty() ? 0 : 2) |
                   (messages.size() == (c.undeletable ? 1u : 0u) ? 0 : 4) |
                   (fs::exists(root / "old/NData/deleted.dat") == c.undeletable ? 0 : 8);
        };
        int result = 0;
        if (c.undeletable) {
            fs::permissions(root / "old/NData", fs::perms::owner_write, fs::perm_options::remove);
            result = RunAsOrdinaryUser(root, [&] {
                job->Run();
                return outcome();
            });
            fs::permissions(root / "old/NData", fs::perms::owner_write, fs::perm_options::add);
        } else {
            job->Run();
            result = outcome();
            EXPECT_EQ(profile->GetProfileString("FilesMoved", "LastDataPath"), FolderAt("new"));
        }
        EXPECT_EQ(result, 0) << "1 copied back, 2 still to empty, 4 told wrongly, 8 old folder";
        EXPECT_EQ(ReadWholeFile(root / "new/NData/kept.dat"), "kept");
    }
}

TEST_F(ShunterJob, RootsThatShareFoldersLoseNoFile)
{
    // A copy onto itself, or into a folder that is deleted once the copy is
    // made, would take the only copy of the data with it.
    namespace fs = std::filesystem;
    struct SCase {
        const char* what;
        std::function<void(const fs::path& root)> arrange;
        bool moved;   // the group counts as being at its new root
    };
    const SCase cases[] = {
        {"one folder under two names", [](const fs::path& r) { fs::create_directory_symlink(r / "old", r / "new"); },
         true},
        {"the new root inside a folder to be moved",
         [](const fs::path& r) {
             fs::create_directories(r / "old/NData/here");
             fs::create_directory_symlink(r / "old/NData/here", r / "new");
         },
         false},
        {"a sub-folder linked to its new place",
         [](const fs::path& r) {
             fs::create_directories(r / "new/NData");
             fs::create_directories(r / "old");
             fs::create_directory_symlink(r / "new/NData", r / "old/NData");
         },
         true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root / "old");
        fs::remove(root / "new");
        fs::remove_all(root / "new");
        messages.clear();
        prefs->GetDirectoryLocPrefs()->SetDataPath(paths->GetDataPath());
        c.arrange(root);
        AskForDataMove();
        job = std::make_unique<CShunterJob>(*profile, *paths, prefs.get());
        job->SetMessageShower([this](const std::string& text) { messages.push_back(text); });
        job->Run();
        const fs::path dataAt = root / (c.moved ? "new" : "old");
        EXPECT_EQ(ReadWholeFile(dataAt / "NData/US/nav.dat"), std::string(1000, 'n'));
        EXPECT_EQ(ReadWholeFile(dataAt / "Download/part.bin"), std::string(24, 'd'));
        if (c.moved) {
            EXPECT_EQ(profile->GetProfileString("FilesMoved", "LastDataPath"), paths->GetDataPath());
            EXPECT_TRUE(messages.empty());
        } else {
            EXPECT_EQ(profile->GetProfileString("FilesMoved", "LastDataPath"), FolderAt("old"));
            EXPECT_EQ(prefs->GetDirectoryLocPrefs()->GetDataPath(), FolderAt("old"));
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find("inside"), std::string::npos) << messages[0];
        }
    }
}

// The whole move (data and documents) killed before each of its file
// operations in turn: the copies' renames, the old folders' deletions and the
// profile's own writes. Until the next start each group lies whole at the root
// the profile records, which is where QzEngine then works; the next start's
// move ends with every file at the new roots, those recorded, and nothing left
// at the old ones.
TEST_F(ShunterJob, AKillBetweenAnyTwoFileOperationsOfTheMoveLosesNoFile)
{
    namespace fs = std::filesystem;
    const std::map<std::string, std::string> dataFiles = {
        {"NData/US/nav.dat", std::string(3000, 'n')}, {"NData/US/Sub/obs.dat", "obstacles"},
        {"Download/US/Wx/wx-000.bin", "part"}, {"Pending/US/Wx/wx.dat", "pending"}};
    const std::map<std::string, std::string> documentFiles = {
        {"FlightPlans/trip.dts", "KSEA KBLI"}, {"FlightPlans/Old/first.dts", "KBFI KPAE"},
        {"Aircraft/N123.acft", "N123"}, {"Tracks/20260101120000.trk", "track"}};
    const std::string newData = paths->GetDataPath();
    const std::string newDocuments = paths->GetDocumentPath();
    // The files of a group whole below a root, and no other file there.
    const auto holdsWhole = [](const std::string& groupRoot, const std::map<std::string, std::string>& files,
                               const std::vector<std::string>& folders) {
        std::map<std::string, std::string> found;
        for (const std::string& folder : folders) {
            const fs::path top = fs::path(groupRoot) / folder.substr(0, folder.size() - 1);
            std::error_code error;
            for (fs::recursive_directory_iterator entry(top, error), end; !error && entry != end; entry.increment(error))
                if (entry->is_regular_file())
                    found[fs::relative(entry->path(), groupRoot).string()] = ReadWholeFile(entry->path());
        }
        return found == files;
    };
    const auto startMove = [&] {
        for (const char* folder : {"old", "olddocs", "new", "documents"})
            fs::remove_all(root / folder);
        fs::remove(root / "profile.ini");
        for (const auto& [name, bytes] : dataFiles)
            WriteWholeFile(root / "old" / name, bytes);
        for (const auto& [name, bytes] : documentFiles)
            WriteWholeFile(root / "olddocs" / name, bytes);
        profile->WriteProfileInt("FilesMoved", "MoveCustomDir", 1);
        profile->WriteProfileString("FilesMoved", "LastDataPath", FolderAt("old"));
        profile->WriteProfileString("FilesMoved", "LastDocumentPath", FolderAt("olddocs"));
    };
    // A start of Shunter: its own profile, preferences and job.
    const auto runShunter = [&] {
        CRegistryProfile started(At("profile.ini"));
        CAllPrefs startedPrefs(0, *paths, &started);
        CShunterJob(started, *paths, &startedPrefs).Run();
        return true;
    };
    const auto recorded = [&](const char* value) { return profile->GetProfileString("FilesMoved", value); };

    int kills = 0;
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE("killed before file operation " + std::to_string(operation));
        startMove();
        const EWriterEnd end = RunJobKilledAtFileOperation(operation, runShunter);
        ASSERT_NE(end, EWriterEnd::kFailed);
        if (end == EWriterEnd::kFinished)
            break;
        ++kills;
        EXPECT_TRUE(holdsWhole(recorded("LastDataPath"), dataFiles, CFolderMove::DataFolders()))
            << "data recorded at " << recorded("LastDataPath");
        EXPECT_TRUE(holdsWhole(recorded("LastDocumentPath"), documentFiles, CFolderMove::DocumentFolders()))
            << "documents recorded at " << recorded("LastDocumentPath");

        runShunter();
        EXPECT_EQ(recorded("LastDataPath"), newData);
        EXPECT_EQ(recorded("LastDocumentPath"), newDocuments);
        EXPECT_TRUE(holdsWhole(newData, dataFiles, CFolderMove::DataFolders())) << "no half copy, nothing lost";
        EXPECT_TRUE(holdsWhole(newDocuments, documentFiles, CFolderMove::DocumentFolders()));
        EXPECT_TRUE(holdsWhole(FolderAt("old"), {}, CFolderMove::DataFolders())) << "nothing left at the old root";
        EXPECT_TRUE(holdsWhole(FolderAt("olddocs"), {}, CFolderMove::DocumentFolders()));
    }
    RecordProperty("killPoints", kills);
    EXPECT_GE(kills, 8 + 8) << "every copy's rename and every old file's deletion was cut";
}

TEST_F(ShunterJob, InstallOfThreePendingItemsCountsOnePerFile)
{
    SCatalogue catalogue;
    for (const int id : {501, 502, 503})
        catalogue.files.push_back({id, 1, 1, 0, "US\\Wx", "Weather", "wx" + std::to_string(id) + ".bin"});
    ASSERT_TRUE(WriteCatalogue(catalogue, At("program/Services/Quazel/subdata.dat")));
    const CDataFileAccess access(FolderAt("program"));
    job->SetDataAccess(&access);
    const std::string pending = FolderAt("new/Pending/US/Wx");
    for (const int id : {501, 502, 503}) {
        const std::string stem = "wx" + std::to_string(id);
        WriteWholeFile(pending + stem + ".dat", MakeDataFile(id, 1, 2, "x"));
        ASSERT_TRUE(CPendingSeal::Write(pending, stem, {pending + stem + ".dat"}));   // as its extraction did
    }
    job->Run();
    EXPECT_EQ(complete, (std::vector<int>{1, 2, 3, -1}));
    EXPECT_TRUE(std::filesystem::exists(root / "new/US/Wx/wx502.dat"));
}

TEST_F(ShunterJob, InstallWithNothingPendingEndsAtOnce)
{
    job->Run();
    EXPECT_EQ(complete, std::vector<int>{-1});
}

} // namespace

// The catalogue is read where QzEngine reads it: beside the program while
// the program folder carries "Services", else in the data root that does.
TEST_F(ShunterJob, CatalogueIsReadFromTheFolderThatCarriesServices)
{
    EXPECT_EQ(CShunterJob::GetCatalogueFolder(*paths), paths->GetAppPath()) << "no Services anywhere";
    std::filesystem::create_directories(root / "new/Services/Quazel");
    EXPECT_EQ(CShunterJob::GetCatalogueFolder(*paths), paths->GetDataPath());
    std::filesystem::create_directories(root / "program/Services/Quazel");
    EXPECT_EQ(CShunterJob::GetCatalogueFolder(*paths), paths->GetAppPath());
}

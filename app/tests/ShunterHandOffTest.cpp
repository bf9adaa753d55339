// The wait for Shunter: it ends when Complete turns negative, or when
// Complete has not changed for the stall limit; the folder move starts only
// when a root differs from the one Shunter recorded.

#include "AppDataPaths.h"
#include "PendingUpdates.h"
#include "RegistryProfile.h"
#include "ScratchFolder.h"
#include "ShunterHandOff.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A fake clock and a fake Shunter: the script says what Complete becomes at
// which time after the start.
class ShunterHandOffTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = MakeScratchFolder("qz-app-shunter");
        m_profile = std::make_unique<CRegistryProfile>((m_folder / "Aurifal.ini").string());
        m_handOff = std::make_unique<CShunterHandOff>(*m_profile, "/opt/qz/");
        m_handOff->SetClock([this] { return m_now; },
                            [this](std::chrono::milliseconds ms) {
                                m_now += ms;
                                ApplyScript();
                            });
        m_handOff->SetLauncher([this](const std::string& program, const std::string& folder) {
            m_launched.push_back(program + "|" + folder);
            m_started = m_now;
            return [] { return false; };   // runs on for as long as the script says
        });
        m_handOff->SetMessageShower([this](const std::string& text) { m_messages.push_back(text); });
    }
    void TearDown() override { RemoveScratchFolder(m_folder); }

    void ApplyScript()
    {
        for (auto it = m_script.begin(); it != m_script.end() && m_now - m_started >= it->first;) {
            m_profile->WriteProfileInt("FilesMoved", "Complete", it->second);
            it = m_script.erase(it);
        }
    }
    // Waits with the pending-install stall limit; the time the wait took.
    Clock::duration Wait()
    {
        m_profile->WriteProfileInt("FilesMoved", "Complete", 0);
        const Clock::time_point start = m_now;
        m_handOff->WaitForShunter(CShunterHandOff::kPendingInstallStall, "/opt/qz/");
        return m_now - start;
    }

    std::filesystem::path m_folder;
    std::unique_ptr<CRegistryProfile> m_profile;
    std::unique_ptr<CShunterHandOff> m_handOff;
    Clock::time_point m_now{};
    Clock::time_point m_started{};
    std::map<Clock::duration, int> m_script;
    std::vector<std::string> m_launched;
    std::vector<std::string> m_messages;
};

TEST_F(ShunterHandOffTest, WaitEndsWithinOnePollOnceCompleteTurnsNegative)
{
    m_script = {{1s, 1}, {2s, 2}, {10s, -1}};
    const auto took = Wait();
    EXPECT_GE(took, 10s);
    EXPECT_LE(took, 10s + CShunterHandOff::kPollInterval);
    EXPECT_EQ(m_launched, std::vector<std::string>{"/opt/qz/Shunter|/opt/qz/"});
}

TEST_F(ShunterHandOffTest, WaitEndsAfterTheStallLimitWithoutChange)
{
    // Shunter started but stuck: Complete stays 0.
    const auto took = Wait();
    EXPECT_GE(took, 3min);
    EXPECT_LE(took, 3min + CShunterHandOff::kPollInterval);
}

TEST_F(ShunterHandOffTest, EveryChangeRestartsTheStallLimit)
{
    // Slow but alive: a change every two minutes, then silence.
    m_script = {{2min, 1}, {4min, 2}, {6min, 3}};
    const auto took = Wait();
    EXPECT_GE(took, 9min);
    EXPECT_LE(took, 9min + CShunterHandOff::kPollInterval);
}

SAppFolderSources Sources(const std::string& root)
{
    SAppFolderSources sources;
    sources.workingDirectory = root + "/prog";
    sources.programFilePath = root + "/prog/QzEngine";
    sources.volumeRoot = root + "/novolume";
    sources.userDataFolder = root + "/data";
    sources.userDocumentsFolder = root + "/docs";
    return sources;
}

TEST_F(ShunterHandOffTest, FolderMoveStartsOnlyWhenARootDiffersFromTheRecordedOne)
{
    const CAppDataPaths paths("QzEngine", Sources(m_folder.string()));
    // First run: nothing recorded, the defaults equal the roots.
    EXPECT_FALSE(m_handOff->RunFolderMove(paths));
    m_profile->WriteProfileString("FilesMoved", "LastDocumentPath", paths.GetDocumentPath());
    m_profile->WriteProfileString("FilesMoved", "LastDataPath", paths.GetDataPath());
    EXPECT_FALSE(m_handOff->RunFolderMove(paths));
    EXPECT_TRUE(m_launched.empty());

    // A recorded root that differs only in letter case still moves.
    std::string other = paths.GetDataPath();
    other[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(other[1])));
    m_profile->WriteProfileString("FilesMoved", "LastDataPath", other);
    m_script = {{1s, -1}};
    EXPECT_TRUE(m_handOff->RunFolderMove(paths));
    EXPECT_EQ(m_launched, std::vector<std::string>{"/opt/qz/Shunter|"});
    EXPECT_EQ(m_profile->GetProfileInt("FilesMoved", "MoveCustomDir", -5), 0);

    // Both roots recorded, but a move was cut short while it deleted the old
    // document folders: it is finished.
    m_profile->WriteProfileString("FilesMoved", "LastDataPath", paths.GetDataPath());
    m_profile->WriteProfileString("FilesMoved", "EmptyingDocumentPath", m_folder.string() + "/olddocs/");
    m_script = {{1s, -1}};
    EXPECT_TRUE(m_handOff->RunFolderMove(paths));
    EXPECT_EQ(m_launched.size(), 2u);
}

// Settings brought from another home folder name that home's folders; with
// no root recorded yet, the default folders of this home are no root the
// pilot moved from: nothing is moved unasked, and the roots in use are
// recorded, so that a folder the pilot chooses later is moved to.
TEST_F(ShunterHandOffTest, RootsNotYetRecordedAreTheOnesInUseAndAreRecorded)
{
    CAppDataPaths paths("QzEngine", Sources(m_folder.string()));
    paths.SetFromPrefs("/home/before/Quazel/Data/", "/home/before/Documents/Quazel/");
    EXPECT_FALSE(m_handOff->RunFolderMove(paths));
    EXPECT_TRUE(m_launched.empty());
    EXPECT_EQ(m_profile->GetProfileString("FilesMoved", "LastDataPath"), "/home/before/Quazel/Data/");
    EXPECT_EQ(m_profile->GetProfileString("FilesMoved", "LastDocumentPath"), "/home/before/Documents/Quazel/");

    paths.SetFromPrefs("", m_folder.string() + "/chosen/");
    m_script = {{1s, -1}};
    EXPECT_TRUE(m_handOff->RunFolderMove(paths));
    EXPECT_EQ(m_launched, std::vector<std::string>{"/opt/qz/Shunter|"});
}

// A home copied to a new one keeps the old home's roots recorded: the
// program took them for roots the pilot had moved from, started Shunter to
// move the other home's folders into this one, and meanwhile wrote this
// pilot's reports into the other home. Roots recorded in another home are
// passed over and this home's roots recorded; one in this home still moves.
TEST_F(ShunterHandOffTest, RootsRecordedInAnotherHomeAreNeitherMovedNorWorkedIn)
{
    SAppFolderSources sources = Sources(m_folder.string());
    sources.homeFolder = m_folder.string() + "/homes/pilot";
    sources.userDataFolder = sources.homeFolder + "/.local/share";
    sources.userDocumentsFolder = sources.homeFolder + "/Documents";
    const std::string before = m_folder.string() + "/homes/before";
    sources.otherHomes = {before};
    CAppDataPaths paths("QzEngine", sources);
    const struct {
        const char* key;
        std::string recorded;
        std::string kept;
    } roots[] = {
        {"LastDocumentPath", before + "/Documents/Quazel/", paths.GetDocumentPath()},
        {"LastDataPath", before + "/.local/share/Quazel/", paths.GetDataPath()},
        {"EmptyingDocumentPath", before + "/OldDocuments/", ""},
        {"EmptyingDataPath", before + "/OldData/", ""},
    };
    for (const auto& root : roots)
        m_profile->WriteProfileString("FilesMoved", root.key, root.recorded);
    m_script = {{1s, -1}};
    EXPECT_FALSE(m_handOff->RunFolderMove(paths));
    EXPECT_TRUE(m_launched.empty());
    m_handOff->UseRecordedRootsWhileUnmoved(paths);
    EXPECT_EQ(paths.GetDocumentPath(), sources.userDocumentsFolder + "/Quazel/");
    for (const auto& root : roots)
        EXPECT_EQ(m_profile->GetProfileString("FilesMoved", root.key), root.kept) << root.key;

    // A root recorded elsewhere in this home is the pilot's own and moves.
    m_profile->WriteProfileString("FilesMoved", "LastDocumentPath", sources.homeFolder + "/Charts/");
    m_script = {{1s, -1}};
    EXPECT_TRUE(m_handOff->RunFolderMove(paths));
    EXPECT_EQ(m_launched.size(), 1u);
}

TEST_F(ShunterHandOffTest, ADataRootNamedForTheRunIsNeverMovedInto)
{
    // QZ_DATA_ROOT names a tree that is only read (scripts/run.sh makes it
    // afresh at every start): the pilot's data recorded elsewhere must not
    // be moved into it.
    SAppFolderSources sources = Sources(m_folder.string());
    sources.dataRoot = m_folder.string() + "/sample";
    const CAppDataPaths paths("QzEngine", sources);
    m_profile->WriteProfileString("FilesMoved", "LastDataPath", m_folder.string() + "/pilots-data/");
    m_profile->WriteProfileString("FilesMoved", "LastDocumentPath", paths.GetDocumentPath());
    m_script = {{1s, -1}};
    EXPECT_FALSE(m_handOff->RunFolderMove(paths));
    EXPECT_TRUE(m_launched.empty());
}

// A download manager with pending data that Shunter does or does not install.
class FakeUpdates : public IPendingUpdates {
public:
    bool IsUpdateReady() override { return m_ready; }
    void BuildItemList() override { m_ready = !m_installs; }
    bool AskToApply() override { return m_answerYes; }

    bool m_ready = true;
    bool m_installs = true;
    bool m_answerYes = true;
};

TEST_F(ShunterHandOffTest, PendingInstallRunsOnYesAndTellsWhenDataIsStillPending)
{
    EXPECT_FALSE(m_handOff->RunPendingInstall(nullptr));

    FakeUpdates declined;
    declined.m_answerYes = false;
    EXPECT_FALSE(m_handOff->RunPendingInstall(&declined));
    EXPECT_TRUE(m_launched.empty());

    FakeUpdates installed;
    m_script = {{1s, -1}};
    EXPECT_TRUE(m_handOff->RunPendingInstall(&installed));
    EXPECT_TRUE(m_messages.empty());

    FakeUpdates stuck;
    stuck.m_installs = false;
    m_script = {{1s, -1}};
    EXPECT_TRUE(m_handOff->RunPendingInstall(&stuck));
    EXPECT_EQ(m_messages, std::vector<std::string>{CShunterHandOff::kNotAllUpdated});
    EXPECT_EQ(m_launched.size(), 2u);
}

TEST_F(ShunterHandOffTest, AnInstallNeverInheritsTheMoveMarkOfARunKilledWhileItWaited)
{
    // A run killed while Shunter moved the folders never cleared the mark;
    // Shunter reads it to choose its job, so this start's install would
    // have been a move of nothing, at every start.
    m_profile->WriteProfileInt("FilesMoved", "MoveCustomDir", 1);
    int markAtStart = -5;
    m_handOff->SetLauncher([this, &markAtStart](const std::string&, const std::string&) {
        markAtStart = m_profile->GetProfileInt("FilesMoved", "MoveCustomDir", 0);
        m_started = m_now;
        return [] { return false; };
    });
    FakeUpdates installed;
    m_script = {{1s, -1}};
    EXPECT_TRUE(m_handOff->RunPendingInstall(&installed));
    EXPECT_EQ(markAtStart, 0);
}

} // namespace

namespace {

// The real start of the program against a Shunter that is not there or
// dies before it is done; only the clock is quickened, each poll a
// millisecond of real time.
TEST_F(ShunterHandOffTest, AShunterThatIsMissingOrDiesEndsTheWaitAndIsTold)
{
    struct SCase {
        const char* what;
        const char* script;   // nullptr: no program at all
    };
    const SCase cases[] = {
        {"missing", nullptr},
        {"ends at once", "#!/bin/sh\nexit 0\n"},
        {"killed", "#!/bin/sh\nkill -KILL $$\n"},
    };
    const auto paths = std::make_unique<CAppDataPaths>("QzEngine", Sources(m_folder.string()));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path program = m_folder / "prog" / "Shunter";
        std::filesystem::create_directories(program.parent_path());
        std::filesystem::remove(program);
        if (c.script) {
            std::ofstream(program) << c.script;
            std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        }
        m_profile->WriteProfileString("FilesMoved", "LastDataPath", m_folder.string() + "/old/");
        CShunterHandOff handOff(*m_profile, (m_folder / "prog").string() + "/");
        handOff.SetClock([this] { return m_now; },
                         [this](std::chrono::milliseconds ms) {
                             m_now += ms;
                             std::this_thread::sleep_for(1ms);
                         });
        std::vector<std::string> told;
        handOff.SetMessageShower([&told](const std::string& text) { told.push_back(text); });
        const Clock::time_point start = m_now;
        handOff.RunFolderMove(*paths);
        EXPECT_LT(m_now - start, 1min);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], CShunterHandOff::kMoveNotFinished);
        EXPECT_EQ(m_profile->GetProfileInt("FilesMoved", "MoveCustomDir", -5), 0);
    }
}

} // namespace

namespace {

// A profile that cannot be written (a full disk, a read-only settings
// folder): Shunter would not know its job, and the wait would read the last
// run's end as this run's.
TEST_F(ShunterHandOffTest, AProfileThatCannotBeWrittenStartsNoShunterAndIsTold)
{
    WriteWholeFile(m_folder / "blocker", "a file where the settings folder must be");
    CRegistryProfile unwritable((m_folder / "blocker/Aurifal.ini").string());
    CShunterHandOff handOff(unwritable, "/opt/qz/");
    handOff.SetClock([this] { return m_now; }, [this](std::chrono::milliseconds ms) { m_now += ms; });
    handOff.SetLauncher([this](const std::string& program, const std::string&) {
        m_launched.push_back(program);
        return [] { return false; };
    });
    handOff.SetMessageShower([this](const std::string& text) { m_messages.push_back(text); });

    CAppDataPaths moved("QzEngine", Sources(m_folder.string()));
    moved.SetFromPrefs(m_folder.string() + "/newdata", "");
    handOff.RunFolderMove(moved);
    FakeUpdates pending;
    handOff.RunPendingInstall(&pending);
    EXPECT_TRUE(m_launched.empty());
    ASSERT_EQ(m_messages.size(), 2u);
    for (const std::string& told : m_messages)
        EXPECT_NE(told.find(unwritable.GetFilePath()), std::string::npos) << told;
}

} // namespace

namespace {

TEST_F(ShunterHandOffTest, AMoveCutShortLeavesThisRunAtTheRecordedRoots)
{
    // Killed while it copied: nothing recorded, every file still at the old
    // roots, the new ones half filled.
    CAppDataPaths paths("QzEngine", Sources(m_folder.string()));
    const std::string defaultDocuments = paths.GetDocumentPath();
    paths.SetFromPrefs(m_folder.string() + "/newdata", m_folder.string() + "/newdocs");
    m_profile->WriteProfileString("FilesMoved", "LastDataPath", m_folder.string() + "/olddata/");
    m_profile->WriteProfileString("FilesMoved", "LastDocumentPath", defaultDocuments);
    m_handOff->SetLauncher([](const std::string&, const std::string&) { return [] { return true; }; });
    EXPECT_TRUE(m_handOff->RunFolderMove(paths));
    EXPECT_EQ(m_messages, std::vector<std::string>{CShunterHandOff::kMoveNotFinished});

    m_handOff->UseRecordedRootsWhileUnmoved(paths);
    EXPECT_EQ(paths.GetDataPath(), m_folder.string() + "/olddata/");
    EXPECT_EQ(paths.GetDocumentPath(), defaultDocuments);
    // The preferences were left alone: the next start tries again.
    CAppDataPaths chosen("QzEngine", Sources(m_folder.string()));
    chosen.SetFromPrefs(m_folder.string() + "/newdata", m_folder.string() + "/newdocs");
    EXPECT_TRUE(m_handOff->RunFolderMove(chosen));
}

TEST_F(ShunterHandOffTest, AShunterThatEndsAfterRecordingTheNewRootsIsNotToldAsAFailure)
{
    // Killed between recording the last root and writing its end: the
    // folders are where the pilot chose, and nothing is tried again.
    CAppDataPaths paths("QzEngine", Sources(m_folder.string()));
    m_profile->WriteProfileString("FilesMoved", "LastDataPath", paths.GetDataPath());
    m_profile->WriteProfileString("FilesMoved", "LastDocumentPath", paths.GetDocumentPath());
    paths.SetFromPrefs(m_folder.string() + "/newdata", m_folder.string() + "/newdocs");
    m_handOff->SetLauncher([this, &paths](const std::string&, const std::string&) {
        m_profile->WriteProfileString("FilesMoved", "LastDataPath", paths.GetDataPath());
        m_profile->WriteProfileString("FilesMoved", "LastDocumentPath", paths.GetDocumentPath());
        return [] { return true; };   // gone without writing -1
    });
    EXPECT_TRUE(m_handOff->RunFolderMove(paths));
    EXPECT_TRUE(m_messages.empty());
    EXPECT_FALSE(m_handOff->RunFolderMove(paths));   // nothing left to move
}

TEST_F(ShunterHandOffTest, AShunterKilledWhileItEmptiesTheOldRootsIsNotToldAsAFailure)
{
    // Every file is at the new roots; only the old folders' deletion was cut
    // short. This run uses the new roots, and the next start deletes the rest.
    CAppDataPaths paths("QzEngine", Sources(m_folder.string()));
    const std::string oldData = paths.GetDataPath();
    const std::string oldDocuments = paths.GetDocumentPath();
    m_profile->WriteProfileString("FilesMoved", "LastDataPath", oldData);
    m_profile->WriteProfileString("FilesMoved", "LastDocumentPath", oldDocuments);
    paths.SetFromPrefs(m_folder.string() + "/newdata", m_folder.string() + "/newdocs");
    m_handOff->SetLauncher([this, &paths, &oldData](const std::string&, const std::string&) {
        m_profile->WriteProfileString("FilesMoved", "EmptyingDataPath", oldData);
        m_profile->WriteProfileString("FilesMoved", "LastDataPath", paths.GetDataPath());
        return [] { return true; };   // killed before the documents
    });
    EXPECT_TRUE(m_handOff->RunFolderMove(paths));
    EXPECT_EQ(m_messages, std::vector<std::string>{CShunterHandOff::kMoveNotFinished}) << "the documents did not move";

    m_messages.clear();
    m_handOff->SetLauncher([this, &paths, &oldDocuments](const std::string&, const std::string&) {
        m_profile->WriteProfileString("FilesMoved", "EmptyingDocumentPath", oldDocuments);
        m_profile->WriteProfileString("FilesMoved", "LastDocumentPath", paths.GetDocumentPath());
        return [] { return true; };   // killed while the old documents go
    });
    EXPECT_TRUE(m_handOff->RunFolderMove(paths));
    EXPECT_TRUE(m_messages.empty()) << m_messages.front();
    m_handOff->UseRecordedRootsWhileUnmoved(paths);
    EXPECT_EQ(paths.GetDataPath(), m_folder.string() + "/newdata/");
    EXPECT_EQ(paths.GetDocumentPath(), m_folder.string() + "/newdocs/");
    EXPECT_TRUE(m_handOff->RunFolderMove(paths)) << "the old folders are emptied at the next start";
}

} // namespace

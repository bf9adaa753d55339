// What the start does before the main window shows: the server address of
// the profile reaches the TFR download and the connectivity probe, and
// preferences that cannot be read are named to the user before anything
// saves over them.

#include "AircraftList.h"
#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "AppMessages.h"
#include "AppTestSupport.h"
#include "FakeMessageBox.h"
#include "Internet.h"
#include "NotifyCodes.h"
#include "Pilot.h"
#include "PilotList.h"
#include "QzEngineApp.h"
#include "QzPaths.h"
#include "RegistryProfile.h"
#include "ScratchFolder.h"
#include "ServerBase.h"
#include "TestHttpServer.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"

#include <QTest>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

class StubFrame : public IMainFrame {
public:
    void ShowMaximized() override {}
    void ShowDuatsText(UINT message, const std::string& text) override { duatsTexts.push_back({message, text}); }
    void OpenAccountSetup() override { ++accountSetups; }
    bool AskToViewExpiredData() override
    {
        ++expiredDataAsks;
        return false;
    }
    bool AskToInstallUpdate() override { return false; }
    int OnAppNotify(int, void*) override { return 0; }
    std::vector<std::pair<UINT, std::string>> duatsTexts;
    int accountSetups = 0;
    int expiredDataAsks = 0;
};

class LoadingWatch : public CAppNotifyReceiver {
public:
    int OnAppNotify(int code, void*) override
    {
        finished = finished || code == NOTIFY_LOADING_FINISHED;
        return 0;
    }
    bool finished = false;
};

// Keeps what the preferences file held when each box was shown.
class PrefsWatchingBox : public CFakeMessageBox {
public:
    explicit PrefsWatchingBox(std::string prefsPath) : m_prefsPath(std::move(prefsPath)) {}
    int Show(const std::string& text, const std::string& caption, UINT type) override
    {
        prefsAtBox.push_back(ReadWholeFile(m_prefsPath));
        return CFakeMessageBox::Show(text, caption, type);
    }
    std::vector<std::string> prefsAtBox;

private:
    std::string m_prefsPath;
};

class AppStartTest : public AppFolderTest {
protected:
    void SetUp() override
    {
        AppFolderTest::SetUp();
        ::setenv("QZ_DATA_ROOT", (m_folder / "data").c_str(), 1);
        m_settings = CAppDataPaths("QzEngine").GetSettingsPath();
    }
    void TearDown() override
    {
        ::unsetenv("QZ_DATA_ROOT");
        theServerBase = kServerBaseUnset;
        AppFolderTest::TearDown();
    }

    // Starts the application again on a data root made afresh, as
    // scripts/run.sh makes it at every start.
    bool StartAgainOnAFreshDataRoot(CQzEngineApp& again)
    {
        std::filesystem::remove_all(m_folder / "data");
        std::filesystem::create_directories(m_folder / "data");
        again.SetMessageBox(std::make_unique<CFakeMessageBox>());
        again.SetMainFrameFactory([](CQzEngineApp&) { return std::make_unique<StubFrame>(); });
        return again.InitInstance();
    }

    // Starts the application up to its (stub) main frame.
    // loadedFirst: the frame is made only once the data are loaded, as a real
    // frame, which turns the event loop while it is made, may be.
    void Start(std::unique_ptr<CFakeMessageBox> box, bool loadedFirst = false)
    {
        m_box = box.get();
        m_app.SetMessageBox(std::move(box));
        m_app.SetMainFrameFactory([this, loadedFirst](CQzEngineApp& app) {
            if (loadedFirst) {
                LoadingWatch watch;
                app.SetNotifyReceiver(&watch);
                EXPECT_TRUE(QTest::qWaitFor([&] { return watch.finished; }, 30000));
                app.SetNotifyReceiver(nullptr);
            }
            auto frame = std::make_unique<StubFrame>();
            m_frame = frame.get();
            return frame;
        });
        ASSERT_TRUE(m_app.InitInstance());
    }

    std::string m_settings;
    CQzEngineApp m_app;
    CFakeMessageBox* m_box = nullptr;
    StubFrame* m_frame = nullptr;
};

TEST_F(AppStartTest, TheProfilesServerAddressReachesTheTfrDownloadAndTheProbe)
{
    CTestHttpServer server;
    server.SetResponse("/scripts/tfrcsc.php", 200, "<TFRSet Count=\"0\"></TFRSet>");
    server.SetResponse("/scripts/getok.php", 200, "OK\n");
    CRegistryProfile(CRegistryProfile::DefaultPath(CQzEngineApp::kRegistryKey))
        .WriteProfileString("Settings", "ServerBase", server.BaseUrl() + "scripts");
    Start(std::make_unique<CFakeMessageBox>());
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.RequestCount("/scripts/tfrcsc.php") == 1; }, 10000));
    EXPECT_EQ(theServerBase, server.BaseUrl() + "scripts/");
    EXPECT_EQ(CInternet::CheckConnection(), 1);
    m_app.ExitInstance();
    // The scratch data root holds no data set; whether the loader got as far
    // as telling so before the exit is a race. Nothing else may be told.
    for (const auto& shown : m_box->Shown())
        EXPECT_EQ(shown.text.rfind("Some navigation data could not be loaded", 0), 0u) << shown.text;
}

TEST_F(AppStartTest, DamagedPreferencesAreNamedOnceBeforeAnythingSavesOverThem)
{
    const std::string prefs = m_settings + "Local/prefsV6.xml";
    const std::string damaged = "<prefs><unclosed";
    WriteWholeFile(prefs, damaged);

    auto box = std::make_unique<PrefsWatchingBox>(prefs);
    PrefsWatchingBox* watching = box.get();
    Start(std::move(box));
    m_app.ExitInstance();

    // The loader may tell of the missing data set before the exit (a race,
    // as above); every other box is the damaged file's.
    std::vector<std::size_t> named;
    for (std::size_t i = 0; i < watching->Shown().size(); ++i)
        if (watching->Shown()[i].text.rfind("Some navigation data could not be loaded", 0) != 0)
            named.push_back(i);
    ASSERT_EQ(named.size(), 1u);
    const std::string copy = m_settings + "Local/prefsV6-damaged.xml";
    EXPECT_NE(watching->Shown()[named[0]].text.find(copy), std::string::npos) << watching->Shown()[named[0]].text;
    EXPECT_EQ(watching->prefsAtBox[named[0]], damaged);
    EXPECT_EQ(ReadWholeFile(copy), damaged);
}

// A session's texts reach the frame as copies of their own: the posted text
// is gone once the application's handler returns.
TEST_F(AppStartTest, DuatsSessionTextsReachTheFrameAsCopies)
{
    Start(std::make_unique<CFakeMessageBox>());
    AfxGetApp()->PostThreadMessage(WM_APP_DUATS_STATUS, std::make_unique<std::string>("Sending Password"));
    AfxGetApp()->PostThreadMessage(WM_APP_DUATS_BYTES, std::make_unique<std::string>("Received 42 Bytes"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_frame->duatsTexts.size() == 2; }));
    const auto texts = m_frame->duatsTexts;
    m_app.ExitInstance();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], (std::pair<UINT, std::string>{WM_APP_DUATS_STATUS, "Sending Password"}));
    EXPECT_EQ(texts[1], (std::pair<UINT, std::string>{WM_APP_DUATS_BYTES, "Received 42 Bytes"}));
}

// "Account Info." on the Updater tab asks the application, which has the
// frame run the account set-up.
TEST_F(AppStartTest, AccountInfoRequestReachesTheFrame)
{
    Start(std::make_unique<CFakeMessageBox>());
    AfxGetApp()->PostThreadMessage(WM_APP_ACCOUNT_INFO, 0, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_frame->accountSetups == 1; }));
    m_app.ExitInstance();
}

// Data the catalogue offers a newer revision of are expired: the pilot is
// asked to view them once the main window is there, also when the data
// finished loading before it was made.
TEST_F(AppStartTest, ExpiredDataAreToldWhenTheDataLoadedBeforeTheMainWindow)
{
    std::filesystem::copy(std::string(qz::SourceDir()) + "/data", m_folder / "data",
                          std::filesystem::copy_options::recursive);
    WriteWholeFile(m_folder / "data/SubscriptionData.xml",
                   "<SubscriptionData Version=\"1\"><ActiveSubscriptions><SubscriptionProduct ID=\"7\">"
                   "<DownloadContents><SubscriptionItem ID=\"116\" FileType=\"1\" Filename=\"airport.bin\">"
                   "<ID>116</ID><RevisionNum>99</RevisionNum><NumberFiles>1</NumberFiles></SubscriptionItem>"
                   "</DownloadContents></SubscriptionProduct></ActiveSubscriptions></SubscriptionData>");
    Start(std::make_unique<CFakeMessageBox>(), true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_frame->expiredDataAsks == 1; }, 10000));
    m_app.ExitInstance();
}

// Update TFRs that brings no TFR set home tells the pilot why; the download
// of the start, which nobody asked for, only marks its status line.
TEST_F(AppStartTest, UpdateTfrsThatFailsTellsThePilotWhy)
{
    CTestHttpServer server;
    server.SetResponse("/scripts/tfrcsc.php", 500, "Internal error");
    CRegistryProfile(CRegistryProfile::DefaultPath(CQzEngineApp::kRegistryKey))
        .WriteProfileString("Settings", "ServerBase", server.BaseUrl() + "scripts");
    Start(std::make_unique<CFakeMessageBox>());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.RequestCount("/scripts/tfrcsc.php") == 1; }, 10000));
    const auto tfrBoxes = [&] {
        std::vector<std::string> texts;
        for (const auto& shown : m_box->Shown()) {
            if (shown.text.find("TFR") != std::string::npos)
                texts.push_back(shown.text);
        }
        return texts;
    };
    QTest::qWait(300);
    EXPECT_TRUE(tfrBoxes().empty()) << tfrBoxes().front();
    // Kept for a chart tab made after it ended.
    EXPECT_TRUE(g_bTFRFailed);

    struct SCase {
        int status;
        const char* body;
        bool serverSet;
        const char* reason;   // empty: the download works and nothing is told
    };
    const SCase cases[] = {
        {500, "Internal error", true, "HTTP status 500"},
        {200, "<HTML><BODY>Down for maintenance</BODY></HTML>", true, "not a TFR set"},
        {200, "<?xml version=\"1.0\"?><TFRSET><TFRCOUNT>1</TFRCOUNT><TFR1><ID>1</ID></TFR1></TFRSET>", true, ""},
        {200, "", false, "no server address"},
    };
    std::size_t told = 0;
    for (const SCase& c : cases) {
        server.SetResponse("/scripts/tfrcsc.php", c.status, c.body);
        theServerBase = c.serverSet ? server.BaseUrl() + "scripts/" : kServerBaseUnset;
        const std::time_t before = m_app.GetTFRDownloadTime();
        const int requests = server.RequestCount("/scripts/tfrcsc.php");
        ASSERT_TRUE(m_app.OnCommand(CQzEngineApp::kUpdateTFRsCommand));
        if (*c.reason) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return tfrBoxes().size() == told + 1; }, 10000)) << c.reason;
            const std::string text = tfrBoxes().back();
            EXPECT_EQ(text.rfind("The TFRs could not be updated: ", 0), 0u) << text;
            EXPECT_NE(text.find(c.reason), std::string::npos) << text;
            EXPECT_TRUE(g_bTFRFailed) << c.reason;
            EXPECT_EQ(m_app.GetTFRDownloadTime(), before) << "the TFR window's download time is the last one that came";
            ++told;
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return m_app.GetTFRDownloadTime() != before; }, 10000));
            EXPECT_GT(server.RequestCount("/scripts/tfrcsc.php"), requests);
            EXPECT_EQ(tfrBoxes().size(), told);
            EXPECT_FALSE(g_bTFRFailed);
        }
    }
    m_app.ExitInstance();
}

// A pilot who quits while the TFR server keeps silent is not kept waiting
// for the download's time-out.
TEST_F(AppStartTest, QuittingDuringASilentTfrDownloadEndsAtOnce)
{
    CTestHttpServer server;
    STestHttpResponse silent;
    silent.stall = true;
    server.SetResponse("/scripts/tfrcsc.php", silent);
    CRegistryProfile(CRegistryProfile::DefaultPath(CQzEngineApp::kRegistryKey))
        .WriteProfileString("Settings", "ServerBase", server.BaseUrl() + "scripts");
    Start(std::make_unique<CFakeMessageBox>());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.RequestCount("/scripts/tfrcsc.php") == 1; }, 10000));
    const auto before = std::chrono::steady_clock::now();
    m_app.ExitInstance();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
}

// The first aircraft that cannot be saved where the text log cannot be
// written either (a full or read-only disk) does not stop the start.
TEST_F(AppStartTest, AFirstAircraftThatCannotBeSavedWhereNoLogCanStopsNothing)
{
    const std::filesystem::path documents = CAppDataPaths("QzEngine").GetDocumentPath();
    std::filesystem::create_directories(documents);
    std::ofstream(documents / "Aircraft") << "a file where the folder should be";
    std::filesystem::create_directories(std::filesystem::path(CAppDataPaths("QzEngine").GetWorkPath()) / "QzLog.txt");
    EXPECT_NO_THROW(Start(std::make_unique<CFakeMessageBox>()));
    ASSERT_NE(g_pAircraftList, nullptr);
    EXPECT_EQ(g_pAircraftList->GetCount(), 1);
    m_app.ExitInstance();
}

// A data root named for the run (a fresh one, the sample set, which
// scripts/run.sh makes anew at every start) is only read: the pilots edited
// in the program are kept in the user's own folder, and the next start finds
// them there.
TEST_F(AppStartTest, PilotsAreKeptInTheUsersFolderBesideADataRootNamedForTheRun)
{
    std::filesystem::remove_all(m_folder / "data" / "Local");
    Start(std::make_unique<CFakeMessageBox>());
    ASSERT_NE(g_pPilots, nullptr);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "data" / "Local")) << "the start only reads the data root";
    g_pPilots->GetCurrent()->SetDuatsAccessCode("12345678");
    EXPECT_NO_THROW(g_pPilots->Save());
    m_app.ExitInstance();
    EXPECT_FALSE(std::filesystem::exists(m_folder / "data" / "Local" / "Pilots.DAT"));
    EXPECT_TRUE(std::filesystem::is_regular_file(m_settings + "Local/Pilots.DAT"));

    CQzEngineApp again;
    ASSERT_TRUE(StartAgainOnAFreshDataRoot(again));
    ASSERT_NE(g_pPilots->GetCurrent(), nullptr);
    EXPECT_EQ(g_pPilots->GetCurrent()->GetDuatsAccessCode(), "12345678");
    again.ExitInstance();
}

// Pilots an earlier version kept in such a data root come along to the
// user's folder once.
TEST_F(AppStartTest, PilotsKeptInTheDataRootComeAlongToTheUsersFolder)
{
    std::filesystem::create_directories(m_folder / "data" / "Local");
    {
        CPilotList kept((m_folder / "data").string() + "/");
        kept.Add(new CPilot);
        kept.GetPilot(0)->SetDuatsAccessCode("87654321");
        kept.Save();
        kept.DeleteAll();
    }
    Start(std::make_unique<CFakeMessageBox>());
    ASSERT_GE(g_pPilots->GetSize(), 1);
    EXPECT_EQ(g_pPilots->GetPilot(0)->GetDuatsAccessCode(), "87654321");
    m_app.ExitInstance();
    EXPECT_TRUE(std::filesystem::is_regular_file(m_settings + "Local/Pilots.DAT"));
}

// The user waypoints likewise: a list an earlier version kept in such a data
// root comes along once, and a point added in the program (saved where the
// waypoint commands save it) is there after the next start, which finds a
// data root made afresh.
TEST_F(AppStartTest, UserWaypointsAreKeptInTheUsersFolderBesideADataRootNamedForTheRun)
{
    const auto idents = [] {
        std::vector<std::string> found;
        for (int i = 0; g_pUserWaypoints && i < g_pUserWaypoints->GetSize(); ++i)
            found.push_back(g_pUserWaypoints->GetUserWaypoint(i)->GetIdent());
        return found;
    };
    const auto point = [](const char* ident) {
        auto* added = new CUserWaypoint;
        added->SetIdent(ident);
        added->SetName(ident);
        added->SetPosition(CChartPoint(47.5, -122.3));
        return added;
    };
    const std::string dataRoot = (m_folder / "data").string() + "/";
    {
        CUserWaypointList kept(dataRoot);
        kept.Add(point("OLDPT"));
        kept.Save(dataRoot);
        kept.DeleteAll();
    }
    Start(std::make_unique<CFakeMessageBox>());
    ASSERT_NE(g_pUserWaypoints, nullptr);
    EXPECT_EQ(idents(), std::vector<std::string>{"OLDPT"});
    g_pUserWaypoints->Add(point("NEWPT"));
    EXPECT_NO_THROW(g_pUserWaypoints->Save(GetUserFilesFolder(g_pAppPaths->GetDataPath())));
    m_app.ExitInstance();
    CUserWaypointList inDataRoot(dataRoot);
    EXPECT_EQ(inDataRoot.GetSize(), 1) << "the data root is only read";
    inDataRoot.DeleteAll();

    CQzEngineApp again;
    ASSERT_TRUE(StartAgainOnAFreshDataRoot(again));
    EXPECT_EQ(idents(), (std::vector<std::string>{"OLDPT", "NEWPT"}));
    again.ExitInstance();
}

} // namespace

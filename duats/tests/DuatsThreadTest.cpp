#include "AirportList.h"
#include "AppMessages.h"
#include "CoreList.h"
#include "DUATSConnect.h"
#include "DuatsThread.h"
#include "DuatsThreadWnd.h"
#include "DuatsTestSupport.h"
#include "FakeDuatsHost.h"
#include "NavFilesFixture.h"
#include "NavListGlobals.h"
#include "Pilot.h"
#include "RecordingApp.h"
#include "TestRequest.h"
#include "Token.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr char kMetarReply[] = "\r\nMETAR KSEA 041853Z 18010KT 10SM FEW040 08/03 A3002\r\n";

class DuatsThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_scratch = MakeScratchFolder("duats");
        m_dataFolder = MakeDataFolder(m_scratch);
        SetDebugLogPath((m_scratch / "debug.log").string());
        m_prefs.SetIPAddress("127.0.0.1");
    }
    void TearDown() override
    {
        SetDebugLogPath("");
        RemoveScratchFolder(m_scratch);
    }

    // A host that answers one request with METARs and lets the client log off.
    static std::vector<SHostAction> MetarsSession()
    {
        return CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() +
               std::vector<SHostAction>{{SHostAction::Send, kMetarReply}} + CFakeDuatsHost::CommandPrompt() +
               CFakeDuatsHost::LogOff();
    }
    // Waits up to ten seconds for the winds list to have been posted count times.
    void WaitForWindsPosts(std::size_t count) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_app.Posts(WM_APP_WINDS_LOADED).size() < count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    static CCoreList* Requests()
    {
        auto* requests = new CCoreList;
        requests->Add(new CTestRequest(9, "WA"));
        return requests;
    }
    std::vector<std::string> KeptFetches() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_scratch / "data" / "TempWX"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void Keep(const std::string& name, const std::string& text) const
    {
        std::ofstream(m_scratch / "data" / "TempWX" / name, std::ios::binary) << text;
    }

    std::filesystem::path m_scratch;
    std::string m_dataFolder;
    CDuatsPrefs m_prefs;
    CRecordingApp m_app;
};

// What arrived before the silence is decoded for this run; it is not kept as
// the fetch of the next 15 minutes, so that the next start asks again.
TEST_F(DuatsThreadTest, SilentHostIsAbortedAfterTwentySecondsAndItsCutFetchIsNotKept)
{
    CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() +
                        std::vector<SHostAction>{{SHostAction::Send, kMetarReply}, {SHostAction::Hold, ""}});
    m_prefs.SetIPPort(host.Port());
    std::time_t now = kFixedNow;
    CDuatsThreadWnd wnd(m_dataFolder, m_prefs, [&] { return now; });
    wnd.OnImportRequest(Requests(), new CDUATSConnect("CODE1", "PASSWD"), nullptr);
    ASSERT_TRUE(wnd.HasSession());

    // The dialogue runs up to the reply, then the host falls silent.
    for (int tick = 0; tick < 2000 && host.Lines().size() < 4; ++tick) {
        ASSERT_TRUE(wnd.OnTimer());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(host.Lines().size(), 4u);
    for (int tick = 0; tick < 20; ++tick) {
        ASSERT_TRUE(wnd.OnTimer());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    now += 20;
    EXPECT_TRUE(wnd.OnTimer()) << "twenty seconds exactly are not yet too long";
    now += 1;
    EXPECT_TRUE(wnd.OnTimer());
    EXPECT_FALSE(wnd.OnTimer());
    EXPECT_FALSE(wnd.HasSession());

    EXPECT_TRUE(KeptFetches().empty());
    // Without the airport list the cut text decodes to no list, so the
    // program's are kept.
    EXPECT_TRUE(m_app.Posts(WM_APP_METARS_LOADED).empty());
    EXPECT_TRUE(m_app.Posts(WM_APP_WINDS_LOADED).empty());
    EXPECT_FALSE(m_app.Posts(WM_APP_WINDS_IMPORTED).empty());
    EXPECT_NE(ReadText(m_scratch / "debug.log").find("silent"), std::string::npos);
}

// A host that falls silent before any weather arrives leaves the program's
// winds and METARs as they are: no empty list stands in for them (and is
// announced as loaded).
TEST_F(DuatsThreadTest, SilentHostBeforeAnyWeatherReplacesNoList)
{
    CFakeDuatsHost host(CFakeDuatsHost::LogOn() + std::vector<SHostAction>{{SHostAction::Hold, ""}});
    m_prefs.SetIPPort(host.Port());
    std::time_t now = kFixedNow;
    CDuatsThreadWnd wnd(m_dataFolder, m_prefs, [&] { return now; });
    wnd.OnImportRequest(Requests(), new CDUATSConnect("CODE1", "PASSWD"), nullptr);
    ASSERT_TRUE(wnd.HasSession());
    for (int tick = 0; tick < 200; ++tick) {
        ASSERT_TRUE(wnd.OnTimer());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    now += 21;
    for (int tick = 0; tick < 5 && wnd.OnTimer(); ++tick) {
    }
    EXPECT_FALSE(wnd.HasSession());
    EXPECT_TRUE(m_app.Posts(WM_APP_METARS_LOADED).empty());
    EXPECT_TRUE(m_app.Posts(WM_APP_WINDS_LOADED).empty());
}

// The chart tab counts an import's bytes as they come; one that ends without
// winds (host silent, line dropped mid-reply, nothing ever said) is told as
// such, or its last count would stand there as if it still ran.
TEST_F(DuatsThreadTest, AnImportThatEndsWithoutWindsIsToldAsSuch)
{
    const std::vector<SHostAction> logOn = CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt();
    const std::string cutWinds = "\r\n  ***  FD Winds Aloft Forecasts  ***\r\nDATA BASED ON 121200Z\r\n";
    struct SCase {
        const char* name;
        std::vector<SHostAction> script;
    };
    const SCase cases[] = {
        {"silent", logOn + std::vector<SHostAction>{{SHostAction::Send, cutWinds}, {SHostAction::Hold, ""}}},
        {"hung up", logOn + std::vector<SHostAction>{{SHostAction::Send, cutWinds}, {SHostAction::HangUp, ""}}},
        {"never answered", {{SHostAction::HangUp, ""}}},
    };
    for (const SCase& c : cases) {
        CFakeDuatsHost host(c.script);
        m_prefs.SetIPPort(host.Port());
        std::time_t now = kFixedNow;
        CDuatsThreadWnd wnd(m_dataFolder, m_prefs, [&] { return now; });
        const std::size_t before = m_app.Posts(WM_APP_WINDS_FAILED).size();
        wnd.OnImportRequest(Requests(), new CDUATSConnect("CODE1", "PASSWD"), nullptr);
        for (int tick = 0; tick < 400 && wnd.OnTimer(); ++tick) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (tick == 300)
                now += CDuatsThreadWnd::kSilenceSeconds + 1;
        }
        EXPECT_FALSE(wnd.HasSession()) << c.name;
        EXPECT_TRUE(m_app.Posts(WM_APP_WINDS_LOADED).empty()) << c.name;
        EXPECT_EQ(m_app.Posts(WM_APP_WINDS_FAILED).size() - before, 1u) << c.name;
    }
}

TEST_F(DuatsThreadTest, RecentKeptFetchIsDecodedAndOlderOnesDeleted)
{
    m_prefs.SetIPPort(1);
    CDuatsThreadWnd wnd(m_dataFolder, m_prefs, FixedClock());
    Keep("20260304044607.txt", kMetarReply);   // 20 minutes old
    Keep("20260304045607.txt", kMetarReply);   // 10 minutes old
    wnd.OnImportRequest(Requests(), new CDUATSConnect("CODE1", "PASSWD"), nullptr);

    EXPECT_FALSE(wnd.HasSession());
    EXPECT_EQ(KeptFetches(), std::vector<std::string>{"20260304045607.txt"});
    EXPECT_EQ(m_app.Posts(WM_APP_METARS_LOADED).size(), 1u);
    EXPECT_EQ(m_app.Posts(WM_APP_WINDS_LOADED).size(), 1u);
}

TEST_F(DuatsThreadTest, OldFetchesOnlyStartASession)
{
    m_prefs.SetIPPort(1);
    CDuatsThreadWnd wnd(m_dataFolder, m_prefs, FixedClock());
    Keep("20260304044607.txt", kMetarReply);
    wnd.OnImportRequest(Requests(), new CDUATSConnect("CODE1", "PASSWD"), nullptr);
    EXPECT_TRUE(wnd.HasSession());
    EXPECT_TRUE(KeptFetches().empty());
    EXPECT_TRUE(m_app.Posts(WM_APP_METARS_LOADED).empty());
}

TEST_F(DuatsThreadTest, ThreadRunsTheSessionOnItsTimerAndPostsTheLists)
{
    CFakeDuatsHost host(MetarsSession());
    m_prefs.SetIPPort(host.Port());
    CDuatsThread thread(m_dataFolder, m_prefs, FixedClock());
    ASSERT_TRUE(thread.CreateThread());
    thread.PostThreadMessage(WM_DUATS_THREAD_REQUEST, reinterpret_cast<WPARAM>(Requests()),
                             reinterpret_cast<LPARAM>(new CDUATSConnect("CODE1", "PASSWD")));
    WaitForWindsPosts(1);
    thread.PostThreadMessage(WM_DUATS_THREAD_QUIT, 0, 0);
    CCoreThread::WaitUntilFinished(&thread);

    EXPECT_EQ(host.Lines().back(), "#BYE\\Y");
    EXPECT_EQ(m_app.Posts(WM_APP_METARS_LOADED).size(), 1u);
    EXPECT_EQ(KeptFetches(), std::vector<std::string>{"20260304050607.txt"});
    EXPECT_NE(ReadText(m_scratch / "data" / "TempWX" / "20260304050607.txt").find("METAR KSEA"), std::string::npos);
}

// The background import at start-up logs on only for a pilot with both codes
// who reaches DUATS over the internet, and then runs as any request does.
TEST_F(DuatsThreadTest, TheBackgroundImportAsksOnlyForAPilotWhoLogsOnOverTheInternet)
{
    struct SCase {
        bool pilot;
        const char* code;
        const char* password;
        int connection;
        bool asks;
    };
    const SCase cases[] = {
        {true, "CODE1", "PASSWD", 0, true}, {false, "", "", 0, false},          {true, "", "PASSWD", 0, false},
        {true, "CODE1", "", 0, false},      {true, "CODE1", "PASSWD", 1, false},
    };
    for (const SCase& c : cases) {
        CFakeDuatsHost host(MetarsSession());
        m_prefs.SetIPPort(host.Port());
        m_prefs.SetConnectionType(c.connection);
        CPilot pilot;
        pilot.SetDuatsAccessCode(c.code);
        pilot.SetDuatsPassword(c.password);
        CDuatsThread thread(m_dataFolder, m_prefs, FixedClock());
        ASSERT_TRUE(thread.CreateThread());
        const std::size_t before = m_app.Posts(WM_APP_WINDS_LOADED).size();
        EXPECT_EQ(thread.CanFetchFor(c.pilot ? &pilot : nullptr), c.asks) << c.code << c.connection;
        EXPECT_EQ(thread.RequestWeatherImport(Requests(), c.pilot ? &pilot : nullptr), c.asks) << c.code << c.connection;
        if (c.asks)
            WaitForWindsPosts(before + 1);
        thread.PostThreadMessage(WM_DUATS_THREAD_QUIT, 0, 0);
        CCoreThread::WaitUntilFinished(&thread);
        EXPECT_EQ(m_app.Posts(WM_APP_WINDS_LOADED).size() - before, c.asks ? 1u : 0u) << c.code << c.connection;
        if (c.asks) {
            ASSERT_FALSE(host.Lines().empty());
            EXPECT_EQ(host.Lines().back(), "#BYE\\Y");
        } else {
            EXPECT_TRUE(host.Lines().empty()) << c.code << c.connection;
        }
        // The next case starts with no fetch kept.
        std::filesystem::remove_all(m_scratch / "data" / "TempWX");
        std::filesystem::create_directory(m_scratch / "data" / "TempWX");
    }
}

// The weather import of the DUATS menu keeps the lists the program has when
// a reply holds neither winds aloft nor METARs; the background import hands
// over what it decoded, as it always has.
TEST_F(DuatsThreadTest, ReplyWithoutWeatherReplacesNothingWhenTheListsAreKept)
{
    struct SCase {
        const char* reply;
        bool keepWhenEmpty;
        bool found;
        std::size_t posts;
    };
    const SCase cases[] = {
        {"\r\nInvalid access code.\r\n", true, false, 0},
        {"\r\nInvalid access code.\r\n", false, false, 1},
    };
    std::size_t before = 0;
    for (const SCase& c : cases) {
        std::string text = c.reply;
        EXPECT_EQ(CDuatsThreadWnd::ImportWeatherText(text.data(), c.keepWhenEmpty), c.found) << c.reply;
        const std::size_t metars = m_app.Posts(WM_APP_METARS_LOADED).size();
        EXPECT_EQ(metars - before, c.posts) << c.reply << " keep " << c.keepWhenEmpty;
        EXPECT_EQ(m_app.Posts(WM_APP_WINDS_LOADED).size(), metars);
        before = metars;
    }
}

// With stations to place them at: a reply that brought one kind of weather
// home and not the other (cut off after its METARs, or a host that had no
// winds) replaces only the list it holds something of when the lists are to
// be kept; the background import hands over both, as it always has.
class DuatsWeatherReplyTest : public NavFilesTest {
protected:
    void SetUp() override
    {
        NavFilesTest::SetUp();
        WriteAirports("icao,ident,name,fourth,lat,lon,elevation,magvar,runway,flags\n"
                      "KABC,ABC,ABC FIELD,,35,-100,1000,5,5000,0\n");
        m_airports = std::make_unique<CAirportList>(DataRoot(), m_access.get());
        theAirportList = m_airports.get();
    }
    void TearDown() override
    {
        theAirportList = nullptr;
        NavFilesTest::TearDown();
    }

    std::unique_ptr<CAirportList> m_airports;
    CRecordingApp m_app;
};

TEST_F(DuatsWeatherReplyTest, AKeptListIsReplacedOnlyByOneThatHoldsSomething)
{
    const std::string winds = "  ***  FD Winds Aloft Forecasts  ***\r\n"
                              "DATA BASED ON 121200Z\n"
                              "VALID 121800Z   FOR USE 1700-2100Z.\r\n"
                              "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\r\n"
                              "ABC 2710 7315+05 9900-01 2415-05 2415    2415-05 247237 731560 990000\r\n"
                              "*****\n";
    const std::string metars = "  ***  Surface Observations  ***\n"
                               "METAR KABC 121753Z 27010KT 10SM CLR 15/08 A2992\n"
                               "*** end\n";
    struct SCase {
        std::string reply;
        bool keepWhenEmpty;
        std::size_t metarPosts;
        std::size_t windPosts;
    };
    const SCase cases[] = {
        {winds + metars, true, 1, 1},
        {metars, true, 1, 0},
        {winds, true, 0, 1},
        {metars, false, 1, 1},
    };
    std::size_t metarsBefore = 0;
    std::size_t windsBefore = 0;
    for (const SCase& c : cases) {
        std::string text = c.reply;
        EXPECT_TRUE(CDuatsThreadWnd::ImportWeatherText(text.data(), c.keepWhenEmpty)) << c.reply;
        const std::size_t metarPosts = m_app.Posts(WM_APP_METARS_LOADED).size();
        const std::size_t windPosts = m_app.Posts(WM_APP_WINDS_LOADED).size();
        EXPECT_EQ(metarPosts - metarsBefore, c.metarPosts) << c.reply << " keep " << c.keepWhenEmpty;
        EXPECT_EQ(windPosts - windsBefore, c.windPosts) << c.reply << " keep " << c.keepWhenEmpty;
        metarsBefore = metarPosts;
        windsBefore = windPosts;
    }
    // The lists' items are the receiver's to free, as the application does.
    for (const UINT message : {WM_APP_WINDS_LOADED, WM_APP_METARS_LOADED}) {
        for (const CRecordingApp::SPost& post : m_app.Posts(message))
            reinterpret_cast<CCoreList*>(post.wParam)->DeleteAll();
    }
}

} // namespace

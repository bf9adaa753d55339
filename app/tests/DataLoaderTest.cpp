// The data loader reads every list of the sample data set on its thread,
// and the application installs them one by one with their status texts.

#include "AirportList.h"
#include "AirwayList.h"
#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "AFDBookList.h"
#include "AppTestSupport.h"
#include "AptDiagramList.h"
#include "ChartGlobals.h"
#include "DataFileAccess.h"
#include "DataLoader.h"
#include "EntireRouteList.h"
#include "FakeMessageBox.h"
#include "HTMLBlockList.h"
#include "NavInfoData.h"
#include "NavListGlobals.h"
#include "NDBList.h"
#include "NotifyCodes.h"
#include "Plate.h"
#include "Plates.h"
#include "Path.h"
#include "QzEngineApp.h"
#include "QzPaths.h"
#include "RasterList.h"
#include "RegistryProfile.h"
#include "RouteFile.h"
#include "RunwayList.h"
#include "ServerBase.h"
#include "SidStarList.h"
#include "TestHttpServer.h"
#include "UpdatesGlobals.h"
#include "UserInfo.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>

namespace {

const std::string kSampleRoot = std::string(qz::SourceDir()) + "/data/";

class StatusRecorder : public CAppNotifyReceiver {
public:
    int OnAppNotify(int code, void* data) override
    {
        codes.push_back(code);
        if (code == NOTIFY_STARTUP_STATUS)
            texts.push_back(*static_cast<std::string*>(data));
        if (code == NOTIFY_VOR_LIST_LOADED)
            vorsAtNotice = theVORList.load() != nullptr;
        return 0;
    }
    std::vector<int> codes;
    std::vector<std::string> texts;
    bool vorsAtNotice = false;
};

class DataLoaderTest : public AppFolderTest {
protected:
    void SetUp() override
    {
        AppFolderTest::SetUp();
        theDataFileAccess = new CDataFileAccess(kSampleRoot);
    }
    void TearDown() override
    {
        DeleteGlobalObjects();
        delete theDataFileAccess;
        theDataFileAccess = nullptr;
        AppFolderTest::TearDown();
    }

    // Runs the loader over the sample data set until it is done.
    // busyUntil: the main thread handles no message until the loader has
    // finished that many data sets, as while the program makes its windows.
    static bool LoadSampleData(CQzEngineApp& app, StatusRecorder& view, int busyUntil = 0)
    {
        app.SetNotifyReceiver(&view);
        app.StartDataLoader(kSampleRoot, kSampleRoot);
        for (int waitedMs = 0; waitedMs < 30000 && app.GetLoaderFinishedCount().value_or(0) < busyUntil; waitedMs += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const bool finished = QTest::qWaitFor(
            [&] { return std::count(view.codes.begin(), view.codes.end(), NOTIFY_LOADING_FINISHED) == 1; }, 30000);
        app.SetNotifyReceiver(nullptr);
        return finished;
    }

    // The trip's profile outlives the globals, which go in TearDown.
    std::unique_ptr<CRegistryProfile> m_profile;
};

TEST_F(DataLoaderTest, InstallsEverySampleListWithItsStatusTexts)
{
    CQzEngineApp app;
    StatusRecorder view;
    ASSERT_TRUE(LoadSampleData(app, view));

    EXPECT_EQ(app.GetDataLoader(), nullptr);   // deleted once it was done
    ASSERT_NE(theAirportList.load(), nullptr);
    EXPECT_GT(theAirportList.load()->GetRecordCount(), 0);
    EXPECT_GT(theVORList.load()->GetRecordCount(), 0);
    for (const bool installed :
         {theNDBList.load() != nullptr, theWPTList.load() != nullptr, theOBSList.load() != nullptr,
          theAirwayList.load() != nullptr, theSUASList.load() != nullptr, theTermList.load() != nullptr,
          theSIDList.load() != nullptr, theSTARList.load() != nullptr, theRunwayList.load() != nullptr,
          g_pHTMLBlocks != nullptr})
        EXPECT_TRUE(installed);
    EXPECT_NE(g_pHTMLBlocks->GetBlockText("Footer"), nullptr);
    EXPECT_TRUE(view.vorsAtNotice);
    // Handed over ready for use: neither the first route nor the first map
    // numbers the airway graph or copies the points' record texts.
    EXPECT_FALSE(theAirwayList.load()->BuildGraph());
    for (const CNavInfoData* points :
         {static_cast<const CNavInfoData*>(theAirportList.load()), static_cast<const CNavInfoData*>(theVORList.load()),
          static_cast<const CNavInfoData*>(theNDBList.load()), static_cast<const CNavInfoData*>(theWPTList.load())})
        EXPECT_FALSE(points->CopyRecordTexts());

    // Each progress message names the first list still awaited, in loading
    // order (a message handled late finds several lists and repeats the
    // text); the last names none and the loaded message says "Ready".
    const std::vector<std::string> order = {
        "Loading VORs",  "Loading NDBs",     "Loading WPTs",          "Loading OBSs",
        "Loading Airwayss", "Loading Airspace", "Loading Terminal Data", "Loading SIDs",
        "Loading STARs", "Loading Vidavu Verev Data", "Ready"};
    ASSERT_FALSE(view.texts.empty());
    EXPECT_EQ(view.texts.back(), "Ready");
    EXPECT_LE(view.texts.size(), static_cast<size_t>(CDataLoader::kRowCount));
    long previous = 0;
    for (const std::string& text : view.texts) {
        const long at = std::find(order.begin(), order.end(), text) - order.begin();
        ASSERT_LT(at, static_cast<long>(order.size())) << text;
        EXPECT_GE(at, previous) << text;
        previous = at;
    }
    EXPECT_EQ(std::count(view.codes.begin(), view.codes.end(), NOTIFY_MAPS_REDRAW), CDataLoader::kRowCount);
    const auto loaded = std::find(view.codes.begin(), view.codes.end(), NOTIFY_LOADER_MAPS_DONE);
    ASSERT_NE(loaded, view.codes.end());
    EXPECT_EQ(*(loaded + 1), NOTIFY_LOADING_FINISHED);
}

// The account saved with an e-mail and a password, looked up on the
// configured server (the loopback one here) once the data sets are read.
class AccountLookupTest : public DataLoaderTest {
protected:
    void SetUp() override
    {
        DataLoaderTest::SetUp();
        SAppFolderSources sources;
        sources.workingDirectory = m_folder.string();
        sources.userDataFolder = m_folder.string() + "/data/";
        sources.userDocumentsFolder = m_folder.string() + "/docs/";
        // The test's application owns it, as the program's does.
        g_pAppPaths = new CAppDataPaths("QzEngine", sources);
        server.SetResponse("/getok.php", 200, "OK\r\n");
        theServerBase = server.BaseUrl();
        CUserInfo saved;
        saved.m_strEmail = "bob@example.com";
        saved.m_strPassword = "secret";
        accountPath = JoinPath(g_pAppPaths->GetSettingsPath(), CUserInfo::kFileName);
        std::filesystem::create_directories(NativePath(g_pAppPaths->GetSettingsPath()));
        ASSERT_TRUE(saved.Save(accountPath));
        program = saved;
        g_pUserInfo = &program;
    }
    void TearDown() override
    {
        g_pUserInfo = nullptr;
        theServerBase = kServerBaseUnset;
        DataLoaderTest::TearDown();
    }

    CTestHttpServer server;
    std::string accountPath;
    CUserInfo program;
};

// The start-up status counts every data set once loading is over; the
// program's record takes the look-up's reply when it comes.
TEST_F(AccountLookupTest, CountsTheFinishedDataSetsAndLooksTheSavedAccountUp)
{
    server.SetResponse("/auregister.php", 200, "Bob\r\nSmith\r\nAcme\r\n");
    CQzEngineApp app;
    EXPECT_FALSE(app.GetLoaderFinishedCount().has_value()) << "no loader yet";
    StatusRecorder view;
    ASSERT_TRUE(LoadSampleData(app, view));
    EXPECT_EQ(app.GetLoaderFinishedCount(), CDataLoader::kDataSetCount);
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.m_nVerified == 1; }, 10000));
    EXPECT_EQ(program.m_strFirstName, "Bob");
    EXPECT_EQ(program.m_strEmail, "bob@example.com");
    CUserInfo reread;
    ASSERT_TRUE(reread.Load(accountPath));
    EXPECT_EQ(reread.m_strCompany, "Acme") << "kept for the next start";
}

// A server that keeps the look-up waiting holds nothing back: loading ends
// while the request is still open, the record stays as it was, and the
// program's end does not wait for the server.
TEST_F(AccountLookupTest, AServerThatAnswersLateDoesNotHoldTheEndOfLoading)
{
    STestHttpResponse silent;
    silent.stall = true;
    server.SetResponse("/auregister.php", silent);
    CQzEngineApp app;
    StatusRecorder view;
    ASSERT_TRUE(LoadSampleData(app, view));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.RequestCount("/auregister.php") == 1; }, 10000));
    EXPECT_EQ(program.m_nVerified, 0);
    // The app's end stops the look-up the server still keeps waiting.
}

// A directory hook whose data set build makes and published then holds.
SDirectoryDataHook DirectoryHook(std::function<CObject*(const std::string&)> build, std::unique_ptr<CObject>& published)
{
    SDirectoryDataHook hook;
    hook.build = std::move(build);
    hook.publish = [&published](CObject* set) { published.reset(set); };
    hook.published = [&published] { return published.get(); };
    hook.release = [&published] { published.reset(); };
    return hook;
}

TEST_F(DataLoaderTest, DirectoryDataSetIsBuiltByTheProgramsHookAndPublishedOnce)
{
    std::string folder;
    std::unique_ptr<CObject> published;
    CQzEngineApp app;
    app.SetDirectoryDataHook(DirectoryHook(
        [&](const std::string& from) -> CObject* {
            folder = from;
            return new CCoreObject;
        },
        published));
    StatusRecorder view;
    ASSERT_TRUE(LoadSampleData(app, view));
    EXPECT_NE(published, nullptr);
    EXPECT_EQ(std::count(view.codes.begin(), view.codes.end(), NOTIFY_DIRECTORY_DATA_LOADED), 1);
    // The catalogue's directory folder of the data root, then the regions' own.
    EXPECT_EQ(std::filesystem::path(NativePath(folder)), std::filesystem::path(kSampleRoot + "US/US/FG/"));
}

// What the pilot's first searches read from the lists the loader prepares:
// every point's name texts and every airway graph point's segments.
std::vector<std::string> PreparedAnswers(const std::vector<const CNavInfoData*>& points, const CAirwayList& airways)
{
    std::vector<std::string> answers;
    for (const CNavInfoData* list : points)
        for (int r = 0; r < list->GetRecordCount(); ++r)
            for (const std::string_view text : list->GetRecordNameViews(r))
                answers.emplace_back(text);
    for (int point = 0; point < airways.GetGraphPointCount(); ++point) {
        std::string edges;
        for (const int classFlag : {1, 0})
            for (const SAirwayEdge& edge : airways.GetGraphEdges(point, classFlag))
                edges += std::to_string(edge.toPoint) + " ";
        answers.push_back(std::move(edges));
    }
    return answers;
}

// The lists reach the pilot before the loader prepares them: while the last
// data set is still being read, the NDBs' record texts are not copied yet.
// The loader then copies the others' and numbers the airway graph while the
// main thread searches them, and every search answers as lists that
// prepared themselves on their first use.
TEST_F(DataLoaderTest, ListsAreHandedOverBeforeTheyArePreparedAndAnswerTheSameMeanwhile)
{
    const CAirportList airports(kSampleRoot, theDataFileAccess);
    const CVORList vors(kSampleRoot, theDataFileAccess);
    const CNDBList ndbs(kSampleRoot, theDataFileAccess);
    const CWPTList fixes(kSampleRoot, theDataFileAccess);
    const CAirwayList airways(kSampleRoot, theDataFileAccess);
    const std::vector<std::string> expected = PreparedAnswers({&airports, &vors, &ndbs, &fixes}, airways);
    ASSERT_GT(airways.GetGraphPointCount(), 0);

    // The directory, the last data set, is read once the test lets it.
    std::atomic<bool> directoryAsked{false}, directoryLet{false};
    struct SLetGo {
        std::atomic<bool>& let;
        ~SLetGo() { let = true; }
    } letGoOnFailure{directoryLet};
    std::unique_ptr<CObject> published;
    CQzEngineApp app;
    app.SetDirectoryDataHook(DirectoryHook(
        [&](const std::string&) -> CObject* {
            directoryAsked = true;
            while (!directoryLet)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return new CCoreObject;
        },
        published));
    StatusRecorder view;
    app.SetNotifyReceiver(&view);
    app.StartDataLoader(kSampleRoot, kSampleRoot);
    ASSERT_TRUE(QTest::qWaitFor([&] { return directoryAsked && theWPTList.load() && theAirwayList.load(); }, 30000));
    const std::vector<const CNavInfoData*> installed = {theAirportList.load(), theVORList.load(), theNDBList.load(),
                                                        theWPTList.load()};
    EXPECT_TRUE(theNDBList.load()->CopyRecordTexts());

    directoryLet = true;
    int searches = 0, wrong = 0;
    const bool finished = QTest::qWaitFor(
        [&] {
            ++searches;
            wrong += PreparedAnswers(installed, *theAirwayList.load()) != expected;
            return std::count(view.codes.begin(), view.codes.end(), NOTIFY_LOADING_FINISHED) == 1;
        },
        30000);
    app.SetNotifyReceiver(nullptr);
    ASSERT_TRUE(finished);
    EXPECT_GT(searches, 0);
    EXPECT_EQ(wrong, 0);
    // Prepared once, by the loader or by a search, and never again.
    EXPECT_FALSE(theAirwayList.load()->BuildGraph());
    for (const CNavInfoData* points : installed)
        EXPECT_FALSE(points->CopyRecordTexts());
}

TEST_F(DataLoaderTest, ARouteOpenedBeforeTheAirwaysIsRelinkedWhenTheyArrive)
{
    m_profile = std::make_unique<CRegistryProfile>((m_folder / "profile.ini").string());
    g_pRoute = new CEntireRouteList(*m_profile, nullptr);
    std::string pending;
    ASSERT_EQ(CRouteFile::Load(kSampleRoot + "SeattleToEverett.dts", *g_pRoute, pending), CRouteFile::ELoad::Read);
    g_pRoute->AssignAirways();   // as the trip is opened: no airway list yet
    ASSERT_EQ(g_pRoute->GetWaypointAt(1)->GetIdent(), "SEA");
    ASSERT_EQ(g_pRoute->GetWaypointAt(1)->GetAirwayName(), "");

    CQzEngineApp app;
    StatusRecorder view;
    ASSERT_TRUE(LoadSampleData(app, view));

    EXPECT_EQ(g_pRoute->GetWaypointAt(1)->GetAirwayName(), "V023");
    // The trip's windows and its saved copy hear of the change.
    EXPECT_EQ(std::count(view.codes.begin(), view.codes.end(), NOTIFY_ROUTE_CHANGED), 1);
}

TEST_F(DataLoaderTest, StoppingAtOnceEndsTheLoaderAndFreesWhatItHeld)
{
    CQzEngineApp app;
    StatusRecorder view;
    app.SetNotifyReceiver(&view);
    app.StartDataLoader(kSampleRoot, kSampleRoot);
    app.StopDataLoader();
    EXPECT_EQ(app.GetDataLoader(), nullptr);
    // Messages it posted before the stop install nothing.
    QTest::qWait(50);
    EXPECT_EQ(theAirportList.load(), nullptr);
    app.SetNotifyReceiver(nullptr);
}

// A missing data root or a damaged list is told once, naming the folder or
// the file; whatever else was there still loads.
TEST_F(DataLoaderTest, MissingOrDamagedDataIsToldOnce)
{
    const std::filesystem::path copy = m_folder / "data";
    std::filesystem::copy(kSampleRoot, copy, std::filesystem::copy_options::recursive);
    std::filesystem::resize_file(copy / "US" / "Nav" / "vor.dat", 100);
    std::filesystem::create_directories(m_folder / "empty");
    // An installed program's data root holds its own folders before any data set.
    std::filesystem::create_directories(m_folder / "user" / "WeatherBriefings");
    const struct {
        std::string root;
        const char* named;   // in the message
        bool airportsLoad;
    } cases[] = {
        {copy.string() + "/", "US/Nav/vor.dat: ", true},
        {(m_folder / "nowhere").string() + "/", "nowhere does not exist", false},
        {(m_folder / "empty").string() + "/", "empty is empty", false},
        {(m_folder / "user").string() + "/", "user holds no navigation data", false},
        {kSampleRoot, nullptr, true},
    };
    for (const auto& c : cases) {
        CQzEngineApp app;
        auto box = std::make_unique<CFakeMessageBox>();
        CFakeMessageBox* boxes = box.get();
        app.SetMessageBox(std::move(box));
        StatusRecorder view;
        app.SetNotifyReceiver(&view);
        app.StartDataLoader(c.root, c.root);
        ASSERT_TRUE(QTest::qWaitFor([&] { return app.GetDataLoader() == nullptr; }, 30000));
        app.SetNotifyReceiver(nullptr);
        if (c.named) {
            ASSERT_EQ(boxes->Shown().size(), 1u) << c.root;
            EXPECT_NE(boxes->Shown().front().text.find(c.named), std::string::npos) << boxes->Shown().front().text;
        } else {
            EXPECT_TRUE(boxes->Shown().empty()) << boxes->Shown().front().text;
        }
        EXPECT_EQ(theAirportList.load()->GetRecordCount() > 0, c.airportsLoad) << c.root;
        DeleteGlobalObjects();
    }
}

// The chart sets arrive last, once the airports are in place: the plates
// know their airports, and the maps and the directory tab hear that plates,
// charts and A/FD books are there.
TEST_F(DataLoaderTest, InstallsTheSampleChartsWithTheirAirports)
{
    CQzEngineApp app;
    StatusRecorder view;
    ASSERT_TRUE(LoadSampleData(app, view));
    ASSERT_NE(thePlates.load(), nullptr);
    const CPlate* seaTac = thePlates.load()->FindFirstPlate("KSEA");
    ASSERT_NE(seaTac, nullptr);
    EXPECT_NE(seaTac->GetAirport(), nullptr);
    ASSERT_NE(theRasterList.load(), nullptr);
    EXPECT_EQ(theRasterList.load()->GetSize(), 1);
    ASSERT_NE(theAptDiagramList.load(), nullptr);
    EXPECT_GT(theAptDiagramList.load()->GetSize(), 0);
    ASSERT_NE(theAFDBookList.load(), nullptr);
    EXPECT_EQ(theAFDBookList.load()->GetSize(), 1);
    for (const int code : {NOTIFY_PLATES_LOADED, NOTIFY_RASTER_CHARTS_LOADED, NOTIFY_DIRECTORY_BOOKS_LOADED})
        EXPECT_EQ(std::count(view.codes.begin(), view.codes.end(), code), 1) << code;
    DeleteGlobalObjects();
    EXPECT_EQ(thePlates.load(), nullptr);
    EXPECT_EQ(theRasterList.load(), nullptr);
}

// The program makes its windows while the loader reads: the chart sets are
// read before the main thread has installed the airport list. The sample
// directory book lists its airports by FAA code ("SEA"), and the cockpit
// asks for them by the airport list's identifiers all the same.
TEST_F(DataLoaderTest, TheDirectoryBooksFindTheirAirportsWhenReadBeforeTheAirportList)
{
    constexpr int kChartsFinished = 16;
    CQzEngineApp app;
    StatusRecorder view;
    ASSERT_TRUE(LoadSampleData(app, view, kChartsFinished));
    const CAFDBookList* books = theAFDBookList.load();
    ASSERT_NE(books, nullptr);
    for (const char* ident : {"KSEA", "KPAE"}) {
        const int book = books->FindBookForAirport(ident);
        ASSERT_EQ(book, 0) << ident;
        EXPECT_GE(books->FindAirportInBook(book, ident), 0) << ident;
    }
}

TEST(DataLoaderSlots, TakeHandsEachObjectOverOnce)
{
    CDataLoader loader(nullptr, "/nonexistent/", "/nonexistent/");
    loader.SetFirstStageDone();
    loader.Run();   // with no data each list is empty, but made
    CSingleLock* lock = loader.Lock();
    CObject* airports = loader.Take(CDataLoader::Airports);
    EXPECT_NE(airports, nullptr);
    EXPECT_EQ(loader.Take(CDataLoader::Airports), nullptr);
    loader.Unlock(lock);
    delete airports;
}

} // namespace

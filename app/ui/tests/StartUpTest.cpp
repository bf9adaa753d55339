// The whole program on the sample data set: start with a route file named on
// the command line, the main window with its tabs, then File/Exit.

#include "AppGlobals.h"
#include "Edition.h"
#include "EntireRouteList.h"
#include "FakeMessageBox.h"
#include "Internet.h"
#include "LicenseDlg.h"
#include "MainFrame.h"
#include "MainFrameHost.h"
#include "MainMenu.h"
#include "MoveSubscriptionDataDlg.h"
#include "ModalAnswer.h"
#include "PixelCount.h"
#include "QzEngineApp.h"
#include "QzEngineDoc.h"
#include "QzEngineView.h"
#include "QzPaths.h"
#include "QzSystemLog.h"
#include "SettingsWizard.h"
#include "ShellFixture.h"
#include "RegistryProfile.h"
#include "StartupStatusDlg.h"
#include "CheckNewSoftware.h"
#include "ChunkedConnection.h"
#include "DuatsShellContext.h"
#include "NotifyCodes.h"
#include "PageTabOpener.h"
#include "Path.h"
#include "PendingSeal.h"
#include "ProcessCommands.h"
#include "TabBriefingLeftPane.h"
#include "SubscriptionItemsView.h"
#include "SubscriptionMngr.h"
#include "UpdatesGlobals.h"
#include "TabBarWnd.h"
#include "TestHttpServer.h"
#include "UpdateReadyDlg.h"
#include "UpdaterFormat.h"
#include "UpdaterGrid.h"
#include "Waypoint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QThreadPool>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <thread>

namespace {

// Every file and folder below the folder, relative to it.
std::set<std::string> FilesBelow(const std::filesystem::path& folder)
{
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files.insert(std::filesystem::relative(entry.path(), folder).string());
    return files;
}

// Threads that the toolkit and the desktop libraries start on their own
// where a desktop bus runs, and keep for the life of the process.
bool IsToolkitThread(const std::string& name)
{
    for (const char* prefix : {"gmain", "gdbus", "dconf worker", "pool-", "QDBusConnection"}) {
        if (name.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

// The workers of the OpenGL driver's shader cache ("<program>:disk$1"). The
// start-up test turns the cache off, but the driver reads that only when the
// process first draws: after an earlier test of the same process has drawn,
// the cache runs on and adds workers as its queue fills, whichever test fills
// it, and keeps them until the process ends.
bool IsShaderCacheThread(const std::string& name)
{
    return name.find(":disk$") != std::string::npos;
}

// The threads of the program itself by id, with their names.
std::map<int, std::string> ProgramThreads()
{
    std::map<int, std::string> threads;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(entry.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (!IsToolkitThread(name) && !IsShaderCacheThread(name))
            threads[std::stoi(entry.path().filename().string())] = name;
    }
    return threads;
}

// The workers of the web engine's task pool. Once a page of an earlier test
// in the same process has started the engine, it runs until the process
// ends, and its pool starts and ends workers on its own: one came 40 s after
// the last page had closed, with nothing asked of the engine meanwhile.
bool IsWebEnginePoolThread(const std::string& name)
{
    return name.rfind("ThreadPool", 0) == 0;
}

// The names of the program's threads that were not running at `before`
// (those of earlier tests in the same process may have ended meanwhile). A
// web engine already running at `before` is not this run's: its pool's new
// workers are not counted. One that this run starts is counted whole.
std::string ThreadsStartedSince(const std::map<int, std::string>& before)
{
    const bool engineRan = std::any_of(before.begin(), before.end(),
                                       [](const auto& thread) { return IsWebEnginePoolThread(thread.second); });
    std::string names;
    for (const auto& [id, name] : ProgramThreads())
        names += before.count(id) || (engineRan && IsWebEnginePoolThread(name)) ? "" : name + "\n";
    return names;
}

// The splash of a computer where the agreement has been read before.
std::unique_ptr<IStartupWindow> MakeAgreedStart(const std::string& programFolder, const std::string& dataRoot)
{
    struct AgreedStart : CSettingsWizard {
        using CSettingsWizard::CSettingsWizard;
        bool ShowLicenseAgreement(bool) override { return true; }
    };
    auto wizard = std::make_unique<AgreedStart>(programFolder, dataRoot);
    wizard->ShowSplash();
    return wizard;
}

// Runs the program's event loop, bounded: a start or exit that hangs ends
// after a minute rather than stalling the run. The bound goes with the run;
// left behind, it would end whatever event loop a later test had open then.
int RunBounded(CQzEngineApp& app)
{
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    bound.start(60000);
    return app.Run();
}

// Runs the program until its main window is shown, checks it there and
// exits; true when the check ran and the program ended well.
bool RunToMainWindow(CQzEngineApp& app, const std::function<void(CMainFrameHost& host)>& check)
{
    bool checked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* host = dynamic_cast<CMainFrameHost*>(app.GetMainFrame());
        if (!host || checked || !host->Frame().isVisible())
            return;
        checked = true;
        check(*host);
        host->Frame().RouteCommand(ID_APP_EXIT);
    });
    poll.start(50);
    const int exitCode = RunBounded(app);
    return checked && exitCode == 0;
}

class StartUpTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The data set is copied, so that anything the program wrote into it would show.
        std::filesystem::copy(std::filesystem::path(qz::SourceDir()) / "data", folder / "data",
                              std::filesystem::copy_options::recursive);
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
            ::setenv(name, folder.c_str(), 1);
        ::setenv("QZ_DATA_ROOT", (folder / "data").c_str(), 1);
        // Software rendering without raster or shader-cache threads, so that
        // the threads counted after the exit are the program's own.
        ::setenv("LP_NUM_THREADS", "0", 1);
        ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    }
};

TEST_F(StartUpTest, OpensTheCommandLineRouteShowsTheTabsAndExitsCleanly)
{
    const std::map<int, std::string> threadsBefore = ProgramThreads();
    const std::set<std::string> dataFiles = FilesBelow(folder / "data");
    const std::string route = (folder / "data" / "SeattleToEverett.dts").string();
    CQzEngineApp app;
    auto box = std::make_unique<CFakeMessageBox>();
    CFakeMessageBox* boxes = box.get();
    app.SetMessageBox(std::move(box));
    app.SetCommandLine({route});
    app.SetMainFrameFactory(&MakeMainFrame);

    bool checked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* host = dynamic_cast<CMainFrameHost*>(app.GetMainFrame());
        // Checked once the start-up status has ticked every data set and
        // the first map frame has collected the system log (the version
        // alone is read earlier, by the build thread drawing ahead).
        if (!host || checked || app.GetDataLoader()
            || host->Frame().GetStartupStatusDlg()->GetFinishedCount() != CStartupStatusDlg::kRowCount || !g_pSystemLog
            || !g_pSystemLog->IsCollected())
            return;
        checked = true;
        CMainFrame& frame = host->Frame();
        EXPECT_TRUE(frame.GetStartupStatusDlg()->IsHideTimerStarted());
        EXPECT_TRUE(frame.RouteUpdateCommandUI(CQzEngineApp::kUpdateTFRsCommand).IsEnabled())
            << "the application's commands are registered";
        EXPECT_TRUE(frame.isVisible());
        // Mesa's OpenGL 4.5: textures are clamped to the edge and magnified linearly.
        EXPECT_GE(g_pSystemLog->GetGLVersion(), 1.2);
        EXPECT_EQ(host->Document().GetTitle(), "SeattleToEverett.dts");
        EXPECT_EQ(frame.windowTitle().toStdString(), app.GetAppName() + " - SeattleToEverett.dts");
        CEntireRouteList* trip = host->Document().GetRoute();
        ASSERT_NE(trip, nullptr);
        std::vector<std::string> idents;
        for (int i = 0; i < trip->GetWaypointCount(); ++i)
            idents.push_back(trip->GetWaypointAt(i)->GetIdent());
        EXPECT_EQ(idents, (std::vector<std::string>{"KSEA", "SEA", "PAE", "KPAE"}));
        EXPECT_GT(trip->GetTotalDistance(), 25.0);
        EXPECT_LT(trip->GetTotalDistance(), 40.0);
        EXPECT_EQ(frame.GetPaneText(2).rfind("Distance: ", 0), 0u) << frame.GetPaneText(2);

        // The main window as drawn: the tab strip under the menu bar, the
        // status bar along the bottom, each with text on it.
        frame.resize(1000, 700);
        QApplication::processEvents();
        const QImage shot = frame.grab().toImage();
        CTabBarWnd* strip = frame.GetView()->GetTabBar();
        ASSERT_NE(strip, nullptr);
        EXPECT_GE(strip->count(), 5);
        const QPoint stripAt = strip->mapTo(&frame, QPoint(0, 0));
        EXPECT_EQ(stripAt.y(), frame.menuBar()->height());
        auto inkIn = [&](const QRect& area) {
            int dark = 0;
            for (int y = std::max(0, area.top()); y <= std::min(shot.height() - 1, area.bottom()); ++y)
                for (int x = std::max(0, area.left()); x <= std::min(shot.width() - 1, area.right()); ++x)
                    dark += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
            return dark;
        };
        EXPECT_GT(inkIn(strip->tabRect(0).translated(stripAt)), 10) << "the first tab's caption";
        const QRect status = frame.statusBar()->geometry();
        EXPECT_EQ(status.bottom(), shot.height() - 1);
        EXPECT_GT(inkIn(status), 10) << "the status bar's texts";
        shot.save(QString::fromStdString((folder / "main-window.png").string()));

        frame.RouteCommand(ID_APP_EXIT);
    });
    poll.start(50);
    EXPECT_EQ(RunBounded(app), 0);
    poll.stop();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(boxes->Shown().empty()) << boxes->Shown().front().text;
    EXPECT_EQ(app.GetMainFrame(), nullptr);
    // Qt's own pool of helper threads is drained first: its threads idle
    // on for half a minute after their work is done.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
    // A thread that has been told to end may still be leaving the kernel.
    for (int wait = 0; wait < 100 && !ThreadsStartedSince(threadsBefore).empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ThreadsStartedSince(threadsBefore), "") << "every thread the program started has ended";
    bool lastRouteWritten = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        lastRouteWritten |= entry.path().filename() == "LastRoute.dts";
    EXPECT_TRUE(lastRouteWritten) << "the route change at start-up keeps a copy";
    EXPECT_EQ(FilesBelow(folder / "data"), dataFiles) << "the data root is only read";
    std::string systemLog;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().filename() == "QzSystem.log")
            systemLog = ReadWholeFile(entry.path());
    EXPECT_NE(systemLog.find("\r\nOpenGL Settings\r\nVendor: "), std::string::npos) << "written beside the log";
}

// With the data root only read, a DUATS session of the main view still saves
// its briefing: in the folder the program made for it at start, where the
// DUATS tab lists it.
TEST_F(StartUpTest, ASessionsBriefingIsSavedWhereTheDuatsTabListsIt)
{
    const std::set<std::string> dataFiles = FilesBelow(folder / "data");
    CQzEngineApp app;
    app.SetMessageBox(std::make_unique<CFakeMessageBox>());
    app.SetMainFrameFactory(&MakeMainFrame);
    bool checked = false;
    std::string briefing;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* host = dynamic_cast<CMainFrameHost*>(app.GetMainFrame());
        if (!host || checked || app.GetDataLoader())
            return;
        checked = true;
        const CDuatsCommands::SContext duats = MakeDuatsSessionContext(nullptr, {}, {});
        // A host that has not said a word yet.
        CProcessCommands session(std::make_unique<CChunkedConnection>(std::deque<std::string>{}, false),
                                 duats.weatherRoot, nullptr, "", "", "");
        session.BuildRegistrationScript();
        briefing = session.GetBriefingFile();
        EXPECT_TRUE(session.SaveCapture()) << briefing;
        app.Notify(NOTIFY_HIDE_DUATS_STATUS, nullptr);
        CSplitWnd* panel = OpenPageTab(host->Frame(), "DUATS");
        auto* pane = panel ? dynamic_cast<CTabBriefingLeftPane*>(panel->GetFirstPane()) : nullptr;
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->GetList()->count(), 1) << "the saved briefing is listed";
        host->Frame().RouteCommand(ID_APP_EXIT);
    });
    poll.start(50);
    EXPECT_EQ(RunBounded(app), 0);
    poll.stop();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(std::filesystem::exists(NativePath(briefing))) << briefing;
    EXPECT_EQ(FilesBelow(folder / "data"), dataFiles) << "the data root is only read";
}

// The main window and the question that offers a downloaded update name
// the edition the command line started.
TEST_F(StartUpTest, TheWindowAndTheUpdateQuestionNameTheEditionThatRuns)
{
    const struct {
        const char* product;
        const char* edition;
        const char* updateCaption;
    } cases[] = {{nullptr, "Aurifal", "Aurifal Quazel Update Ready"},
                 {"product=41", "Aurifal Plus", "Aurifal Plus Update Ready"},
                 {"product=42", "Mapcrate Professional", "Mapcrate Professional Update Ready"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        CQzEngineApp app;
        app.SetCommandLine(c.product ? std::vector<std::string>{c.product} : std::vector<std::string>{});
        app.SetStartupWindowFactory(&MakeAgreedStart);
        app.SetMainFrameFactory(&MakeMainFrame);
        std::string caption;
        EXPECT_TRUE(RunToMainWindow(app, [&](CMainFrameHost& host) {
            // The edition, then the route's name.
            EXPECT_TRUE(host.Frame().windowTitle().startsWith(QString::fromLatin1(c.edition) + " - "))
                << host.Frame().windowTitle().toStdString();
            AnswerNextModal([&](QWidget* modal) {
                caption = modal->windowTitle().toStdString();
                static_cast<QPushButton*>(static_cast<CDialog*>(modal)->GetDlgItem(IDCANCEL))->click();
            });
            EXPECT_FALSE(host.AskToInstallUpdate());
        }));
        EXPECT_EQ(caption, c.updateCaption);
    }
    g_nEdition = EDITION_AURIFAL;
}

// The first start of the program: the splash comes up with the agreement
// over it before there is a main window; Agree, once the text has been read
// to its end, lets the start go on, and this version does not ask again.
TEST_F(StartUpTest, TheFirstStartShowsTheSplashAndTheAgreementBeforeTheMainWindow)
{
    CQzEngineApp app;
    app.SetMessageBox(std::make_unique<CFakeMessageBox>());
    app.SetStartupWindowFactory(&MakeStartupWindow);
    app.SetMainFrameFactory(&MakeMainFrame);
    EXPECT_TRUE(CSettingsWizard::IsAgreementDue(app)) << "a fresh profile";

    CSettingsWizard* wizard = nullptr;
    bool agreed = false;
    AnswerNextModal([&](QWidget* modal) {
        auto* agreement = dynamic_cast<CLicenseDlg*>(modal);
        ASSERT_NE(agreement, nullptr);
        EXPECT_EQ(app.GetMainFrame(), nullptr);
        wizard = dynamic_cast<CSettingsWizard*>(agreement->parentWidget());
        ASSERT_NE(wizard, nullptr);
        EXPECT_TRUE(wizard->isVisible());
        EXPECT_EQ(wizard->windowTitle(), "Quazel");
        EXPECT_EQ(wizard->size(), QSize(CSettingsWizard::kWidth, CSettingsWizard::kHeight));
        const QImage splash = wizard->grab().toImage();
        splash.save(QString::fromStdString((folder / "splash.png").string()));
        // The notice in its gold near the bottom, nothing gold in the upper half.
        EXPECT_GT(CountOf(splash.copy(0, CSettingsWizard::kHeight - 60, CSettingsWizard::kWidth, 60),
                          qRgb(240, 184, 43)), 30);
        EXPECT_EQ(CountOf(splash.copy(0, 0, CSettingsWizard::kWidth, CSettingsWizard::kHeight / 2),
                          qRgb(240, 184, 43)), 0);

        auto* text = static_cast<QPlainTextEdit*>(agreement->GetDlgItem(CLicenseDlg::kTextId));
        auto* agree = static_cast<QPushButton*>(agreement->GetDlgItem(IDOK));
        EXPECT_TRUE(text->toPlainText().startsWith("QzEngine End-User Agreement")) << "the data set's text";
        EXPECT_FALSE(agree->isEnabled());
        const QImage shot = agreement->grab().toImage();
        shot.save(QString::fromStdString((folder / "agreement.png").string()));
        const QImage page = shot.copy(text->geometry());
        int ink = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                ink += qGray(page.pixel(x, y)) < 100 ? 1 : 0;
        EXPECT_GT(ink, 500) << "the agreement's text as drawn";
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
        ASSERT_TRUE(QTest::qWaitFor([&] { return agree->isEnabled(); }, 5000));
        agree->click();
        agreed = true;
    });
    EXPECT_TRUE(RunToMainWindow(app, [&](CMainFrameHost&) {
        EXPECT_TRUE(agreed);
        ASSERT_NE(wizard, nullptr);
        EXPECT_FALSE(wizard->isVisible()) << "the splash goes once the main window is up";
        EXPECT_EQ(app.GetProfileString("License", "LastVersionRan", ""), g_szVersion);
        EXPECT_EQ(app.GetProfileInt("License", "ShowIt", 0), 1) << "Do not show this again was left unchecked";
    }));
}

TEST_F(StartUpTest, QuitInTheAgreementEndsTheStartWithoutAMainWindow)
{
    CQzEngineApp app;
    app.SetMessageBox(std::make_unique<CFakeMessageBox>());
    app.SetStartupWindowFactory(&MakeStartupWindow);
    bool framed = false;
    app.SetMainFrameFactory([&framed](CQzEngineApp& owner) {
        framed = true;
        return MakeMainFrame(owner);
    });
    AnswerNextModal([](QWidget* modal) {
        ASSERT_NE(dynamic_cast<CLicenseDlg*>(modal), nullptr);
        static_cast<QPushButton*>(static_cast<CLicenseDlg*>(modal)->GetDlgItem(IDCANCEL))->click();
    });
    RunBounded(app);
    EXPECT_FALSE(framed);
}

// Downloaded data waiting in "Pending" at start: before the main window
// comes up the question is asked over the splash, on the main thread; No
// leaves them waiting and the start goes on.
TEST_F(StartUpTest, PendingDataAreOfferedOverTheSplashBeforeTheMainWindow)
{
    std::filesystem::create_directories(folder / "data/Pending/US/Nav");
    std::filesystem::copy_file(folder / "data/US/Nav/vor.dat", folder / "data/Pending/US/Nav/vor.dat");
    // Sealed whole, as the extraction of the VOR package ("vor.bin") leaves it.
    ASSERT_TRUE(CPendingSeal::Write((folder / "data/Pending/US/Nav/").string(), "vor",
                                    {(folder / "data/Pending/US/Nav/vor.dat").string()}));
    CQzEngineApp app;
    app.SetMessageBox(std::make_unique<CFakeMessageBox>());
    app.SetStartupWindowFactory(&MakeAgreedStart);
    app.SetMainFrameFactory(&MakeMainFrame);

    bool asked = false;
    AnswerNextModal([&](QWidget* modal) {
        auto* question = dynamic_cast<CMoveSubscriptionDataDlg*>(modal);
        ASSERT_NE(question, nullptr) << modal->windowTitle().toStdString();
        asked = true;
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        EXPECT_EQ(app.GetMainFrame(), nullptr);
        EXPECT_NE(dynamic_cast<CSettingsWizard*>(question->parentWidget()), nullptr) << "over the splash";
        auto* text = static_cast<QPlainTextEdit*>(question->GetDlgItem(CMoveSubscriptionDataDlg::kTextId));
        EXPECT_TRUE(text->toPlainText().startsWith("Quazel is ready to apply the updates to your navigation data."));
        static_cast<QPushButton*>(question->GetDlgItem(IDCANCEL))->click();
    });
    bool checked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* host = dynamic_cast<CMainFrameHost*>(app.GetMainFrame());
        if (!host || checked || !host->Frame().isVisible() || !g_pSubscriptions)
            return;
        checked = true;
        EXPECT_TRUE(asked);
        EXPECT_TRUE(g_pSubscriptions->IsUpdateReady()) << "No leaves the data waiting";
        EXPECT_TRUE(std::filesystem::exists(folder / "data/Pending/US/Nav/vor.dat"));
        host->Frame().RouteCommand(ID_APP_EXIT);
    });
    poll.start(50);
    EXPECT_EQ(RunBounded(app), 0);
    EXPECT_TRUE(checked);
}

// A damaged route file named at start: its message comes while the splash,
// which stays on top, is still up and there is no main window. The splash
// steps aside while the box is up, so the pilot sees what the program waits
// for; after OK the start goes on with a new route.
TEST_F(StartUpTest, AMessageDuringTheStartIsNotHiddenByTheSplash)
{
    const std::filesystem::path route = folder / "Damaged.dts";
    std::ofstream(route) << "<?xml version=\"1.0\"?>\n<Route><Waypoint><Type>1</Ty";
    CQzEngineApp app;
    app.SetCommandLine({route.string()});
    app.SetStartupWindowFactory(&MakeAgreedStart);
    app.SetMainFrameFactory(&MakeMainFrame);

    std::string told;
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << modal->metaObject()->className();
        told = box->text().toStdString();
        EXPECT_EQ(app.GetMainFrame(), nullptr);
        int splashes = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* splash = dynamic_cast<CSettingsWizard*>(window)) {
                ++splashes;
                EXPECT_FALSE(splash->isVisible()) << "the splash is aside while the box is up";
                EXPECT_NE(box->parentWidget(), splash);
            }
        }
        EXPECT_EQ(splashes, 1);
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_TRUE(RunToMainWindow(app, [&](CMainFrameHost&) {
        EXPECT_EQ(told, CQzEngineDoc::kDamaged + route.string());
    }));
}

// A newer program on the configured server: the download is agreed to, and
// once the checked installer is here the main window shows the update-ready
// dialog; Update Now starts the installer and the program closes for it.
TEST_F(StartUpTest, ASoftwareUpdateDownloadedThisRunIsOfferedInTheUpdateReadyDialog)
{
    CTestHttpServer server;
    const std::string installedMark = (folder / "installer-ran").string();
    const std::string installer = "#!/bin/sh\ntouch '" + installedMark + "'\n";
    WriteWholeFile(folder / "reference.run", installer);
    std::string origin = server.BaseUrl();
    origin.pop_back();
    server.SetResponse("/updatesoftware.php?softwareid=9&rev=1", 200,
                       origin + "\tfiles/QzSetup-1033.run\t1033\t" + Sha256OfFile((folder / "reference.run").string()));
    // Slow enough that the Updater tab shows the download running.
    STestHttpResponse slow;
    slow.body = installer;
    slow.delayMs = 1500;
    server.SetResponse("/files/QzSetup-1033.run", slow);
    CRegistryProfile(CRegistryProfile::DefaultPath(CQzEngineApp::kRegistryKey))
        .WriteProfileString(CQzEngineApp::kSettingsSection, "ServerBase", server.BaseUrl());

    CQzEngineApp app;
    auto box = std::make_unique<CFakeMessageBox>();
    CFakeMessageBox* boxes = box.get();
    app.SetMessageBox(std::move(box));
    app.SetMainFrameFactory(&MakeMainFrame);
    bool offered = false;
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<CUpdateReadyDlg*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->windowTitle().toStdString();
        offered = true;
        EXPECT_EQ(app.GetProfileInt(CQzEngineApp::kSettingsSection, "UpdateReady", 0), 1);
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Aurifal Quazel Update Ready");
        auto* host = dynamic_cast<CMainFrameHost*>(app.GetMainFrame());
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(dialog->parentWidget(), &host->Frame());
        // The Updater tab came up for the download; its row shows the whole installer.
        CSubscriptionItemsView* items = nullptr;
        for (QWidget* child : host->Frame().findChildren<QWidget*>())
            if (!items)
                items = dynamic_cast<CSubscriptionItemsView*>(child);
        ASSERT_NE(items, nullptr);
        const CUpdaterGrid& grid = *items->GetGrid();
        ASSERT_GE(grid.GetItemRowCount(), 1);
        EXPECT_EQ(grid.GetText(1, 1), "Software Download");
        EXPECT_EQ(grid.GetText(1, 3), FormatSize(static_cast<double>(installer.size())));
        EXPECT_EQ(grid.GetText(1, 4), "Complete");
        const QImage shot = dialog->grab().toImage();
        shot.save(QString::fromStdString((folder / "update-ready.png").string()));
        EXPECT_GT(CountOf(shot, qRgb(0, 0, 0)), 200) << "the two texts and the buttons' captions";
        static_cast<QPushButton*>(dialog->GetDlgItem(IDOK))->click();
    });
    EXPECT_EQ(RunBounded(app), 0);
    EXPECT_TRUE(offered);
    const std::vector<CFakeMessageBox::SShown> shown = boxes->Shown();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const CFakeMessageBox::SShown& s) {
        return s.text == CCheckNewSoftware::kDownloadQuestion;
    }));
    EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [](const CFakeMessageBox::SShown& s) {
        return s.text == CCheckNewSoftware::kInstallQuestion;
    })) << "asked once, in the dialog";
    EXPECT_EQ(CRegistryProfile(CRegistryProfile::DefaultPath(CQzEngineApp::kRegistryKey))
                  .GetProfileInt(CQzEngineApp::kSettingsSection, "InstallIt", 0), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(installedMark); }, 5000));
}

// No account yet, and a server that takes the connection check and never
// answers: the splash goes on painting while the check waits, and the start
// goes on without the account set-up once it has given up.
TEST_F(StartUpTest, TheSplashPaintsOnWhileTheConnectionCheckWaitsOnASilentServer)
{
    CTestHttpServer server;
    STestHttpResponse silent;
    silent.stall = true;
    server.SetResponse("/getok.php", silent);
    CRegistryProfile(CRegistryProfile::DefaultPath(CQzEngineApp::kRegistryKey))
        .WriteProfileString(CQzEngineApp::kSettingsSection, "ServerBase", server.BaseUrl());
    CQzEngineApp app;
    app.SetMessageBox(std::make_unique<CFakeMessageBox>());
    app.SetStartupWindowFactory(&MakeAgreedStart);
    app.SetMainFrameFactory(&MakeMainFrame);

    // The longest the main thread's loop stood still before the main window.
    qint64 longestStillMs = 0;
    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (app.GetMainFrame())
            return;
        longestStillMs = std::max(longestStillMs, sinceTick.restart());
    });
    tick.start(50);
    EXPECT_TRUE(RunToMainWindow(app, [&](CMainFrameHost&) {
        EXPECT_GE(server.RequestCount("/getok.php"), 1);
    }));
    // A loop held by the check stands still for the whole transfer timeout;
    // a slow machine may hold it a few seconds on other start-up work.
    EXPECT_LT(longestStillMs, CInternet::kTransferTimeoutMs);
}

} // namespace

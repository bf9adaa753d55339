// The main window over a document and its trip, as the program puts them
// together: which menu commands work, the shortcuts, the route edits the
// maps send, and the start-up status window.

#include "EntireRouteList.h"
#include "FakeFileDialog.h"
#include "FakeMessageBox.h"
#include "GPSPrefs.h"
#include "GpsSession.h"
#include "MainFrame.h"
#include "MainMenu.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "NotifyRecorder.h"
#include "QzEngineDoc.h"
#include "QzEngineView.h"
#include "RegistryProfile.h"
#include "ReplaceWaypoint.h"
#include "ShellFixture.h"
#include "StartupStatusDlg.h"
#include "TabBarWnd.h"
#include "TrackList.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <tuple>

namespace {

constexpr UINT kUpdateTFRs = 32812;

// The application's share of the commands, as the program registers it.
class AppCommands : public CCommandTarget {
public:
    bool HasCommand(UINT id) const override { return id == kUpdateTFRs; }
    bool OnCommand(UINT id) override
    {
        handled.push_back(id);
        return id == kUpdateTFRs;
    }
    std::vector<UINT> handled;
};

// Hears every notification on its way to the main window.
class BroadcastRecorder : public NotifyRecorder {
public:
    explicit BroadcastRecorder(CAppNotifyReceiver* frame) : m_pFrame(frame) {}
    int OnAppNotify(int code, void* data) override
    {
        NotifyRecorder::OnAppNotify(code, data);
        return m_pFrame->OnAppNotify(code, data);
    }

private:
    CAppNotifyReceiver* m_pFrame;
};

// The route simulation at 120 kt as the GPS, its settings in a folder.
struct SimulatedGps {
    explicit SimulatedGps(const std::filesystem::path& folder) : profile((folder / "gps.ini").string()), ctrl(profile)
    {
        prefs.SetDataSource(CMovingMapCtrl::SimulateRoute);
        ctrl.SetGPSPrefs(&prefs);
        ctrl.SetSimSettings(true, 120);
    }
    CRegistryProfile profile;
    CGPSPrefs prefs{nullptr};
    CMovingMapCtrl ctrl;
};

class MainWindowCommandsTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        app = std::make_unique<CWinApp>();
        app->SetRegistryKey("Aurifal");
        auto dialog = std::make_unique<CFakeFileDialog>();
        files = dialog.get();
        app->SetFileDialog(std::move(dialog));
        app->SetMessageBox(std::make_unique<CFakeMessageBox>());
        trip = std::make_unique<CEntireRouteList>(*app->GetProfile(), nullptr);
        FillTrip();
        doc = std::make_unique<CQzEngineDoc>(trip.get(), app->GetProfile(), nullptr, folder.string() + "/",
                                             folder.string() + "/");
        MakeFrame();
    }
    void TearDown() override
    {
        frame.reset();
        doc.reset();
        trip.reset();
        app.reset();
        ShellFixture::TearDown();
    }

    // The main window over the document, as the program opens it.
    void MakeFrame()
    {
        frame = std::make_unique<CMainFrame>();
        frame->SetAppCommandTarget(&appCommands);
        frame->GetView()->SetDocument(doc.get());
        frame->InitialUpdateFrame();
    }

    // KSEA, SEA, KPAE in one leg.
    void FillTrip()
    {
        trip->Clear();
        for (const auto& [ident, type, lat] : {std::tuple{"KSEA", CWaypoint::kAirport, 47.45},
                                               std::tuple{"SEA", CWaypoint::kVOR, 47.43},
                                               std::tuple{"KPAE", CWaypoint::kAirport, 47.91}})
            trip->InsertWaypoint(trip->GetWaypointCount(), Point(ident, type, lat));
    }

    static CWaypoint* Point(const char* ident, int type, double lat)
    {
        return new CWaypoint(ident, ident, CChartPoint(lat, -122.3), type, 15, 0, 0);
    }

    std::vector<std::string> Idents() const
    {
        std::vector<std::string> idents;
        for (int i = 0; i < trip->GetWaypointCount(); ++i)
            idents.push_back(trip->GetWaypointAt(i)->GetIdent());
        return idents;
    }

    // Every entry of every menu, after its menu has been opened.
    std::vector<QAction*> OpenedMenuEntries() const
    {
        std::vector<QAction*> entries;
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            emit menu->aboutToShow();
            for (QAction* action : menu->actions()) {
                if (action->menu())
                    walk(action->menu());
                else if (!action->isSeparator() && action->isVisible())
                    entries.push_back(action);
            }
        };
        for (QAction* popup : frame->menuBar()->actions())
            walk(popup->menu());
        return entries;
    }

    std::unique_ptr<CWinApp> app;
    CFakeFileDialog* files = nullptr;
    std::unique_ptr<CEntireRouteList> trip;
    std::unique_ptr<CQzEngineDoc> doc;
    AppCommands appCommands;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(MainWindowCommandsTest, EveryMenuEntryIsHandledOrGreyed)
{
    const std::set<UINT> working{ID_FILE_NEW,        ID_FILE_OPEN,    ID_FILE_SAVE,       ID_FILE_SAVE_AS,
                                 ID_APP_EXIT,        ID_VIEW_STATUS_BAR, ID_VIEW_TAB_BAR, ID_VIEW_LATLONG,
                                 ID_VIEW_ROUTE_INFO, 32783 /* Show Route */, 32854 /* Reverse Route */, kUpdateTFRs,
                                 32842 /* Check Lists */, 32847 /* Weight & Balance */, 32870 /* Edit Route List */,
                                 32845 /* Compare Altitudes */};
    // The dialogs the commands open close as soon as they are up.
    QTimer closer;
    closer.callOnTimeout([] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(10);
    std::set<UINT> enabled;
    int greyed = 0;
    for (QAction* entry : OpenedMenuEntries()) {
        const UINT id = entry->data().toUInt();
        if (!entry->isEnabled()) {
            ++greyed;
            continue;
        }
        enabled.insert(id);
        EXPECT_TRUE(frame->RouteCommand(id)) << entry->text().toStdString() << " is enabled but does nothing";
    }
    EXPECT_EQ(enabled, working);
    EXPECT_GT(greyed, 60) << "the commands whose work is not built yet";
    EXPECT_EQ(appCommands.handled, std::vector<UINT>{kUpdateTFRs});
}

TEST_F(MainWindowCommandsTest, ShowRouteWorksOnTheChartTabOnly)
{
    EXPECT_TRUE(frame->RouteUpdateCommandUI(32783).IsEnabled());
    frame->GetView()->GetTabBar()->setCurrentIndex(1);
    EXPECT_FALSE(frame->RouteUpdateCommandUI(32783).IsEnabled());
}

TEST_F(MainWindowCommandsTest, ShortcutsCarryOutTheirMenuCommands)
{
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    files->AnswerCancel();
    QTest::keyClick(frame.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(files->Asked().size(), 1u) << "Ctrl+O opens the file dialog";
    EXPECT_TRUE(files->Asked().front().open);

    // Ctrl+P is shown on a greyed entry: it does nothing either.
    QTest::keyClick(frame.get(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(files->Asked().size(), 2u) << "Ctrl+S on an unnamed route asks for a name";
    EXPECT_FALSE(files->Asked().back().open);
}

TEST_F(MainWindowCommandsTest, PointsTheMapAddsGoIntoTheTrip)
{
    const struct {
        int insertIndex;
        std::vector<std::string> idents;
        int insertIndexAfter;
    } cases[] = {
        {-1, {"KSEA", "SEA", "KPAE", "PAE"}, -1},
        {1, {"KSEA", "PAE", "SEA", "KPAE"}, 2},
        {0, {"PAE", "KSEA", "SEA", "KPAE"}, 1},
    };
    BroadcastRecorder heard(frame.get());
    app->SetFrameNotifyReceiver(&heard);
    for (const auto& c : cases) {
        FillTrip();
        trip->SetInsertIndex(c.insertIndex);
        heard.codes.clear();
        app->Notify(NOTIFY_MAP_CLICK, Point("PAE", CWaypoint::kVOR, 47.92));
        EXPECT_EQ(Idents(), c.idents) << "insert index " << c.insertIndex;
        EXPECT_EQ(trip->GetInsertIndex(), c.insertIndexAfter);
        EXPECT_EQ(heard.Count(NOTIFY_ROUTE_CHANGED), 1) << "every window hears of the new point";
    }
    app->SetFrameNotifyReceiver(frame.get());
    EXPECT_EQ(frame->GetPaneText(2).rfind("Distance: ", 0), 0u) << "the route change is shown";
}

TEST_F(MainWindowCommandsTest, PointsTheMapReplacesTakeTheNewValuesAndKeepTheirAltitude)
{
    BroadcastRecorder heard(frame.get());
    app->SetFrameNotifyReceiver(&heard);
    trip->GetWaypointAt(1)->SetPlannedAltitude(4500);
    app->Notify(NOTIFY_MAP_CONTEXT_COMMAND, new CReplaceWaypoint(Point("PAE", CWaypoint::kVOR, 47.92), 1));
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "PAE", "KPAE"}));
    EXPECT_EQ(heard.Count(NOTIFY_ROUTE_CHANGED), 1) << "every window hears of the replaced point";
    EXPECT_EQ(trip->GetWaypointAt(1)->GetType(), CWaypoint::kVOR);
    EXPECT_DOUBLE_EQ(trip->GetWaypointAt(1)->GetPlannedAltitude(), 4500);

    // A stop between two legs stays a stop when it is still an airport, and
    // joins its legs when it becomes a navaid.
    trip->InsertWaypoint(3, Point("KBFI", CWaypoint::kAirport, 47.53));
    trip->SplitLegAt(2);
    ASSERT_EQ(trip->GetSize(), 2);
    app->Notify(NOTIFY_MAP_CONTEXT_COMMAND, new CReplaceWaypoint(Point("KRNT", CWaypoint::kAirport, 47.49), 2));
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "PAE", "KRNT", "KBFI"}));
    EXPECT_EQ(trip->GetSize(), 2);
    app->Notify(NOTIFY_MAP_CONTEXT_COMMAND, new CReplaceWaypoint(Point("SEA", CWaypoint::kVOR, 47.43), 2));
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "PAE", "SEA", "KBFI"}));
    EXPECT_EQ(trip->GetSize(), 1);

    // A stale index changes nothing and still frees the record.
    for (int stale : {9, -1})
        app->Notify(NOTIFY_MAP_CONTEXT_COMMAND, new CReplaceWaypoint(Point("XXX", CWaypoint::kVOR, 47), stale));
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "PAE", "SEA", "KBFI"}));
    app->SetFrameNotifyReceiver(frame.get());
}

// The route simulation stands in for a receiver: connected, the track log
// records its fixes into a file of the documents' "Tracks" folder, written
// when the receiver stops, and that file can be shown again.
TEST_F(MainWindowCommandsTest, GpsSessionRecordsTheTrackWhileConnected)
{
    SimulatedGps simulation(folder);
    CMovingMapCtrl& gps = simulation.ctrl;
    CTrackList log;
    std::filesystem::create_directories(folder / "Tracks");
    CGpsSession session(&gps, &log, trip.get(), folder.string() + "/");
    auto state = [&](UINT id) {
        CCmdUI cmdUI(id);
        EXPECT_TRUE(session.OnUpdateCommandUI(cmdUI));
        return cmdUI;
    };
    EXPECT_EQ(*state(CGpsSession::kConnectCommand).GetText(), "&Connect");
    EXPECT_FALSE(state(CGpsSession::kMovingMapCommand).IsEnabled());

    session.OnGpsStarted();
    ASSERT_TRUE(gps.IsDeviceActive());
    EXPECT_EQ(*state(CGpsSession::kConnectCommand).GetText(), "&Disconnect");
    EXPECT_EQ(state(CGpsSession::kMovingMapCommand).GetCheck(), 1);
    EXPECT_FALSE(state(CGpsSession::kOpenTrackCommand).IsEnabled()) << "not while recording";
    EXPECT_EQ(trip->GetActiveIndex(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gps.HasValidFix(); }, 10000));
    NotifyRecorder recorder;
    app->SetNotifyReceiver(&recorder);
    session.OnTimer(CGpsSession::kPositionTimerId);
    app->SetNotifyReceiver(frame->GetView());
    EXPECT_EQ(recorder.codes, std::vector<int>{NOTIFY_GPS_POSITION}) << "the map follows the aircraft";
    EXPECT_EQ(log.GetSize(), 1);
    const std::string path = log.GetFileName();
    EXPECT_EQ(path.rfind((folder / "Tracks").string() + "/", 0), 0u) << path;

    session.OnGpsStopped();
    EXPECT_FALSE(gps.IsDeviceActive());
    EXPECT_EQ(gps.GetMovingMode(), CMovingMapCtrl::ModeOff);
    ASSERT_TRUE(std::filesystem::exists(path)) << "the fixes are written when the receiver stops";

    session.OnCommand(CGpsSession::kCloseTrackCommand);
    EXPECT_EQ(log.GetSize(), 0);
    files->Answer(path);
    session.OnCommand(CGpsSession::kOpenTrackCommand);
    EXPECT_EQ(log.GetSize(), 1);
    EXPECT_EQ(files->Asked().back().request.filter, CGpsSession::kTrackFilter);
}

// Connected from the GPS menu, the route simulation flies the trip as the
// pilot edits it: each route change hands it the new one.
TEST_F(MainWindowCommandsTest, RouteSimulationFollowsTheEditedTrip)
{
    SimulatedGps simulation(folder);
    CMovingMapCtrl& gps = simulation.ctrl;
    ShellGlobals().gps = &gps;
    MakeFrame();
    auto latitudeNear = [&](double latitude) {
        return QTest::qWaitFor(
            [&] { return gps.HasValidFix() && std::abs(gps.GetPosition().GetLatitude() - latitude) < 0.01; }, 5000);
    };

    ASSERT_TRUE(frame->RouteCommand(CGpsSession::kConnectCommand));
    ASSERT_TRUE(gps.IsDeviceActive());
    EXPECT_TRUE(latitudeNear(47.45)) << "from KSEA";

    // Now from Portland, two degrees south.
    trip->RemoveWaypoint(0);
    trip->RemoveWaypoint(0);
    trip->InsertWaypoint(0, Point("KPDX", CWaypoint::kAirport, 45.59));
    app->Notify(NOTIFY_ROUTE_CHANGED, nullptr);
    EXPECT_TRUE(latitudeNear(45.59));
    EXPECT_TRUE(gps.IsDeviceActive());

    frame->RouteCommand(CGpsSession::kConnectCommand);
    EXPECT_FALSE(gps.IsDeviceActive());
    frame.reset();
}

TEST_F(MainWindowCommandsTest, StartupStatusShowsTheLoaderAndGoesWhenLoadingEnds)
{
    frame->show();
    CStartupStatusDlg* status = frame->GetStartupStatusDlg();
    EXPECT_TRUE(status->isVisible());
    std::string text = "Loading VORs";
    app->Notify(NOTIFY_STARTUP_STATUS, &text);
    EXPECT_EQ(status->GetStatusText(), "Loading VORs");
    app->Notify(NOTIFY_LOADING_FINISHED, nullptr);
    QTRY_VERIFY(status->isHidden());
}

} // namespace

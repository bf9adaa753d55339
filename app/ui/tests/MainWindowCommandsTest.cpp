// The main window over a document and its trip, as the program puts them
// together: which menu commands work, the shortcuts, the route edits the
// maps send, and the start-up status window.

#include "AllPrefs.h"
#include "AppGlobals.h"
#include "BaseZuriraZaruvWnd.h"
#include "Edition.h"
#include "EntireRouteList.h"
#include "FakeFileDialog.h"
#include "FakeMessageBox.h"
#include "GPSPrefs.h"
#include "GPSReceiver.h"
#include "GpsSession.h"
#include "ChartGlobals.h"
#include "CockpitSources.h"
#include "CurrentTFRList.h"
#include "DisplayChartWnd.h"
#include "DuatsCommands.h"
#include "HelpCommands.h"
#include "IconList.h"
#include "ButtonEx.h"
#include "InFlightButtonWnd.h"
#include "InFlightMenuDlg.h"
#include "FGDialog1.h"
#include "HTMLBlockList.h"
#include "InflightFullInfoDlg.h"
#include "InflightFullMETARDlg.h"
#include "InflightListCtrl.h"
#include "InflightModalCodes.h"
#include "InflightModalInfoWnd.h"
#include "InFlightWnd.h"
#include "Plates.h"
#include "MapWindowGlobals.h"
#include "MapWnd.h"
#include "EglContext.h"
#include "PrintCommands.h"
#include "QuickPicture.h"
#include "TabChartTopPane.h"
#include "MapPlateWnd.h"
#include "MainPlateWnd.h"
#include "InflightListCtrl.h"
#include "InflightPlateMapSlctWnd.h"
#include "InFlightButtonWnd.h"
#include "InflightPrefs.h"
#include "ProgramPrefs.h"
#include "QzPaths.h"
#include "ResidentMemory.h"
#include "SanitizerBuild.h"
#include "TilePage.h"
#include "TilePanel.h"
#include "TileWindow.h"
#include "InflightCommands.h"
#include "InflightSetAlt.h"
#include "LaunchDlg.h"
#include "WeatherCommands.h"
#include "MainFrame.h"
#include "MainMenu.h"
#include "MainWindowFixture.h"
#include "PacedWait.h"
#include "PageTabOpener.h"
#include "TabBrowserRightPane.h"
#include "MenuEntryPicker.h"
#include "ModalAnswer.h"
#include "MovingMapCtrl.h"
#include "NexradData.h"
#include "NotifyCodes.h"
#include "NotifyRecorder.h"
#include "HITSStatusWnd.h"
#include "PageHITSStatusWnd.h"
#include "PageListWnd.h"
#include "PagePlatesViewWnd.h"
#include "PageProfileWnd.h"
#include "PageStatusWnd.h"
#include "PlateWnd.h"
#include "TileList.h"
#include "ProfileWnd.h"
#include "QzEngineDoc.h"
#include "PdfViewWnd.h"
#include "PrefsDlg.h"
#include "SplitWnd.h"
#include "ToolBarWnd.h"
#include "TabChartRightPane.h"
#include "PrefsCommands.h"
#include "PrintDlg.h"
#include "PreviewReader.h"
#include "PrintSetup.h"
#include "ProgramPrefs.h"
#include "PtyDevice.h"
#include "QzEngineView.h"
#include "RasterChart.h"
#include "RasterChartDlg.h"
#include "RasterList.h"
#include "ReceiverTestSupport.h"
#include "RegistryProfile.h"
#include "ReplaceWaypoint.h"
#include "RouteBuildCommands.h"
#include "RouteListCommands.h"
#include "SelectNexradDlg.h"
#include "ShellFixture.h"
#include "ShellGlobals.h"
#include "StartupStatusDlg.h"
#include "PixelCount.h"
#include "TabRasterChartRightPane.h"
#include "TabBarWnd.h"
#include "TFRDlg.h"
#include "TFRList.h"
#include "TabConfigList.h"
#include "TabConfigObject.h"
#include "TabReportLeftPane.h"
#include "TabReportRightPane.h"
#include "ReportListWnd.h"
#include "ZaonXRX.h"
#include "Token.h"
#include "Track.h"
#include "TrackList.h"
#include "TrafficPrefs.h"
#include "TrafficSession.h"
#include "TripCommands.h"
#include "MasterWindList.h"
#include "ViewScriptDlg.h"
#include "ViewScriptItem.h"
#include "ViewScriptList.h"
#include "ViewScriptPlayer.h"
#include "SearchDlg.h"
#include "EmergencyLandDlg.h"
#include "AirportList.h"
#include "DataFileAccess.h"
#include "NavListGlobals.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"
#include "Waypoint.h"
#include "WaypointCommands.h"
#include "WaypointListBox.h"
#include "WebPageText.h"
#include "XercesXMLParser.h"
#include "ZuriraZaruvAirport.h"
#include "ZuriraZaruvBaseDlg.h"
#include "ZuriraZaruvStateList.h"
#include "WinApp.h"

#include <QApplication>
#include <QTreeWidget>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QListWidget>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTableWidget>
#include <QTimer>
#include <QStatusBar>
#include <QTest>
#include <QWebEnginePage>
#include <QOpenGLContext>
#include <QWebEngineView>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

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

// The colours of a screenshot on a 4-pixel grid: more than a few when a
// window drew something.
std::size_t DistinctColours(const QImage& shot)
{
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4) {
        for (int x = 0; x < shot.width(); x += 4)
            colours.insert(shot.pixel(x, y));
    }
    return colours.size();
}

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

class MainWindowCommandsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ShellGlobals().documentsFolder = folder.string() + "/";
        UseFakeFileDialog();
        OpenDocument();
        FillTrip();
        appCommandTarget = &appCommands;
        MakeFrame();
    }
    void TearDown() override
    {
        if (mapMaster) {
            frame.reset();
            ClearMapWindowGlobals();
            mapMaster.reset();
        }
        MainWindowFixture::TearDown();
    }

    // The sample data set's airport directory as the run's, until the
    // returned holder goes. The main window, and the cockpit's pages with
    // it, go before the airports they show.
    std::shared_ptr<void> UseSampleDirectory()
    {
        const std::string data = std::string(qz::SourceDir()) + "/data/";
        g_pHTMLBlocks = new CHTMLBlockList;
        g_pHTMLBlocks->Load(data + "Services/ZuriraZaruv/");
        g_pZuriraZaruvData = new CZuriraZaruvStateList;
        g_pZuriraZaruvData->LoadAllStates(data + "US/US/FG/");
        // The pages write the pictures they show into the program's local
        // folder: the test's, rather than the system's temporary folder
        // that every test program shares.
        auto programFolders = std::make_shared<CProgramPrefs>(folder);
        std::filesystem::create_directories(CZuriraZaruvBaseDlg::LocalFolder());
        return std::shared_ptr<void>(nullptr, [this, programFolders](void*) mutable {
            frame.reset();
            programFolders.reset();
            DeleteZuriraZaruvData();
            g_pHTMLBlocks->DeleteAll();
            delete g_pHTMLBlocks;
            g_pHTMLBlocks = nullptr;
        });
    }

    // A new main window whose maps draw through a master context, as the
    // program's do.
    void MakeFrameDrawingMaps()
    {
        mapMaster = CEglContext::Create();
        ASSERT_TRUE(mapMaster);
        SetMapWindowGlobals(mapMaster.get());
        MakeFrame();
    }
    // The shown frame's chart map, once its first picture is built, as the
    // pilot sees it before printing it.
    bool WaitForChartMap() const
    {
        CMapWnd* map = nullptr;
        for (QWidget* child : frame->findChildren<QWidget*>())
            if (auto* found = dynamic_cast<CMapWnd*>(child); found && found->isVisible())
                map = found;
        return map && QTest::qWaitFor([map] {
                   map->update();
                   return map->GetShownBuilder() && !map->IsBuildPending();
               }, 20000);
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

    // The cockpit from the In-Flight command at 1024 x 768, with the full-screen
    // information of the trip's first point opened by the route list's Info.
    void OpenFirstPointInfo(CInFlightWnd*& window, CInflightFullInfoDlg*& info)
    {
        frame->show();
        ASSERT_TRUE(frame->RouteCommand(CInflightCommands::kStartCommand));
        window = frame->GetView()->GetInflight()->GetWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->resize(1024, 768);
        // As the nearest and plate windows' Info ask for it.
        CEntireRouteList* trip = CockpitSources().trip;
        ASSERT_NE(trip, nullptr);
        app->Notify(inflight::kOpenInformation, trip->GetWaypointAt(0));
        ASSERT_NE(window->GetInfoWnd(), nullptr);
        info = FindByType<CInflightFullInfoDlg>(window->GetInfoWnd());
        ASSERT_NE(info, nullptr);
    }

    // The cockpit's windows carry no meta-object of their own: found by type.
    template <class T>
    static T* FindByType(QWidget* root)
    {
        for (QWidget* child : root->findChildren<QWidget*>()) {
            if (auto* match = dynamic_cast<T*>(child))
                return match;
        }
        return nullptr;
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
            Q_EMIT menu->aboutToShow();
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

    AppCommands appCommands;
    std::unique_ptr<CEglContext> mapMaster;
};

TEST_F(MainWindowCommandsTest, EveryMenuEntryIsHandledOrGreyed)
{
    const std::set<UINT> working{ID_FILE_NEW,        ID_FILE_OPEN,    ID_FILE_SAVE,       ID_FILE_SAVE_AS,
                                 ID_APP_EXIT,        ID_FILE_PRINT_SETUP, ID_VIEW_STATUS_BAR, ID_VIEW_TAB_BAR, ID_VIEW_LATLONG,
                                 ID_VIEW_ROUTE_INFO, 32783 /* Show Route */, 32854 /* Reverse Route */, kUpdateTFRs,
                                 CTripCommands::kSelectAllCommand, CTripCommands::kShowNexradCommand,
                                 CTripCommands::kUseWindsCommand,
                                 CQzEngineView::kLaunchCommand, CHelpCommands::kAboutCommand,
                                 CHelpCommands::kHelpManualCommand, CWeatherCommands::kWindAltitudeCommand,
                                 CWeatherCommands::kTFRListCommand, CWeatherCommands::kMetarsCommand,
                                 CWeatherCommands::kWindsCommand, CWeatherCommands::kWeatherStatusCommand,
                                 CWeatherCommands::kSigmetsCommand, CWeatherCommands::kAirmetsCommand, 32842 /* Check Lists */,
                                 32847 /* Weight & Balance */,
                                 32899 /* Raster Charts */, 32870 /* Edit Route List */, 32845 /* Compare Altitudes */,
                                 CRouteListCommands::kInsertAfterCommand, CWaypointCommands::kSearchCommand,
                                 CWaypointCommands::kSelectSidCommand, CWaypointCommands::kSelectStarCommand,
                                 CRouteBuildCommands::kRouteWizardCommand,
                                 CRouteBuildCommands::kPlainLanguageCommand, CRouteBuildCommands::kWindsRouterCommand,
                                 ID_FILE_PRINT, CDuatsCommands::kLookUpAccessCodeCommand,
                                 CDuatsCommands::kNewUserCommand, CDuatsCommands::kImportWeatherCommand,
                                 CDuatsCommands::kDeleteBriefingsCommand, CDuatsCommands::kDeleteChartsCommand,
                                 CInflightCommands::kStartCommand, CViewScriptPlayer::kConfigureCommand,
                                 CViewScriptPlayer::kStartStopCommand, CHelpCommands::kViewAgreementCommand};
    // The dialogs the commands open (Show Nexrad's download picker, About,
    // the weather windows, the planning dialogs) close as soon as they are up.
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
    EXPECT_GT(greyed, 30) << "the commands that wait for a tab, a selection, a receiver or a session";
    EXPECT_EQ(appCommands.handled, std::vector<UINT>{kUpdateTFRs});
}

// Every entry of every edition's menus has its work: none is greyed for
// want of a handler.
TEST_F(MainWindowCommandsTest, NoMenuEntryIsWithoutItsWork)
{
    SimulatedGps simulation(folder);
    ShellGlobals().gps = &simulation.ctrl;
    for (const int edition : {EDITION_AURIFAL, EDITION_MAPCRATE_PRO}) {
        g_nEdition = edition;
        MakeFrame();
        for (QAction* entry : OpenedMenuEntries())
            EXPECT_NE(frame->RouteUpdateCommandUI(entry->data().toUInt()).GetReason(), CMainFrame::kNoHandlerReason)
                << edition << ": " << entry->text().toStdString();
    }
    frame.reset();
    g_nEdition = EDITION_AURIFAL;
}

// A greyed entry tells the pilot why, shown as its tip when the pointer
// rests on it: no server address, no receiver, no session, not this tab...
TEST_F(MainWindowCommandsTest, EveryGreyedMenuEntrySaysWhy)
{
    int greyed = 0;
    for (QAction* entry : OpenedMenuEntries()) {
        if (entry->isEnabled()) {
            EXPECT_TRUE(entry->statusTip().isEmpty()) << entry->text().toStdString();
            continue;
        }
        ++greyed;
        EXPECT_FALSE(entry->statusTip().isEmpty()) << entry->text().toStdString() << " is greyed with no reason";
        EXPECT_EQ(entry->toolTip(), entry->statusTip()) << entry->text().toStdString();
        if (entry->data().toUInt() == CHelpCommands::kChangeHistoryCommand) {
            EXPECT_NE(entry->statusTip().indexOf(QStringLiteral("no server address")), -1)
                << entry->statusTip().toStdString();
        }
    }
    EXPECT_GT(greyed, 0);
    for (QAction* popup : frame->menuBar()->actions())
        EXPECT_TRUE(popup->menu()->toolTipsVisible()) << popup->text().toStdString();

    // A key whose command is greyed says why in the status bar. The main
    // window's keys work in the active window, as the pilot's do.
    ShowFrame();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QTest::keyClick(frame.get(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_NE(frame->statusBar()->currentMessage().indexOf(QStringLiteral("Select points of the route")), -1)
        << frame->statusBar()->currentMessage().toStdString();
}

// The entries greyed by another tab, an empty route or a playing view
// script tell why as well.
TEST_F(MainWindowCommandsTest, EntriesGreyedOnEveryTabEmptyRouteAndPlayingScriptSayWhy)
{
    const auto expectReasons = [&](const std::string& state) {
        for (QAction* entry : OpenedMenuEntries()) {
            if (!entry->isEnabled()) {
                EXPECT_FALSE(entry->statusTip().isEmpty())
                    << state << ": " << entry->text().toStdString() << " is greyed with no reason";
            }
        }
    };
    CTabBarWnd* tabs = frame->GetView()->GetTabBar();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        expectReasons("the " + tabs->tabText(tab).trimmed().toStdString() + " tab");
    }
    tabs->setCurrentIndex(0);
    auto* script = new CViewScriptList(folder.string() + "/");
    script->Add(new CViewScriptItem(60, PANEL_CHART, 0, 0));
    CViewScriptPlayer* player = frame->GetView()->GetScriptPlayer();
    player->GetControl().SetScript(script);
    frame->RouteCommand(CViewScriptPlayer::kStartStopCommand);
    ASSERT_TRUE(player->IsPlaying());
    expectReasons("a view script playing");
    frame->RouteCommand(CViewScriptPlayer::kStartStopCommand);
    static_cast<CFakeMessageBox&>(app->GetMessageBox()).Answer(IDNO);   // the route is not kept
    frame->RouteCommand(ID_FILE_NEW);
    ASSERT_EQ(trip->GetWaypointCount(), 0);
    expectReasons("an empty route");
}

// Only the portable layout's File menu carries Backup and Restore, which
// the application carries out.
TEST_F(MainWindowCommandsTest, BackupAndRestoreAreOnThePortableFileMenuOnly)
{
    const auto backupEntries = [this] {
        std::vector<std::string> texts;
        for (QAction* entry : OpenedMenuEntries())
            if (IsPortableOnly(entry->data().toUInt()))
                texts.push_back(entry->text().toStdString());
        return texts;
    };
    EXPECT_TRUE(backupEntries().empty());
    ShellGlobals().portable = true;
    MakeFrame();
    EXPECT_EQ(backupEntries(), (std::vector<std::string>{"&Backup", "&Restore"}));
    ShellGlobals().portable = false;
}

// "Raster Charts..." opens the scanned chart dialog over the trip; at
// "Scale 5" the viewer shows the sample chart with Seattle-Tacoma's runways
// in the middle, where the chart's registration puts the trip's first point.
TEST_F(MainWindowCommandsTest, RasterChartsShowsTheChartAtTheTripsFirstPoint)
{
    CRasterList charts;
    charts.LoadCharts(std::string(qz::SourceDir()) + "/data/US/");
    theRasterList = &charts;
    QAction* entry = nullptr;
    for (QAction* action : OpenedMenuEntries())
        if (action->data().toUInt() == CQzEngineView::kRasterChartsCommand)
            entry = action;
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());

    std::vector<std::string> kinds;
    std::string chartName;
    std::string followedScale;
    QImage shot;
    std::function<void()> inspect = [&] {
        auto* dialog = dynamic_cast<CRasterChartDlg*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, inspect);
            return;
        }
        CTabRasterChartRightPane& pane = *dialog->GetPane();
        for (int i = 0; i < pane.GetKindChoice()->count(); ++i)
            kinds.push_back(pane.GetKindChoice()->itemText(i).toStdString());
        pane.GetScaleChoice()->setCurrentIndex(5);
        Q_EMIT pane.GetScaleChoice()->activated(5);
        CDisplayChartWnd& viewer = *pane.GetViewer();
        if (viewer.GetChart())
            chartName = viewer.GetChart()->GetChartName();
        shot = viewer.grab().toImage();
        // The main window passes its notifications on to the open dialog.
        viewer.SetZoomLevel(1);
        frame->GetView()->OnAppNotify(NOTIFY_MAP_VIEW_CHANGED, nullptr);
        followedScale = pane.GetScaleChoice()->currentText().toStdString();
        dialog->OnCancel();
    };
    QTimer::singleShot(0, inspect);
    entry->trigger();
    theRasterList = nullptr;

    EXPECT_EQ(kinds, std::vector<std::string>{"Sectional"});
    EXPECT_EQ(chartName, "Seattle Sample");
    EXPECT_EQ(followedScale, "Scale 4");
    ASSERT_FALSE(shot.isNull());
    // The runways, in purple, around the middle of the viewer.
    int purple = 0;
    for (int y = shot.height() / 2 - 30; y < shot.height() / 2 + 30; ++y)
        for (int x = shot.width() / 2 - 30; x < shot.width() / 2 + 30; ++x) {
            const QColor colour = shot.pixelColor(x, y);
            purple += colour.red() > colour.green() + 40 && colour.blue() > colour.green() + 40;
        }
    EXPECT_GT(purple, 20);
}

// Chart/Search finds the pilot's own point by part of its name, draws its row
// bold on the highlight colour and adds it to the trip from the running main
// window.
TEST_F(MainWindowCommandsTest, SearchFromTheChartMenuFindsAndAddsAUserWaypoint)
{
    CUserWaypointList userPoints(folder.string() + "/");
    auto* home = new CUserWaypoint;
    home->SetIdent("HOME");
    home->SetName("Home strip");
    userPoints.Add(home);
    g_pUserWaypoints = &userPoints;
    QAction* entry = nullptr;
    for (QAction* action : OpenedMenuEntries())
        if (action->data().toUInt() == CWaypointCommands::kSearchCommand)
            entry = action;
    ASSERT_NE(entry, nullptr);

    QImage shot;
    QStringList rows;
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<CSearchDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        QTest::keyClicks(dialog->GetDlgItem(CSearchDlg::kTextId), "ho");
        QTest::keyClick(dialog->GetDlgItem(CSearchDlg::kTextId), Qt::Key_Return);
        auto* list = static_cast<CWaypointListBox*>(dialog->GetDlgItem(CSearchDlg::kListId));
        for (int row = 0; row < list->count(); ++row)
            rows << list->item(row)->text();
        shot = list->viewport()->grab().toImage();
        QTest::mouseClick(static_cast<QPushButton*>(dialog->GetDlgItem(CSearchDlg::kAddId)), Qt::LeftButton);
        QTest::mouseClick(static_cast<QPushButton*>(dialog->GetDlgItem(IDOK)), Qt::LeftButton);
    });
    entry->trigger();
    g_pUserWaypoints = nullptr;
    userPoints.DeleteAll();

    EXPECT_EQ(rows, QStringList{"Home strip (HOME)"});
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "SEA", "KPAE", "HOME"}));
    ASSERT_FALSE(shot.isNull());
    // The selected row: the highlight colour behind the text, rows 16 pixels apart.
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    int behind = 0;
    int text = 0;
    for (int x = 20; x < std::min(shot.width(), 200); ++x)
        for (int y = 0; y < CWaypointListBox::kRowHeight; ++y) {
            const QColor colour = shot.pixelColor(x, y);
            behind += colour == highlight;
            text += colour != highlight;
        }
    EXPECT_GT(behind, 500);
    EXPECT_GT(text, 50) << "the name is written on it";
    EXPECT_EQ(shot.pixelColor(60, CWaypointListBox::kRowHeight + 4), QColor(Qt::white)) << "nothing below the row";
}

// The reports tab makes a flight plan of the trip with its button, lists it
// and shows it in the viewer beside the list.
TEST_F(MainWindowCommandsTest, ReportsTabMakesAFlightPlanAndShowsIt)
{
    frame->resize(1200, 800);
    frame->show();
    frame->GetView()->SelectPanel(PANEL_REPORTS);
    CTabReportLeftPane* left = nullptr;
    CTabReportRightPane* right = nullptr;
    for (QWidget* child : frame->findChildren<QWidget*>()) {
        left = left ? left : dynamic_cast<CTabReportLeftPane*>(child);
        right = right ? right : dynamic_cast<CTabReportRightPane*>(child);
    }
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // Run from a build, the program's folder has no Services: the data set's
    // blank page stands in the viewer until a report is chosen.
    const SShellGlobals shellBefore = ShellGlobals();
    ShellGlobals().programFolder = folder.string() + "/";
    ShellGlobals().dataRoot = std::string(qz::SourceDir()) + "/data/";
    right->OnAppNotify(NOTIFY_REPORT_SELECTED, nullptr);
    EXPECT_EQ(right->GetViewer()->GetPageCount(), 1);
    ShellGlobals() = shellBefore;

    CReportListWnd& reports = *left->GetReportList();
    QPushButton* flightPlan = reports.GetButton(CReportListWnd::kFlightPlanId);
    ASSERT_TRUE(flightPlan->isVisible());
    ASSERT_TRUE(flightPlan->isEnabled());
    QTest::mouseClick(flightPlan, Qt::LeftButton);

    ASSERT_EQ(reports.GetList()->count(), 1);
    EXPECT_EQ(reports.GetList()->item(0)->text().toStdString().rfind("Flight Plan ", 0), 0u);
    EXPECT_EQ(right->GetViewer()->GetShownPath(), reports.GetCurrentReportPath());
    EXPECT_EQ(right->GetViewer()->GetPageCount(), 1);
    // The form's dark boxes on the page the viewer shows.
    auto darkPixels = [&] {
        const QImage shot = right->grab().toImage();
        int dark = 0;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2)
                dark += qGray(shot.pixel(x, y)) < 100;
        return dark;
    };
    EXPECT_TRUE(QWaitForPaced([&] { return darkPixels() > 500; }, 5000)) << darkPixels();

    // File > Print previews the report shown, byte for byte; with the blank
    // page shown the pilot is told to choose one and nothing is previewed.
    PreviewReader previews;
    const CCmdUI print = frame->RouteUpdateCommandUI(CPrintCommands::kPrintCommand);
    EXPECT_TRUE(print.IsEnabled()) << print.GetReason();
    EXPECT_TRUE(frame->RouteCommand(CPrintCommands::kPrintCommand));
    EXPECT_EQ(previews.Previewed(), ReadWholeFile(reports.GetCurrentReportPath()));

    previews.Clear();
    auto& boxes = static_cast<CFakeMessageBox&>(app->GetMessageBox());
    const std::size_t told = boxes.Shown().size();
    ShellGlobals().programFolder = folder.string() + "/";
    ShellGlobals().dataRoot = std::string(qz::SourceDir()) + "/data/";
    right->OnAppNotify(NOTIFY_REPORT_SELECTED, nullptr);
    frame->RouteCommand(CPrintCommands::kPrintCommand);
    ShellGlobals() = shellBefore;
    EXPECT_TRUE(previews.Previewed().empty());
    ASSERT_EQ(boxes.Shown().size(), told + 1) << "Print did nothing and said nothing";
    EXPECT_EQ(boxes.Shown().back().text, CTabReportRightPane::kNoReportToPrint);
}

// The chart toolbar's Configure GPS Receiver, in the editions with a
// receiver: the GPS settings while no receiver runs, greyed while one does.
TEST_F(MainWindowCommandsTest, TheChartToolBarConfiguresTheGpsReceiverWhileNoneRuns)
{
    SimulatedGps simulation(folder);
    ShellGlobals().gps = &simulation.ctrl;
    g_pMovingMap = &simulation.ctrl;
    CProgramPrefs prefs(folder);
    // The buttons are the pictures the program ships.
    CIconList icons(std::string(qz::SourceDir()) + "/data/Services/Quazel/images/images.dat");
    ShellGlobals().icons = &icons;
    const auto chartToolBar = [this] {
        auto* panel = frame->GetView()->findChild<CSplitWnd*>(QStringLiteral("Panel"));
        auto* right = panel ? dynamic_cast<CTabChartRightPane*>(panel->GetSecondPane()) : nullptr;
        return right ? right->GetToolBar() : nullptr;
    };
    constexpr int kButton = CPrefsCommands::kConfigureGpsReceiverCommand;
    MakeFrame();
    ASSERT_NE(chartToolBar(), nullptr);
    EXPECT_EQ(chartToolBar()->GetButtonCentre(kButton), QPoint(-1, -1)) << "the base edition has no receiver";

    g_nEdition = EDITION_MAPCRATE_PRO;
    MakeFrame();
    ShowFrame();
    CToolBarWnd* toolbar = chartToolBar();
    ASSERT_TRUE(toolbar->IsButtonEnabled(kButton));
    int page = -1;
    AnswerNextModal([&](QWidget* modal) {
        if (const auto* dialog = dynamic_cast<const CPrefsDlg*>(modal))
            page = dialog->GetCurrentPageId();
        modal->close();
    });
    QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {},
                      toolbar->mapTo(frame.get(), toolbar->GetButtonCentre(kButton)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return page >= 0; }, 2000));
    EXPECT_EQ(page, CPrefsDlg::kGpsPage);

    app->Notify(NOTIFY_GPS_STARTED, nullptr);
    ASSERT_TRUE(simulation.ctrl.IsDeviceActive());
    EXPECT_FALSE(toolbar->IsButtonEnabled(kButton));
    EXPECT_FALSE(frame->RouteUpdateCommandUI(kButton).IsEnabled());
    app->Notify(NOTIFY_GPS_STOPPED, nullptr);
    EXPECT_TRUE(toolbar->IsButtonEnabled(kButton));
    EXPECT_TRUE(frame->RouteUpdateCommandUI(kButton).IsEnabled());
    frame.reset();
    g_nEdition = EDITION_AURIFAL;
    g_pMovingMap = nullptr;
    icons.DeleteAll();
}

// View/EMERGENCY LAND is offered while the receiver flies the aircraft; OK
// replaces the trip by the diversion: a user point where the aircraft is,
// kept in the user waypoints, then the chosen airport.
TEST_F(MainWindowCommandsTest, EmergencyLandReplacesTheTripByTheDiversion)
{
    const std::string sampleRoot = std::string(qz::SourceDir()) + "/data/";
    SimulatedGps simulation(folder);
    CMovingMapCtrl& gps = simulation.ctrl;
    CDataFileAccess access{sampleRoot};
    CAirportList airports{sampleRoot, &access};
    std::filesystem::create_directories(folder / "Local");
    CUserWaypointList userPoints(folder.string() + "/");
    ShellGlobals().gps = &gps;
    ShellGlobals().dataRoot = folder.string() + "/";
    theAirportList = &airports;
    g_pUserWaypoints = &userPoints;
    CProgramPrefs prefs(folder);
    // The edition whose Preferences dialog has the emergency filter page;
    // the base editions' have none and grey "Filter...".
    g_nEdition = EDITION_MAPCRATE_PRO;
    MakeFrame();
    EXPECT_FALSE(frame->RouteUpdateCommandUI(CWaypointCommands::kEmergencyLandCommand).IsEnabled())
        << "no receiver, no position to divert from";
    ASSERT_TRUE(frame->RouteCommand(CGpsSession::kConnectCommand));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gps.HasValidFix(); }, 5000));
    EXPECT_TRUE(frame->RouteUpdateCommandUI(CWaypointCommands::kEmergencyLandCommand).IsEnabled());

    QString chosen;
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<CEmergencyLandDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* list = static_cast<QTreeWidget*>(dialog->GetDlgItem(CEmergencyLandDlg::kListId));
        ASSERT_GT(list->topLevelItemCount(), 0);

        // "Filter..." edits the emergency filter in the Preferences dialog;
        // its OK fills the list again.
        auto* filter = static_cast<QPushButton*>(dialog->GetDlgItem(CEmergencyLandDlg::kFilterId));
        ASSERT_TRUE(filter->isEnabled());
        int prefsPage = -1;
        AnswerNextModal([&](QWidget* prefsModal) {
            auto* prefsDlg = dynamic_cast<CPrefsDlg*>(prefsModal);
            ASSERT_NE(prefsDlg, nullptr);
            prefsPage = prefsDlg->GetCurrentPageId();
            QTest::mouseClick(static_cast<QPushButton*>(prefsDlg->GetDlgItem(IDOK)), Qt::LeftButton);
        });
        list->clear();
        QTest::mouseClick(filter, Qt::LeftButton);
        EXPECT_EQ(prefsPage, CPrefsDlg::kEmergencyFilterPage);
        ASSERT_GT(list->topLevelItemCount(), 0) << "filled again after OK";

        const QString row = list->currentItem()->text(0);
        chosen = row.mid(row.lastIndexOf('(') + 1).chopped(1);
        QTest::mouseClick(static_cast<QPushButton*>(dialog->GetDlgItem(IDOK)), Qt::LeftButton);
    });
    ASSERT_TRUE(frame->RouteCommand(CWaypointCommands::kEmergencyLandCommand));
    frame->RouteCommand(CGpsSession::kConnectCommand);
    frame.reset();
    g_nEdition = EDITION_AURIFAL;
    theAirportList = nullptr;
    g_pUserWaypoints = nullptr;

    const std::vector<std::string> idents = Idents();
    ASSERT_GE(idents.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(idents.end() - 2, idents.end()),
              (std::vector<std::string>{"EMERGENCY", chosen.toStdString()}))
        << "the trip ends at the chosen airport";
    EXPECT_NEAR(trip->GetWaypointAt(int(idents.size()) - 2)->GetPosition().GetLatitude(), 47.45, 0.05)
        << "from the simulated aircraft near KSEA";
    EXPECT_EQ(userPoints.GetSize(), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "Local" / "UserPts.DAT"));
    userPoints.DeleteAll();
}

TEST_F(MainWindowCommandsTest, ShowRouteWorksOnTheChartTabOnly)
{
    EXPECT_TRUE(frame->RouteUpdateCommandUI(32783).IsEnabled());
    frame->GetView()->GetTabBar()->setCurrentIndex(1);
    EXPECT_FALSE(frame->RouteUpdateCommandUI(32783).IsEnabled());
}

TEST_F(MainWindowCommandsTest, ShortcutsCarryOutTheirMenuCommands)
{
    MakeFrameDrawingMaps();
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    ASSERT_TRUE(WaitForChartMap());
    files->AnswerCancel();
    QTest::keyClick(frame.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(files->Asked().size(), 1u) << "Ctrl+O opens the file dialog";
    EXPECT_TRUE(files->Asked().front().open);

    // Ctrl+P previews the chart tab's map.
    bool previewed = false;
    QTimer::singleShot(0, [&] {
        if (auto* preview = dynamic_cast<CPrintDlg*>(QApplication::activeModalWidget())) {
            previewed = preview->GetViewer()->GetPageCount() == 1;
            preview->close();
        }
    });
    QTest::keyClick(frame.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(previewed);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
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

// A track file that cannot be written on a disk where the program's text
// log cannot be written either (a full disk) is told nowhere, but ends
// nothing: the fixes stay for the next try.
TEST_F(MainWindowCommandsTest, ATrackFileThatCannotBeWrittenWhereNoLogCanEndsNothing)
{
    std::ofstream(folder / "blocked") << "a file where a folder should be";
    CTrackList log;
    CGpsSession session(nullptr, &log, trip.get(), folder.string() + "/");
    log.StartRecording((folder / "blocked" / "track.trk").string());
    log.RecordFix(new CTrack);
    SetDebugLogPath((folder / "blocked" / "QzLog.txt").string());
    EXPECT_NO_THROW(session.OnCommand(CGpsSession::kCloseTrackCommand));
    SetDebugLogPath((folder / "QzLog.txt").string());
    EXPECT_EQ(log.GetSize(), 1);
}

// A track that cannot be written is told with its file and the reason: once,
// and again only after a write that went through.
TEST_F(MainWindowCommandsTest, ATrackFileThatCannotBeWrittenIsToldOnceUntilAWriteGoesThrough)
{
    const std::filesystem::path blocked = folder / "blocked";
    const std::string path = (blocked / "track.trk").string();
    CTrackList log;
    CGpsSession session(nullptr, &log, trip.get(), folder.string() + "/");
    const auto& box = static_cast<CFakeMessageBox&>(app->GetMessageBox());
    const size_t before = box.Shown().size();
    const struct {
        bool writable;
        size_t told;
    } tries[] = {{false, 1}, {false, 1}, {true, 1}, {false, 2}};
    for (const auto& attempt : tries) {
        std::filesystem::remove_all(blocked);
        if (attempt.writable)
            std::filesystem::create_directories(blocked);
        else
            std::ofstream(blocked) << "a file where a folder should be";
        log.StartRecording(path);
        log.RecordFix(new CTrack);
        session.OnCommand(CGpsSession::kCloseTrackCommand);
        ASSERT_EQ(box.Shown().size(), before + attempt.told);
        EXPECT_EQ(log.GetSize(), attempt.writable ? 0 : 1) << "the fixes stay for the next try";
    }
    EXPECT_EQ(box.Shown().back().text.rfind(std::string(CGpsSession::kTrackNotWritten) + path + "\n", 0), 0u)
        << box.Shown().back().text;
    EXPECT_EQ(box.Shown().back().type & MB_ICONMASK, MB_ICONWARNING);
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

// A receiver without a device that reports the position and altitude it is given.
class FixedReceiver : public CGPSReceiver {
public:
    explicit FixedReceiver(double latitude)
    {
        SetRunning(true);
        SetPosition(CChartPoint(latitude, -122.3));
        SetPositionValid(true);
    }

protected:
    void Run() override {}
};

// Reconnected, a receiver tells its position a moment before its altitude:
// the track keeps the altitude it was flying at, never a fix at 0 ft.
TEST_F(MainWindowCommandsTest, ATrackKeepsItsAltitudeWhileAReconnectedReceiverHasNone)
{
    SimulatedGps simulation(folder);
    CMovingMapCtrl& gps = simulation.ctrl;
    CTrackList log;
    std::filesystem::create_directories(folder / "Tracks");
    CGpsSession session(&gps, &log, trip.get(), folder.string() + "/");
    session.OnGpsStarted();
    auto tick = [&](const std::shared_ptr<CGPSReceiver>& receiver, double altitudeFt, bool altitudeValid) {
        receiver->SetPosition(CChartPoint(receiver->GetPosition().GetLatitude() + 0.01, -122.3));
        receiver->SetAltitude(CElevation(altitudeFt, CElevation::Feet));
        receiver->SetAltitudeValid(altitudeValid);
        session.OnTimer(CGpsSession::kPositionTimerId);
    };
    gps.CloseDevice();
    const auto before = std::make_shared<FixedReceiver>(47.5);
    gps.OpenReceiver(before);
    tick(before, 4500, true);
    gps.CloseDevice();
    const auto after = std::make_shared<FixedReceiver>(47.6);
    gps.OpenReceiver(after);
    tick(after, 0, false);
    tick(after, 4600, true);
    session.OnGpsStopped();

    ASSERT_EQ(log.GetSize(), 3);
    const double expectedFt[] = {4500, 4500, 4600};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(log.GetTrack(i)->GetAltitude().GetValue(CElevation::Feet), expectedFt[i]) << i;
}

// A track file shown again is replayed, never recorded into: not even when
// the GPS page's defaults are accepted while the replay runs, which turns
// the source setting to the route simulation under it.
TEST_F(MainWindowCommandsTest, AReplayedTrackFileStaysAsFlownWhenTheSourceSettingChanges)
{
    SimulatedGps simulation(folder);
    CMovingMapCtrl& gps = simulation.ctrl;
    const std::filesystem::path flown = folder / "Tracks" / "flown.trk";
    std::filesystem::create_directories(flown.parent_path());
    const std::string asFlown = "12 00 00 47.450000 -122.310000 340.00 120.00 00500\r\n"
                                "12 00 01 47.460000 -122.320000 340.00 120.00 00600\r\n"
                                "12 00 02 47.470000 -122.330000 340.00 120.00 00700\r\n";
    std::ofstream(flown, std::ios::binary) << asFlown;
    CTrackList log;
    log.Load(flown.string());
    ASSERT_EQ(log.GetSize(), 3);
    simulation.prefs.SetDataSource(CMovingMapCtrl::SimulateTrack);
    CGpsSession session(&gps, &log, trip.get(), folder.string() + "/");
    session.OnGpsStarted();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gps.HasValidFix(); }, 10000));

    simulation.prefs.SetDefaults();
    session.OnTimer(CGpsSession::kPositionTimerId);
    session.OnTimer(CGpsSession::kTrackFileTimerId);
    session.OnGpsStopped();
    EXPECT_EQ(log.GetSize(), 3);
    EXPECT_EQ(ReadWholeFile(flown.string()), asFlown);
}

// A receiver whose thread ends by itself (a simulation with nothing left to
// fly, an unplugged device) is announced as stopped at the next tick, as a
// disconnection is: the cockpit's banner and the maps hear the GPS is gone.
TEST_F(MainWindowCommandsTest, AReceiverThatEndsByItselfIsAnnouncedAsStopped)
{
    SimulatedGps simulation(folder);
    CMovingMapCtrl& gps = simulation.ctrl;
    CGpsSession session(&gps, nullptr, nullptr, folder.string() + "/");
    session.OnGpsStarted();   // no trip: nothing to fly, the thread ends
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gps.IsDeviceActive(); }, 5000));
    NotifyRecorder recorder;
    app->SetNotifyReceiver(&recorder);
    session.OnTimer(CGpsSession::kPositionTimerId);
    app->SetNotifyReceiver(frame->GetView());
    EXPECT_EQ(recorder.codes, (std::vector<int>{NOTIFY_GPS_STOPPED, NOTIFY_GPS_POSITION, NOTIFY_MOVING_MAP_MODE}));
    EXPECT_EQ(gps.GetMovingMode(), CMovingMapCtrl::ModeOff);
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

TEST_F(MainWindowCommandsTest, StartupStatusTicksTheFinishedDataSetsAndGoesWhenAllAre)
{
    frame->show();
    CStartupStatusDlg* status = frame->GetStartupStatusDlg();
    EXPECT_TRUE(status->isVisible());
    std::optional<int> finished = 0;
    status->SetFinishedCountSource([&finished] { return finished; });
    // The green ticks in each row of the window as drawn.
    auto ticksByRow = [status] {
        const QImage shot = status->grab().toImage();
        std::vector<int> rows;
        for (int row = 1; row <= CStartupStatusDlg::kRowCount; ++row) {
            const QImage band = shot.copy(0, row * CStartupStatusDlg::kRowHeight, CStartupStatusDlg::kRowHeight + 6,
                                          CStartupStatusDlg::kRowHeight);
            rows.push_back(CountOf(band, qRgb(0, 128, 0)) > 5 ? 1 : 0);
        }
        return rows;
    };
    const QImage shot = status->grab().toImage();
    EXPECT_GT(CountOf(shot, qRgb(212, 208, 200)), shot.width() * shot.height() / 2);
    EXPECT_EQ(ticksByRow(), std::vector<int>(17, 0));
    EXPECT_FALSE(status->IsHideTimerStarted());

    finished = 12;
    std::vector<int> twelve(17, 0);
    std::fill_n(twelve.begin(), 12, 1);
    EXPECT_EQ(ticksByRow(), twelve);
    EXPECT_EQ(status->GetFinishedCount(), 12);
    EXPECT_FALSE(status->IsHideTimerStarted());

    finished = 17;
    EXPECT_EQ(ticksByRow(), std::vector<int>(17, 1));
    EXPECT_TRUE(status->IsHideTimerStarted());
    status->OnTimer(CStartupStatusDlg::kHideTimerId);
    EXPECT_TRUE(status->isHidden());
    EXPECT_STREQ(CStartupStatusDlg::GetRowLabel(16), "Vidavu Verev Data");
}

TEST_F(MainWindowCommandsTest, StartupStatusWithoutALoaderGoesAtItsFirstPaint)
{
    frame->show();
    CStartupStatusDlg* status = frame->GetStartupStatusDlg();
    status->SetFinishedCountSource([] { return std::nullopt; });
    status->grab();
    EXPECT_TRUE(status->IsHideTimerStarted());
    EXPECT_EQ(status->GetFinishedCount(), 0);
}

} // namespace

namespace {

// Keeps the data of each notification as well.
struct DataRecorder : NotifyRecorder {
    int OnAppNotify(int code, void* payload) override
    {
        data.push_back(payload);
        return NotifyRecorder::OnAppNotify(code, payload);
    }
    std::vector<void*> data;
};

int ThreadCount()
{
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                          std::filesystem::directory_iterator()));
}

} // namespace

// File/Exit and the close box over a route changed since it was opened ask
// whether to save it; Cancel keeps the program running with the route.
TEST_F(MainWindowCommandsTest, ExitAsksBeforeDroppingAChangedRoute)
{
    ShowFrame();
    auto& box = static_cast<CFakeMessageBox&>(app->GetMessageBox());
    box.Answer(IDCANCEL);
    ASSERT_TRUE(frame->RouteCommand(ID_APP_EXIT));
    ASSERT_EQ(box.Shown().size(), 1u);
    EXPECT_EQ(box.Shown().back().text.rfind(CQzEngineDoc::kSaveChangesTo, 0), 0u) << box.Shown().back().text;
    EXPECT_TRUE(frame->isVisible()) << "Cancel keeps the program";
    EXPECT_EQ(trip->GetWaypointCount(), 3);

    box.Answer(IDNO);
    EXPECT_TRUE(frame->close());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(box.Shown().size(), 2u);
}

// File/Print Setup opens the page set-up over the run's printer, whose
// choice every print then starts from.
TEST_F(MainWindowCommandsTest, PrintSetupChoosesThePageOfTheRunsPrints)
{
    PickMenuEntry(QStringLiteral("File"), ID_FILE_PRINT_SETUP, [&](QWidget* modal) {
        auto* dialog = dynamic_cast<QPageSetupDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        EXPECT_EQ(dialog->printer(), &app->GetPrintSetup().GetPrinter());
        dialog->findChild<QRadioButton*>(QStringLiteral("landscape"))->click();
        dialog->accept();
    });
    QPrinter printer;
    ApplyPrintSetup(printer);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

// Route/Use Winds: the navigation log with the winds aloft or in still air,
// the entry checked while the winds are used.
TEST_F(MainWindowCommandsTest, UseWindsComputesTheRouteWithOrWithoutTheWinds)
{
    CMasterWindList winds;
    g_pWinds = &winds;
    app->Notify(NOTIFY_ROUTE_CHANGED, nullptr);
    EXPECT_EQ(trip->GetWinds(), &winds);
    EXPECT_EQ(frame->RouteUpdateCommandUI(CTripCommands::kUseWindsCommand).GetCheck(), 1);
    for (const bool used : {false, true}) {
        ASSERT_TRUE(frame->RouteCommand(CTripCommands::kUseWindsCommand));
        EXPECT_EQ(trip->GetWinds(), used ? &winds : nullptr) << used;
        const CCmdUI entry = frame->RouteUpdateCommandUI(CTripCommands::kUseWindsCommand);
        EXPECT_TRUE(entry.IsEnabled());
        EXPECT_EQ(entry.GetCheck(), used ? 1 : 0);
    }
    g_pWinds = nullptr;
    app->Notify(NOTIFY_ROUTE_CHANGED, nullptr);
}

TEST_F(MainWindowCommandsTest, DeleteAndLandAtEditTheSelectedPoints)
{
    trip->GetWaypointAt(0)->SetSelected(1);
    trip->GetWaypointAt(1)->SetSelected(1);
    ASSERT_TRUE(frame->RouteUpdateCommandUI(CTripCommands::kDeleteCommand).IsEnabled());
    ASSERT_TRUE(frame->RouteCommand(CTripCommands::kDeleteCommand));
    EXPECT_EQ(Idents(), std::vector<std::string>{"KPAE"}) << "both neighbours go";
    EXPECT_FALSE(frame->RouteUpdateCommandUI(CTripCommands::kDeleteCommand).IsEnabled());

    trip->InsertWaypoint(0, Point("KSEA", CWaypoint::kAirport, 47.45));
    trip->InsertWaypoint(1, Point("KBFI", CWaypoint::kAirport, 47.53));
    EXPECT_FALSE(frame->RouteUpdateCommandUI(CTripCommands::kLandAtCommand).IsEnabled());
    trip->GetWaypointAt(1)->SetSelected(1);
    EXPECT_EQ(*frame->RouteUpdateCommandUI(CTripCommands::kLandAtCommand).GetText(), "Land");
    frame->RouteCommand(CTripCommands::kLandAtCommand);
    EXPECT_TRUE(trip->IsLegEndPoint(1));
    EXPECT_EQ(*frame->RouteUpdateCommandUI(CTripCommands::kLandAtCommand).GetText(), "Don't Land");
    app->Notify(NOTIFY_ROUTE_LAND_AT, nullptr);
    EXPECT_FALSE(trip->IsLegEndPoint(1)) << "the route list's Land At does the same";

    // Delete is offered on the chart's panels only.
    frame->GetView()->GetTabBar()->setCurrentIndex(1);
    EXPECT_FALSE(frame->RouteUpdateCommandUI(CTripCommands::kDeleteCommand).IsEnabled());
}

TEST_F(MainWindowCommandsTest, ShowNexradShowsTheChosenDownloadAndTakesItOffAgain)
{
    std::filesystem::create_directories(folder / "WeatherCharts" / "20120910083000");
    std::ofstream(folder / "WeatherCharts" / "20120910083000" / "xnxreg05.png") << "png";
    ShellGlobals().weatherRoot = folder.string() + "/";
    MakeFrame();
    DataRecorder recorder;
    app->SetNotifyReceiver(&recorder);

    AnswerNextModal([](QWidget* modal) {
        auto* dialog = static_cast<CDialog*>(modal);
        auto* list = qobject_cast<QListWidget*>(dialog->GetDlgItem(CSelectNexradDlg::kFolderListId));
        ASSERT_EQ(list->count(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QTest::mouseClick(qobject_cast<QPushButton*>(dialog->GetDlgItem(IDOK)), Qt::LeftButton);
    });
    ASSERT_TRUE(frame->RouteCommand(CTripCommands::kShowNexradCommand));
    ASSERT_EQ(recorder.codes, std::vector<int>{NOTIFY_SHOW_NEXRAD});
    const auto* shown = static_cast<const CNexradData*>(recorder.data.back());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetSize(), 1);

    frame->RouteCommand(CTripCommands::kShowNexradCommand);
    EXPECT_EQ(recorder.codes.size(), 2u) << "no file choice the second time";
    EXPECT_EQ(recorder.data.back(), nullptr);
    app->SetNotifyReceiver(frame->GetView());
}

// A script file names its zoom as any number; a level the chart has not
// leaves the map's level as it was.
TEST_F(MainWindowCommandsTest, AViewScriptZoomNoTabOffersLeavesTheMapLevel)
{
    auto* chart = FindByType<CTabChartTopPane>(frame->GetView());
    ASSERT_NE(chart, nullptr);
    CMapWnd* map = chart->GetMapWnd();
    CViewScriptPlayer* player = frame->GetView()->GetScriptPlayer();
    for (const int zoom : {2, 99, -7, 8}) {
        auto* script = new CViewScriptList(folder.string() + "/");
        script->Add(new CViewScriptItem(1, PANEL_CHART, zoom, 0));
        player->GetControl().SetScript(script);
        frame->RouteCommand(CViewScriptPlayer::kStartStopCommand);
        ASSERT_TRUE(player->IsPlaying());
        frame->RouteCommand(CViewScriptPlayer::kStartStopCommand);
        delete player->GetControl().GetScript();
        player->GetControl().SetScript(nullptr);
        EXPECT_EQ(map->GetZoomLevel(), 3) << zoom;
    }
}

TEST_F(MainWindowCommandsTest, AViewScriptShowsItsPanelsUntilTheNextClick)
{
    CViewScriptPlayer* player = frame->GetView()->GetScriptPlayer();
    ASSERT_TRUE(frame->RouteCommand(CViewScriptPlayer::kStartStopCommand));
    EXPECT_FALSE(player->IsPlaying()) << "nothing loaded";

    auto* script = new CViewScriptList(folder.string() + "/");
    script->Add(new CViewScriptItem(2, PANEL_DUATS, 0, 0));
    script->Add(new CViewScriptItem(1, PANEL_CHART, 3, CViewScriptItem::FocusMovingMap));
    player->GetControl().SetScript(script);
    CTabBarWnd* tabs = frame->GetView()->GetTabBar();
    frame->RouteCommand(CViewScriptPlayer::kStartStopCommand);
    ASSERT_TRUE(player->IsPlaying());
    EXPECT_EQ(*frame->RouteUpdateCommandUI(CViewScriptPlayer::kStartStopCommand).GetText(), "View Scr&ipt Stop");
    EXPECT_EQ(tabs->currentIndex(), 1) << "the DUATS tab at once";
    player->Step();
    player->Step();
    EXPECT_EQ(tabs->currentIndex(), 0) << "then the chart";

    EXPECT_FALSE(frame->RouteUpdateCommandUI(CViewScriptPlayer::kConfigureCommand).IsEnabled())
        << "no script is written while it plays";
    frame->show();
    QTest::mouseClick(tabs, Qt::LeftButton);
    EXPECT_FALSE(player->IsPlaying()) << "a click stops it";

    // View Script Config... shows the loaded script; OK gives the view the
    // one the dialog ends with, none once it was closed.
    int rows = -1;
    PickMenuEntry("View", CViewScriptPlayer::kConfigureCommand, [&](QWidget* modal) {
        auto* dialog = dynamic_cast<CViewScriptDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        rows = static_cast<QTreeWidget*>(dialog->GetDlgItem(CViewScriptDlg::kListId))->topLevelItemCount();
        QTest::mouseClick(static_cast<QPushButton*>(dialog->GetDlgItem(CViewScriptDlg::kCloseId)), Qt::LeftButton);
        static_cast<QPushButton*>(dialog->GetDlgItem(IDOK))->click();
    });
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(player->GetControl().GetScript(), nullptr);
}

// The GPS from the menu: a pseudo-terminal receiver sends a short recorded
// flight; Connect starts the receiver, the trip follows the aircraft and the
// track log records each new fix once; Disconnect ends the receiver's thread.
TEST_F(MainWindowCommandsTest, ThePseudoTerminalGpsIsFlownFromTheMenu)
{
    CPtyDevice device;
    CRegistryProfile profile((folder / "gps.ini").string());
    CGPSPrefs prefs{nullptr};
    SComSettings port;
    port.portName = device.GetPath();
    prefs.SetComSettings(port);
    prefs.SetDataSource(CMovingMapCtrl::Nmea);
    CMovingMapCtrl gps(profile);
    gps.SetGPSPrefs(&prefs);
    CTrackList log;
    std::filesystem::create_directories(folder / "Tracks");
    ShellGlobals().gps = &gps;
    ShellGlobals().trackLog = &log;
    ShellGlobals().documentsFolder = folder.string() + "/";
    MakeFrame();
    const int threadsBefore = ThreadCount();

    ASSERT_TRUE(frame->RouteCommand(CGpsSession::kConnectCommand));
    ASSERT_TRUE(gps.IsDeviceActive());
    EXPECT_EQ(*frame->RouteUpdateCommandUI(CGpsSession::kConnectCommand).GetText(), "&Disconnect");
    // North along 122.3 W from 47 32.0 N, a fix every 1.2 s, each seen by
    // at least one tick of the one-second timer and some by two.
    for (const char* minutes : {"32.000", "33.000", "34.000"}) {
        device.Send(FramedSentence(std::string("GPRMC,170000,A,47") + minutes + ",N,12218.000,W,120.0,000.0,190626,,"));
        const double latitude = 47 + std::atof(minutes) / 60;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return std::abs(trip->GetCurrentPosition().GetLatitude() - latitude) < 1e-6; }, 5000))
            << "the trip follows the aircraft to " << minutes;
        QTest::qWait(1200);
    }
    EXPECT_EQ(log.GetSize(), 3) << "one track point per fix; a repeated fix is dropped";
    const std::string trackFile = log.GetFileName();

    ASSERT_TRUE(frame->RouteCommand(CGpsSession::kConnectCommand));
    EXPECT_FALSE(gps.IsDeviceActive());
    EXPECT_TRUE(std::filesystem::exists(trackFile)) << trackFile;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ThreadCount() <= threadsBefore; }, 5000)) << "the receiver's thread ends";
    frame.reset();
}

TEST_F(MainWindowCommandsTest, TheLaunchWindowComesFromTheViewMenuAndEscapeMeansTheRoutePlanner)
{
    CLaunchDlg* launch = frame->GetView()->GetLaunchDialog();
    ASSERT_NE(launch, nullptr);
    EXPECT_FALSE(launch->isVisible()) << "no preferences, no launch window at start";
    // The main window takes its place after the launch window was made.
    frame->setGeometry(40, 50, 900, 650);
    frame->show();
    ASSERT_TRUE(frame->RouteCommand(CQzEngineView::kLaunchCommand));
    ASSERT_TRUE(launch->isVisible());
    EXPECT_EQ(frame->RouteUpdateCommandUI(CQzEngineView::kLaunchCommand).GetCheck(), 1);
    EXPECT_LE((launch->frameGeometry().center() - frame->frameGeometry().center()).manhattanLength(), 2)
        << "centred over the main window";
    for (int built : {CLaunchDlg::kRoutePlannerId, CLaunchDlg::kRouteWizardId, CLaunchDlg::kPlainLanguageId,
                      CLaunchDlg::kInflightId})
        EXPECT_TRUE(launch->GetDlgItem(built)->isEnabled()) << built;

    QTest::keyClick(launch, Qt::Key_Escape);
    EXPECT_FALSE(launch->isVisible()) << "the main view hides it for the route planner";
    EXPECT_EQ(frame->RouteUpdateCommandUI(CQzEngineView::kLaunchCommand).GetCheck(), 0);
}

// The launch window's Route Wizard and Plain Language buttons hide it and
// open their windows over the trip.
TEST_F(MainWindowCommandsTest, TheLaunchWindowOpensTheRouteWizardAndThePlainLanguageRouter)
{
    CLaunchDlg* launch = frame->GetView()->GetLaunchDialog();
    ASSERT_NE(launch, nullptr);
    frame->show();
    const struct {
        int button;
        const char* windowTitle;
    } cases[] = {{CLaunchDlg::kRouteWizardId, "Route Wizard"}, {CLaunchDlg::kPlainLanguageId, "Plain Language Routing"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(frame->RouteCommand(CQzEngineView::kLaunchCommand));
        ASSERT_TRUE(launch->isVisible());
        QString opened;
        AnswerNextModal([&opened](QWidget* modal) {
            opened = modal->windowTitle();
            static_cast<QDialog*>(modal)->reject();
        });
        QTest::mouseClick(static_cast<QPushButton*>(launch->GetDlgItem(c.button)), Qt::LeftButton);
        EXPECT_FALSE(launch->isVisible()) << c.windowTitle;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 5000)) << c.windowTitle;
        EXPECT_EQ(opened.toStdString(), c.windowTitle);
    }
}

// The Weather menu's status window, opened by its menu entry as a pilot
// would, on screen over the main window.
TEST_F(MainWindowCommandsTest, WeatherStatusOpensFromTheWeatherMenu)
{
    frame->show();
    QAction* entry = nullptr;
    for (QAction* action : OpenedMenuEntries()) {
        if (action->data().toUInt() == CWeatherCommands::kWeatherStatusCommand)
            entry = action;
    }
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    QImage shot;
    QString firstRow;
    AnswerNextModal([&](QWidget* modal) {
        QTest::qWait(100);
        shot = modal->grab().toImage();
        if (auto* grid = modal->findChild<QTableWidget*>(QStringLiteral("2001")))
            firstRow = grid->item(0, 0)->text();
        static_cast<QDialog*>(modal)->accept();
    });
    entry->trigger();
    EXPECT_EQ(firstRow, QStringLiteral("Radar"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(DistinctColours(shot), 3u) << "the window drew its table and button";
}

// "Start InFlight" replaces the main window with the in-flight window on its
// first page, the route list and the moving map side by side with the soft
// keys down the right edge, the third page's lower tile the route profile;
// Escape brings the main window back.
TEST_F(MainWindowCommandsTest, InFlightOpensFromTheMenuAndEscapeLeavesIt)
{
    frame->show();
    QAction* entry = nullptr;
    for (QAction* action : OpenedMenuEntries()) {
        if (action->data().toUInt() == CInflightCommands::kStartCommand)
            entry = action;
    }
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    const auto& boxes = static_cast<CFakeMessageBox&>(app->GetMessageBox());
    const std::size_t told = boxes.Shown().size();
    entry->trigger();
    CInFlightWnd* window = frame->GetView()->GetInflight()->GetWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_FALSE(frame->isVisible());
    // Weather is connected on entering when its receiver is there; none is
    // here, and entering says nothing of it.
    EXPECT_EQ(boxes.Shown().size(), told) << boxes.Shown().back().text;
    window->resize(1024, 768);
    QTest::qWait(50);

    const QImage shot = window->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(2, 300)), QColor(255, 0, 0)) << "the active tile's frame";
    std::set<QRgb> keyColours;
    for (int y = 0; y < shot.height(); y += 4)
        keyColours.insert(shot.pixel(shot.width() - 40, y));
    EXPECT_GT(keyColours.size(), 3u) << "the soft keys are drawn";

    // The third page's lower tile draws the trip's route profile.
    window->OnCommand(CInFlightWnd::kFirstPageCommand + 2);
    const auto* lowerTile = dynamic_cast<QWidget*>(window->GetPages().GetPage(2)->GetBottomPanel()->GetWindow());
    ASSERT_NE(lowerTile, nullptr);
    CPageProfileWnd* profile = nullptr;
    for (QWidget* child : lowerTile->findChildren<QWidget*>())
        profile = profile ? profile : dynamic_cast<CPageProfileWnd*>(child);
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(profile->GetProfile()));
    EXPECT_EQ(profile->GetProfile()->size(), profile->size());
    const QImage profileShot = profile->grab().toImage();
    profileShot.save(QString::fromStdString((folder / "inflight-profile.png").string()));
    EXPECT_GT(DistinctColours(profileShot), 3u) << "the profile is drawn";

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->GetView()->GetInflight()->GetWindow() == nullptr; }, 2000));
    EXPECT_TRUE(frame->isVisible());

    // The launch window's Inflight button opens it too, and the launch window goes.
    CLaunchDlg* launch = frame->GetView()->GetLaunchDialog();
    ASSERT_TRUE(frame->RouteCommand(CQzEngineView::kLaunchCommand));
    ASSERT_TRUE(launch->isVisible());
    qobject_cast<QAbstractButton*>(launch->GetDlgItem(CLaunchDlg::kInflightId))->click();
    EXPECT_FALSE(launch->isVisible());
    ASSERT_NE(frame->GetView()->GetInflight()->GetWindow(), nullptr);
    QTest::keyClick(frame->GetView()->GetInflight()->GetWindow(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->GetView()->GetInflight()->GetWindow() == nullptr; }, 2000));
}

namespace {

// The WebInfo tab opened as the pilot does, once its page (the note that no
// server address is set) has loaded and been drawn; null when it does not show.
QWebEngineView* OpenLoadedWebInfoPage(CMainFrame& frame)
{
    CSplitWnd* panel = OpenPageTab(frame, "WebInfo");
    auto* pane = panel ? dynamic_cast<CTabBrowserRightPane*>(panel->GetSecondPane()) : nullptr;
    if (!pane)
        return nullptr;
    QWebEngineView* browser = pane->GetBrowser();
    const bool loaded = WaitForPageText(*browser, QStringLiteral("no server address is set"), 30000);
    QTest::qWait(200);
    return loaded ? browser : nullptr;
}

// How long a page put away may take to be drawn again as it was: the web
// engine makes its scene anew in its own processes, which a machine busy with
// other tests holds up for seconds, as it does the page's first load.
constexpr int kPageRedrawnMs = 30000;

} // namespace

// While the cockpit flies, the hidden main window holds no native window (nor
// the buffers it is drawn in); leaving brings it back in its place and state,
// its web tab's page drawn as before and its tool windows still its own: a
// window of its own size and a maximised one.
TEST_F(MainWindowCommandsTest, TheMainWindowHiddenForTheCockpitHoldsNoNativeWindowAndComesBackAsItWas)
{
    for (const Qt::WindowState state : {Qt::WindowNoState, Qt::WindowMaximized}) {
        SCOPED_TRACE(state);
        frame->setWindowState(state);
        ShowFrame();
        QWebEngineView* browser = OpenLoadedWebInfoPage(*frame);
        ASSERT_NE(browser, nullptr);
        const QImage page = browser->grab().toImage();
        const QRect place = frame->geometry();
        const QRect normalPlace = frame->normalGeometry();

        ASSERT_TRUE(frame->RouteCommand(CInflightCommands::kStartCommand));
        CInFlightWnd* window = frame->GetView()->GetInflight()->GetWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_EQ(frame->windowHandle(), nullptr) << "the hidden window's native window is given back";

        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame->GetView()->GetInflight()->GetWindow() == nullptr; }, 2000));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        EXPECT_EQ(frame->geometry(), place);
        EXPECT_EQ(frame->windowState(), state);
        EXPECT_EQ(frame->windowHandle()->windowStates(), state) << "the window system is told the state too";
        EXPECT_TRUE(QWaitForPaced([&] { return browser->grab().toImage() == page; }, kPageRedrawnMs))
            << "the page as it was";
        for (QWidget* child : frame->findChildren<QWidget*>()) {
            if (child->isWindow() && child->windowHandle()) {
                EXPECT_EQ(child->windowHandle()->transientParent(), frame->windowHandle())
                    << child->metaObject()->className();
            }
        }
        frame->showNormal();
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame->geometry() == normalPlace; }, 2000))
            << "restored to its own size, not the maximised one";
    }
}

namespace {

// The resident memory when the watched window is shown.
class CResidentAtShow : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            kb = ResidentKb();
        return QObject::eventFilter(object, event);
    }
    long kb = -1;
};

} // namespace

// What the cockpit's pages held is free once they go; leaving gives it back
// before the main window comes back and its map is made again, rather than
// after that map's first build, with all of it still held beneath it.
TEST_F(MainWindowCommandsTest, LeavingInFlightGivesBackTheCockpitsMemoryBeforeTheMainWindowShows)
{
#ifdef QZ_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    ShowFrame();
    ASSERT_TRUE(frame->RouteCommand(CInflightCommands::kStartCommand));
    CInFlightWnd* window = frame->GetView()->GetInflight()->GetWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // Written blocks stand for the pages' pictures and textures: freed as
    // the window goes, below a block still in use, where the heap keeps them
    // until told.
    CWrittenBlocks pagesMemory;
    void* const inUse = std::malloc(CWrittenBlocks::kBytes);
    long freedKb = -1;
    QObject::connect(window, &QObject::destroyed, [&] {
        pagesMemory.Free();
        freedKb = ResidentKb();
    });
    CResidentAtShow atShow;
    frame->installEventFilter(&atShow);

    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->GetView()->GetInflight()->GetWindow() == nullptr; }, 2000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    frame->removeEventFilter(&atShow);
    std::free(inUse);
    ASSERT_GT(freedKb, 0);
    ASSERT_GT(atShow.kb, 0);
    EXPECT_LT(atShow.kb, freedKb - CWrittenBlocks::kTotalKb * 3 / 4)
        << "resident when the window went " << freedKb << " KB, when the main window showed " << atShow.kb << " KB";
}

// A web page is drawn in software and the maps in contexts of their own:
// showing one leaves Qt's shared GL context without a driver context, which
// the web engine would otherwise have made for the whole run.
TEST_F(MainWindowCommandsTest, AWebPageShownHoldsNoSharedGLContextOfQts)
{
    ShowFrame();
    QWebEngineView* browser = OpenLoadedWebInfoPage(*frame);
    ASSERT_NE(browser, nullptr);
    const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    EXPECT_TRUE(shared == nullptr || !shared->isValid());
}

// A web tab hidden behind another lets its page's scene and picture go:
// shown again, it shows the page as it was.
TEST_F(MainWindowCommandsTest, AWebTabHiddenBehindAnotherLetsItsSceneGoAndShowsItsPageAgain)
{
    ShowFrame();
    QWebEngineView* browser = OpenLoadedWebInfoPage(*frame);
    ASSERT_NE(browser, nullptr);
    const QImage page = browser->grab().toImage();
    const auto scenes = browser->findChildren<QQuickWidget*>();
    ASSERT_FALSE(scenes.isEmpty());
    for (QQuickWidget* scene : scenes)
        EXPECT_FALSE(scene->quickWindow()->isPersistentSceneGraph());

    ASSERT_NE(OpenPageTab(*frame, "Chart"), nullptr);
    for (QQuickWidget* scene : scenes)
        EXPECT_FALSE(QuickWidgetHoldsAPicture(*scene)) << "nor its picture";
    ASSERT_NE(OpenPageTab(*frame, "WebInfo"), nullptr);
    EXPECT_TRUE(QWaitForPaced([&] { return browser->grab().toImage() == page; }, kPageRedrawnMs)) << "the page as it was";
}

// The cockpit window's close box leaves in-flight mode as Escape does, after
// the same question: the main window comes back, and the program does not
// end with its last shown window.
TEST_F(MainWindowCommandsTest, ClosingTheCockpitWindowLeavesInFlightMode)
{
    frame->show();
    ASSERT_TRUE(frame->RouteCommand(CInflightCommands::kStartCommand));
    CInFlightWnd* window = frame->GetView()->GetInflight()->GetWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_FALSE(frame->isVisible());
    bool quit = false;
    const QMetaObject::Connection watch =
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quit = true; });
    QApplication::setQuitOnLastWindowClosed(true);
    auto& box = static_cast<CFakeMessageBox&>(app->GetMessageBox());
    box.Answer(IDNO);
    EXPECT_FALSE(window->close());
    QTest::qWait(100);
    EXPECT_EQ(frame->GetView()->GetInflight()->GetWindow(), window) << "No stays in flight";
    ASSERT_FALSE(box.Shown().empty());
    EXPECT_EQ(box.Shown().back().text, "Are you sure you want to exit InFlight?");
    box.Answer(IDYES);
    EXPECT_FALSE(window->close()) << "the close box is the pilot's way back, not an end";
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->GetView()->GetInflight()->GetWindow() == nullptr; }, 2000));
    EXPECT_TRUE(frame->isVisible());
    QObject::disconnect(watch);
    EXPECT_FALSE(quit);
}

// "View" in the expired-data question while the cockpit flies: the pilot
// asked to see the updater, so the cockpit makes way for the main window on it.
TEST_F(MainWindowCommandsTest, ViewingExpiredDataInFlightShowsTheUpdaterTab)
{
    frame->show();
    ASSERT_TRUE(frame->RouteCommand(CInflightCommands::kStartCommand));
    ASSERT_NE(frame->GetView()->GetInflight()->GetWindow(), nullptr);
    EXPECT_FALSE(frame->isVisible());

    app->Notify(NOTIFY_SHOW_EXPIRED_DATA, nullptr);
    EXPECT_EQ(frame->GetView()->GetInflight()->GetWindow(), nullptr);
    EXPECT_TRUE(frame->isVisible());
    const CQzEngineView* view = frame->GetView();
    EXPECT_EQ(view->GetTabList()->GetPanelIdAt(view->GetTabBar()->currentIndex()), PANEL_UPDATER);
}

// "View" in the expired-data question at start: the launch window of the
// start gives way to the updater instead of standing over it.
TEST_F(MainWindowCommandsTest, ViewingExpiredDataAtStartPutsAwayTheLaunchWindow)
{
    frame->show();
    CLaunchDlg* launch = frame->GetView()->GetLaunchDialog();
    ASSERT_NE(launch, nullptr);
    launch->show();   // as the start shows it
    app->Notify(NOTIFY_SHOW_EXPIRED_DATA, nullptr);
    EXPECT_FALSE(launch->isVisible());
    const CQzEngineView* view = frame->GetView();
    EXPECT_EQ(view->GetTabList()->GetPanelIdAt(view->GetTabBar()->currentIndex()), PANEL_UPDATER);
}

// The expired-data question can come while a dialog of the cockpit is open
// (the desired-altitude pad over a cockpit opened at start): "View" closes
// that dialog and the cockpit goes once it has returned, where the cockpit
// was deleted with the dialog still running on the stack.
TEST_F(MainWindowCommandsTest, ViewingExpiredDataOverACockpitDialogClosesItFirst)
{
    frame->show();
    ASSERT_TRUE(frame->RouteCommand(CInflightCommands::kStartCommand));
    CInFlightWnd* window = frame->GetView()->GetInflight()->GetWindow();
    ASSERT_NE(window, nullptr);
    {
        CInflightSetAlt pad(nullptr, window);
        AnswerNextModal([&](QWidget*) { app->Notify(NOTIFY_SHOW_EXPIRED_DATA, nullptr); });
        pad.DoModal();
        EXPECT_EQ(frame->GetView()->GetInflight()->GetWindow(), window) << "not while the pad's loop runs";
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->GetView()->GetInflight()->GetWindow() == nullptr; }, 2000));
    EXPECT_TRUE(frame->isVisible());
    const CQzEngineView* view = frame->GetView();
    EXPECT_EQ(view->GetTabList()->GetPanelIdAt(view->GetTabBar()->currentIndex()), PANEL_UPDATER);
}

// The pages a pilot set up in flight are written on leaving; when they
// cannot be (here a folder stands where the file goes), the pilot is told.
TEST_F(MainWindowCommandsTest, ALayoutThatCannotBeSavedOnLeavingInFlightIsTold)
{
    CProgramPrefs programPrefs(folder);
    MakeFrame();
    frame->show();
    ASSERT_TRUE(frame->RouteCommand(CInflightCommands::kStartCommand));
    CInFlightWnd* window = frame->GetView()->GetInflight()->GetWindow();
    ASSERT_NE(window, nullptr);
    const std::filesystem::path layout = window->GetPages().GetFilePath();
    std::filesystem::create_directories(layout);
    std::filesystem::create_directories(layout / "kept");

    window->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->GetView()->GetInflight()->GetWindow() == nullptr; }, 2000));
    const auto& box = static_cast<CFakeMessageBox&>(app->GetMessageBox());
    ASSERT_FALSE(box.Shown().empty());
    EXPECT_NE(box.Shown().back().text.find("The in-flight page layout could not be saved to " + layout.string()),
              std::string::npos)
        << box.Shown().back().text;
    EXPECT_TRUE(frame->isVisible());
    frame.reset();
}

// In flight, Info shows a route point's full-screen information over the
// cockpit; the NRST key and the main menu's status windows open too.
TEST_F(MainWindowCommandsTest, InFlightInfoShowsARoutePointOverTheCockpit)
{
    CInFlightWnd* window = nullptr;
    CInflightFullInfoDlg* info = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenFirstPointInfo(window, info));
    ASSERT_NE(info->GetWaypoint(), nullptr);
    EXPECT_EQ(info->GetWaypoint()->GetIdent(), "KSEA");
    QTest::qWait(50);
    const QImage shot = window->grab().toImage();
    shot.save(QString::fromStdString((folder / "inflight-info.png").string()));
    const QPoint page = info->mapTo(window, QPoint(info->width() / 2, info->height() / 2));
    EXPECT_EQ(QColor(shot.pixel(page)), QColor(Qt::white)) << "the General page";
    EXPECT_GT(DistinctColours(shot), 3u) << "tabs, title and Close key are drawn";

    // The METARs tab shows the reports list around the airport.
    info->OnTab(5105);
    ASSERT_EQ(info->GetCurrentPage(), 3);
    QTest::qWait(50);
    const QImage metars = window->grab().toImage();
    metars.save(QString::fromStdString((folder / "inflight-metars.png").string()));
    EXPECT_EQ(QColor(metars.pixel(page)), QColor(Qt::black)) << "the reports list over the page";
    const QPoint firstRow = info->GetMetarPage()->mapTo(window, QPoint(0, 0));
    int lit = 0;
    for (int x = firstRow.x(); x < firstRow.x() + 300; ++x) {
        for (int y = firstRow.y(); y < firstRow.y() + 45; ++y)
            lit += qGray(metars.pixel(x, y)) > 200;
    }
    EXPECT_GT(lit, 100) << "the \"Airport Reports\" row is written";
    window->CloseInfo();
    EXPECT_EQ(window->GetInfoWnd(), nullptr);

    CButtonEx* menu = window->GetMainMenu()->GetButtons();
    for (int id : {CInflightMainMenuDlg::kGpsStatus, CInflightMainMenuDlg::kTrafficStatus,
                   CInflightMainMenuDlg::kWeatherStatus, CInflightMainMenuDlg::kSelectSid,
                   CInflightMainMenuDlg::kSelectStar})
        EXPECT_TRUE(menu->IsButtonEnabled(id)) << id;
    window->GetMainMenu()->OnCommand(CInflightMainMenuDlg::kTrafficStatus);
    ASSERT_NE(window->GetInfoWnd(), nullptr);
    EXPECT_EQ(window->GetInfoWnd()->GetTileType(), 33);
    window->CloseInfo();

    window->GetSoftKeys()->OnKey(CInFlightButtonWnd::kNearest);
    ASSERT_NE(window->GetNearestWnd(), nullptr);
    EXPECT_TRUE(window->GetNearestWnd()->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->GetView()->GetInflight()->GetWindow() == nullptr; }, 2000));
}

// An airport's directory entry, asked for from the map's or the route list's
// menu, brings the tab that holds the directory forward on that airport.
TEST_F(MainWindowCommandsTest, AskingForAnAirportsDirectoryEntryShowsItInItsTab)
{
    const std::shared_ptr<void> directory = UseSampleDirectory();
    CQzEngineView* view = frame->GetView();
    const auto shownPanel = [view] { return view->GetTabList()->GetPanelIdAt(view->GetTabBar()->currentIndex()); };
    ASSERT_NE(shownPanel(), PANEL_APT_INFO);
    std::string ident = "KPAE";
    app->Notify(NOTIFY_DIRECTORY_SHOW_AIRPORT, &ident);
    EXPECT_EQ(shownPanel(), PANEL_APT_INFO);
    CBaseZuriraZaruvWnd* guide = nullptr;
    for (QWidget* child : frame->findChildren<QWidget*>())
        guide = guide ? guide : dynamic_cast<CBaseZuriraZaruvWnd*>(child);
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisibleTo(frame.get())) << "not the A/FD viewer";
    ASSERT_EQ(guide->GetPageState(), CBaseZuriraZaruvWnd::AirportPage);
    EXPECT_EQ(guide->GetAirportPage()->GetAirport()->GetIdent(), "PAE");
}

// The Vidavu Verev tab of a route airport's Info shows the directory's page of
// that airport over the cockpit, drawn by the web engine.
TEST_F(MainWindowCommandsTest, InFlightInfoShowsTheDirectoryPageOfARouteAirport)
{
    const std::shared_ptr<void> directory = UseSampleDirectory();
    CInFlightWnd* window = nullptr;
    CInflightFullInfoDlg* info = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenFirstPointInfo(window, info));

    info->OnTab(5109);
    CBaseZuriraZaruvWnd* guide = info->GetFlightGuidePage();
    ASSERT_TRUE(guide->isVisible());
    ASSERT_EQ(guide->GetPageState(), CBaseZuriraZaruvWnd::AirportPage);
    EXPECT_EQ(guide->GetAirportPage()->GetAirport()->GetIdent(), "SEA");
    const QRect page(guide->mapTo(window, QPoint(0, 0)), guide->size());
    // The engine paints on its own time: look twice a second.
    const QRgb menuBar = qRgb(0, 0, 255);
    QImage shot;
    for (int look = 0; look < 60 && CountOf(shot.copy(page), menuBar) <= 5000; ++look) {
        QTest::qWait(500);
        shot = window->grab().toImage();
    }
    shot.save(QString::fromStdString((folder / "inflight-vidavu-verev.png").string()));
    EXPECT_GT(CountOf(shot.copy(page), menuBar), 5000) << "the airport page's menu bar";
    EXPECT_GT(DistinctColours(shot.copy(page)), 10u) << "the airport's facts are written";
    window->CloseInfo();
}

// Entering in-flight mode connects the GPS as the in-flight settings ask, and
// the main menu's Configure Page opens the page configuration over the
// cockpit; the chosen tile takes the page.
// The first page a route list and a map, the second the plate view over the
// page list, the third the 3-D view's status strip; the system pages as the
// defaults have them.
void WriteCockpitLayout(const std::string& path)
{
    const auto page = [](const char* system, const char* top, const char* bottom = nullptr) {
        std::string xml = std::string("<Page><System>") + system + "</System><Status>" +
                          (bottom ? "Split" : "Single") + "</Status><Top><Type>" + top + "</Type></Top>";
        if (bottom)
            xml += std::string("<Bottom><Type>") + bottom + "</Type></Bottom>";
        return xml + "</Page>";
    };
    std::string xml = "<?xml version=\"1.0\"?><InFlight>" + page("0", "RouteList", "Vector") +
                      page("0", "PlatesView", "List") + page("0", "LandHITSStat");
    for (int i = 3; i < 7; ++i)
        xml += page("0", "Vector");
    xml += page("1", "SelectChart") + page("1", "SelectPlate") + page("1", "RouteList") + "</InFlight>";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << xml;
}

template <class Page>
Page* ShownPage(const CTilePanel* panel)
{
    auto* tile = dynamic_cast<QWidget*>(panel->GetWindow());
    return tile ? tile->findChild<Page*>() : nullptr;
}

TEST_F(MainWindowCommandsTest, InFlightConnectsTheGpsAndConfiguresAPage)
{
    CProgramPrefs programPrefs(folder);
    WriteCockpitLayout(CTileList::FilePath(g_pAppPaths->GetSettingsPath()));
    theAllPrefs->GetInflightPrefs()->SetStartXM(0);
    SimulatedGps simulation(folder);
    ShellGlobals().gps = &simulation.ctrl;
    MakeFrame();
    frame->show();
    ASSERT_TRUE(frame->RouteCommand(CInflightCommands::kStartCommand));
    CInFlightWnd* window = frame->GetView()->GetInflight()->GetWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(simulation.ctrl.IsDeviceActive()) << "the GPS connects on entry";
    window->resize(1024, 768);

    window->ToggleMainMenu();
    QImage shot;
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<CInFlightMenuDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        QTest::qWait(50);
        shot = dialog->grab().toImage();
        dialog->OnGridClick(2, 1);   // the second choice, the vector map, on top
        QTest::mouseClick(dialog->findChild<CButtonEx*>(QString::number(IDOK)), Qt::LeftButton, {}, QPoint(10, 10));
    });
    window->GetMainMenu()->OnCommand(CInflightMainMenuDlg::kConfigurePage);
    shot.save(QString::fromStdString((folder / "configure-page.png").string()));
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(DistinctColours(shot), 3u) << "the dialog drew its grid and buttons";
    EXPECT_EQ(window->GetPages().GetPage(0)->GetTopType(), 1);

    // The layout's second page: the plate view over the page list, the
    // second page's button checked.
    window->OnCommand(CInFlightWnd::kFirstPageCommand + 1);
    const CTilePage* second = window->GetPages().GetPage(1);
    auto* plates = ShownPage<CPagePlatesViewWnd>(second->GetTopPanel());
    auto* list = ShownPage<CPageListWnd>(second->GetBottomPanel());
    ASSERT_TRUE(plates && list);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    EXPECT_EQ(plates->GetPlate()->objectName(), "Approach");
    EXPECT_EQ(plates->GetPlate()->geometry(), plates->rect());
    EXPECT_EQ(list->GetMenu()->objectName(), "PageListWnd");
    EXPECT_EQ(list->GetMenu()->geometry(), list->rect());
    EXPECT_TRUE(list->GetMenu()->GetButtons()->IsButtonHighlighted(CPageStatusWnd::kFirstPage + 1));
    QTest::qWait(50);
    const QImage pageShot = window->grab().toImage();
    pageShot.save(QString::fromStdString((folder / "inflight-plate-and-pages.png").string()));
    const QRect menuArea(list->mapTo(window, QPoint()), list->size());
    EXPECT_GT(DistinctColours(pageShot.copy(menuArea)), 3u) << "the page buttons are drawn";

    // The third page: the 3-D view's status strip.
    window->OnCommand(CInFlightWnd::kFirstPageCommand + 2);
    auto* strip = ShownPage<CPageHITSStatusWnd>(window->GetPages().GetPage(2)->GetTopPanel());
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strip));
    EXPECT_EQ(strip->GetStrip()->geometry(), strip->rect());
    QTest::qWait(50);
    const QImage stripShot = window->grab().toImage();
    stripShot.save(QString::fromStdString((folder / "inflight-hits-status.png").string()));
    EXPECT_GT(DistinctColours(stripShot.copy(QRect(strip->mapTo(window, QPoint()), strip->size()))), 3u)
        << "the strip's buttons are drawn";

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->GetView()->GetInflight()->GetWindow() == nullptr; }, 2000));
    frame->RouteCommand(CGpsSession::kConnectCommand);
    frame.reset();
    ShellGlobals().gps = nullptr;
}

// The cockpit's IP key opens the plate page while the GPS runs: the map
// centres once on the aircraft and shows its first build, the plate airports
// around the trip drawn on the map and listed beside it.
TEST_F(MainWindowCommandsTest, ThePlateKeyShowsThePlateAirportsAroundTheAircraft)
{
    CProgramPrefs programPrefs(folder);
    theAllPrefs->GetInflightPrefs()->SetStartXM(0);
    SimulatedGps simulation(folder);
    ShellGlobals().gps = &simulation.ctrl;
    g_pMovingMap = &simulation.ctrl;
    const std::string sampleRoot = std::string(qz::SourceDir()) + "/data/";
    CDataFileAccess access{sampleRoot};
    CAirportList airports{sampleRoot, &access};
    theAirportList = &airports;
    CPlates plates;
    plates.LoadBooks(sampleRoot + "US/", true);
    thePlates = &plates;
    MakeFrame();
    SetMapWindowGlobals(frame->GetSharedGLContext());
    frame->show();
    ASSERT_TRUE(frame->RouteCommand(CInflightCommands::kStartCommand));
    CInFlightWnd* window = frame->GetView()->GetInflight()->GetWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->resize(1024, 768);
    window->GetSoftKeys()->OnKey(CInFlightButtonWnd::kPlates);

    // The page has no meta-object of its own: findChild would take any widget.
    CMainPlateWnd* page = nullptr;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (auto* found = dynamic_cast<CMainPlateWnd*>(child); found && found->isVisible())
            page = found;
    ASSERT_NE(page, nullptr);
    CInflightPlateMapSlctWnd* find = page->GetFind();
    ASSERT_TRUE(QTest::qWaitFor([&] { return find->GetList()->GetItemCount() > 0; }, 10000))
        << "the first build is shown and lists its airports";
    CMapPlateWnd* map = find->GetMap();
    const QImage shot = window->grab().toImage();
    shot.save(QString::fromStdString((folder / "plate-page.png").string()));
    const QRect area(map->mapTo(window, QPoint(0, 0)), map->size());
    int drawn = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            drawn += shot.pixel(x, y) != qRgb(0, 0, 0);
    EXPECT_GT(drawn, 200) << "markers, labels and the trip over the background";

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->GetView()->GetInflight()->GetWindow() == nullptr; }, 2000));
    frame->RouteCommand(CGpsSession::kConnectCommand);
    frame.reset();
    ClearMapWindowGlobals();
    thePlates = nullptr;
    theAirportList = nullptr;
    g_pMovingMap = nullptr;
    ShellGlobals().gps = nullptr;
}

// The map's "TFR" entry sends the TFR's index in the list; the main window
// opens the TFR list with that TFR selected.
TEST_F(MainWindowCommandsTest, ATfrPickedOnTheMapOpensTheTfrListOnIt)
{
    auto* parser = new CXercesXMLParser;
    parser->SetDoc("<?xml version=\"1.0\"?>\r\n<TFRSET><TFRCOUNT>2</TFRCOUNT>"
                   "<TFR1><ID>6/1001</ID><TYPE>HAZARDS</TYPE><COMMENT>Fire</COMMENT></TFR1>"
                   "<TFR2><ID>6/1002</ID><TYPE>VIP</TYPE><COMMENT>Visit</COMMENT></TFR2></TFRSET>");
    CTFRList tfrs;
    tfrs.ReadXml(parser);
    int selectedRow = -1;
    QString details;
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = static_cast<CDialog*>(modal);
        selectedRow = qobject_cast<QListWidget*>(dialog->GetDlgItem(CTFRDlg::kListId))->currentRow();
        details = qobject_cast<QPlainTextEdit*>(dialog->GetDlgItem(CTFRDlg::kDetailsId))->toPlainText();
        static_cast<QDialog*>(modal)->reject();
    });
    int index = 1;
    {
        const SCurrentTFRList current(tfrs);
        frame->GetView()->OnAppNotify(NOTIFY_MAP_SHOW_TFR, &index);
    }
    tfrs.DeleteAll();
    EXPECT_EQ(selectedRow, 1);
    EXPECT_EQ(details, QStringLiteral("Type: VIP\n\nVisit"));
}

// A receiver that cannot start still exists until the pilot removes it; one
// that goes silent is stopped and reported.
TEST_F(MainWindowCommandsTest, TrafficReceiverStartsStopsAndIsDroppedWhenSilent)
{
    CTrafficPrefs prefs;
    prefs.SetReadFromDataFile(1);
    prefs.SetDataFile((folder / "missing.trf").string());
    CTrafficSession session(&prefs, nullptr);
    DataRecorder recorder;
    app->SetNotifyReceiver(&recorder);
    auto text = [&] {
        CCmdUI cmdUI(CTrafficSession::kConnectCommand);
        session.OnUpdateCommandUI(cmdUI);
        return *cmdUI.GetText();
    };

    session.OnStart();
    ASSERT_NE(session.GetReceiver(), nullptr);
    EXPECT_EQ(g_pTrafficReceiver, session.GetReceiver());
    EXPECT_EQ(recorder.codes, (std::vector<int>{NOTIFY_GPS_POSITION, NOTIFY_TRAFFIC_CHECK}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session.GetReceiver()->IsRunning(); }, 5000));
    EXPECT_EQ(text(), "&Connect");
    session.OnCommand(CTrafficSession::kConnectCommand);
    EXPECT_EQ(recorder.codes.back(), NOTIFY_TRAFFIC_STOPPED) << "the stopped receiver is removed";

    session.GetReceiver()->SetDataTimedOut(true);
    session.OnCheck();
    EXPECT_EQ(recorder.codes.back(), NOTIFY_TRAFFIC_STOPPED);
    auto& box = static_cast<CFakeMessageBox&>(app->GetMessageBox());
    ASSERT_EQ(box.Shown().size(), 1u);
    EXPECT_EQ(box.Shown()[0].text, "Connection to Zaon XRX traffic receiver lost.  Check connection.");

    session.OnStop();
    EXPECT_EQ(session.GetReceiver(), nullptr);
    EXPECT_EQ(g_pTrafficReceiver, nullptr);
    app->SetNotifyReceiver(frame->GetView());
}

#include "MapWndFixture.h"

#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "BuildImageBase.h"
#include "CoordSystem.h"
#include "DisplayMapPrefs.h"
#include "EntireRouteList.h"
#include "FakeMessageBox.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "GLContext.h"
#include "HeldReceiver.h"
#include "MapGlobals.h"
#include "MapViewRules.h"
#include "MovingMapCtrl.h"
#include "MovingMapPrefs.h"
#include "NexradData.h"
#include "NotifyCodes.h"
#include "OGLBackgroundLayer.h"
#include "QtComposingContext.h"
#include "RegistryProfile.h"
#include "ResidentPixelPages.h"
#include "ScratchFolder.h"
#include "ScrollBarWheel.h"
#include "SingleLock.h"
#include "Waypoint.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A 30 nm trip north from Seattle.
void AddSeattleToEverett(CEntireRouteList& trip)
{
    for (const auto& [ident, latitude] : {std::pair{"KSEA", 47.45}, std::pair{"KPAE", 47.91}}) {
        auto* point = new CWaypoint;
        point->SetIdent(ident);
        point->SetPosition(CChartPoint(latitude, -122.3));
        trip.InsertWaypoint(trip.GetWaypointCount(), point);
    }
}

bool IsEnabled(QMenu& menu, int command)
{
    for (QAction* action : menu.actions())
        if (action->data().toInt() == command)
            return action->isEnabled();
    ADD_FAILURE() << "no entry " << command;
    return false;
}

} // namespace

TEST_F(MapWndFixture, FirstPaintBuildsOnAThreadAndShowsThePicture)
{
    EXPECT_EQ(map->GetShownBuilder(), nullptr);
    map->EnsureImage(false);
    EXPECT_TRUE(map->IsBuildPending());
    map->EnsureImage(false);   // no second build while one runs
    ASSERT_TRUE(PaintAndWaitForImage());
    EXPECT_EQ(map->GetShownBuilder()->GetZoomLevel(), 4);
    EXPECT_EQ(receiver.Count(NOTIFY_MAP_REBUILT), 1);
    const CChartRect visible = map->GetVisibleChartRect();
    EXPECT_LT(visible.GetWest(), -95.0);
    EXPECT_GT(visible.GetEast(), -95.0);
    EXPECT_GT(visible.GetNorth(), 39.0);
    EXPECT_LT(visible.GetSouth(), 39.0);
}

TEST_F(MapWndFixture, WindowShowsTheCompositorsFrameAndBlackBeforeIt)
{
    const QImage before = map->grab().toImage();
    EXPECT_EQ(before.pixel(200, 150) & 0xFFFFFF, 0u);
    ASSERT_TRUE(PaintAndWaitForImage());
    const QImage shot = map->grab().toImage();
    const CGDImage* frame = settings->GetMapSnapshot();
    ASSERT_NE(frame, nullptr);
    ASSERT_FALSE(frame->IsSingleColor());
    // The scroll bars lie over the frame's right and bottom edges.
    int differing = 0;
    for (int y = 0; y < std::min(frame->GetHeight(), shot.height() - CMapBaseWnd::kScrollBarPx); ++y)
        for (int x = 0; x < std::min(frame->GetWidth(), shot.width() - CMapBaseWnd::kScrollBarPx); ++x)
            differing += (shot.pixel(x, y) & 0xFFFFFF) == static_cast<QRgb>(frame->GetPixel(x, y) & 0xFFFFFF) ? 0 : 1;
    EXPECT_EQ(differing, 0);
}

namespace {

// The terrain warning map's look before its first build.
void ExpectTawsLoadingLook(const QImage& before)
{
    const QColor ground = before.pixelColor(200, 150);
    EXPECT_GT(ground.red(), 120);
    EXPECT_GT(ground.blue(), 120);
    EXPECT_LT(ground.green(), 80);
    int noticeRed = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 300; ++x) {
            const QColor c = before.pixelColor(x, y);
            noticeRed += c.red() > 200 && c.green() < 60 && c.blue() < 60 ? 1 : 0;
        }
    EXPECT_GT(noticeRed, 20) << "the loading notice";
}

} // namespace

// The terrain warning map's colours read black as ground without a hazard:
// before its first build has come, its ground is drawn in the no-data
// colour and the map says the terrain is loading.
// A build of the map's kind before it became the terrain warning map (the
// in-flight page's first, begun as the page is made) is not shown for it.
TEST_F(MapWndFixture, TawsMapBeforeItsFirstBuildShowsUnknownGroundAndSaysItIsLoading)
{
    for (const bool buildOfTheKindBefore : {false, true}) {
        SCOPED_TRACE(buildOfTheKindBefore ? "a build of the kind before" : "no build");
        settings->SetBackground(0);
        map = std::make_unique<CMapWnd>();
        map->SetDisplayPrefs(settings.get());
        map->resize(400, 300);
        map->show();
        if (buildOfTheKindBefore)
            map->EnsureImage(false);
        settings->SetBackground(COGLBackgroundLayer::kTawsKind);
        map->OnAppNotify(NOTIFY_MAP_SETTINGS_CHANGED, nullptr);
        if (buildOfTheKindBefore) {
            ASSERT_TRUE(QTest::qWaitFor([this] { return map->GetShownBuilder(); }, 10000));
        }
        ExpectTawsLoadingLook(map->grab().toImage());
    }
}

TEST_F(MapWndFixture, BuildFinishedAfterTheViewMovedOnIsThrownAway)
{
    map->EnsureImage(false);
    ASSERT_TRUE(map->IsBuildPending());
    map->ZoomIn();   // the running build is for level 4
    // A build that ends fast enough may be followed by the level-5 one at
    // once: what shows is only ever level 5, and it is the one rebuild told.
    ASSERT_TRUE(PaintAndWaitForImage());
    EXPECT_EQ(map->GetShownBuilder()->GetZoomLevel(), 5);
    EXPECT_EQ(receiver.Count(NOTIFY_MAP_REBUILT), 1);
}

TEST_F(MapWndFixture, BuildEndingWhileGLIsDroppedShowsNothingUntilResumed)
{
    map->EnsureImage(false);
    ASSERT_TRUE(map->IsBuildPending());
    map->OnAppNotify(671, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !map->IsBuildPending(); }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(map->GetShownBuilder(), nullptr);
    EXPECT_TRUE(map->IsGLDropped());
    map->OnAppNotify(670, nullptr);
    EXPECT_FALSE(map->IsGLDropped());
    ASSERT_TRUE(PaintAndWaitForImage());
}

TEST_F(MapWndFixture, ZoomStepsStopAtTheEndsButStillRedraw)
{
    map->SetZoomLevel(8, false, true);
    map->ZoomIn();
    EXPECT_EQ(map->GetZoomLevel(), 8);
    map->SetZoomLevel(1, false, true);
    map->ZoomOut();
    EXPECT_EQ(map->GetZoomLevel(), 1);
    EXPECT_EQ(receiver.Count(NOTIFY_MAP_VIEW_CHANGED), 2);

    map->DisableZoomSave();
    map->SetZoomLevel(6, false, false);
    EXPECT_EQ(map->GetZoomLevel(), 1);
    EXPECT_EQ(receiver.Count(NOTIFY_MAP_VIEW_CHANGED), 3);
    map->SetZoomLevel(6, false, true);   // the quiet form sets it regardless
    EXPECT_EQ(map->GetZoomLevel(), 6);
}

TEST_F(MapWndFixture, MarkerPulsesEveryTickAndGoesOutAfterThirtySeconds)
{
    long long now = 1000;
    map->SetClock([&now] { return now; });
    map->StartBlink(CChartPoint(39.5, -95.5));
    EXPECT_TRUE(map->IsBlinkOn());
    EXPECT_EQ(map->GetBlinkKind(), 1);
    std::vector<int> phases{map->GetBlinkPhase()};
    for (int i = 0; i < 4; ++i) {
        map->OnTimer(CMapBaseWnd::kBlinkTimer);
        phases.push_back(map->GetBlinkPhase());
    }
    EXPECT_EQ(phases, (std::vector<int>{60, 40, 20, 0, 60}));
    now += 30;
    map->OnTimer(CMapBaseWnd::kBlinkTimer);
    EXPECT_TRUE(map->IsBlinkOn());
    now += 1;
    map->OnTimer(CMapBaseWnd::kBlinkTimer);
    EXPECT_FALSE(map->IsBlinkOn());

    map->Locate(CChartPoint(40.0, -96.0));
    EXPECT_EQ(map->GetBlinkKind(), 0);
    EXPECT_DOUBLE_EQ(map->GetCenter().GetLatitude(), 40.0);
    EXPECT_EQ(map->GetTrackingMode(), CMapBaseWnd::kTrackOff);
}

TEST_F(MapWndFixture, ScrollBarsStepAndMoveTheCentre)
{
    ASSERT_TRUE(PaintAndWaitForImage());
    const int before = map->GetHorizontalPosition();
    const double longitude = map->GetCenter().GetLongitude();
    map->OnScroll(Qt::Horizontal, 1, 0);
    EXPECT_EQ(map->GetHorizontalPosition(), before + 25);
    EXPECT_GT(map->GetCenter().GetLongitude(), longitude);
    map->OnScroll(Qt::Horizontal, 2, 0);
    EXPECT_EQ(map->GetHorizontalPosition(), before + 25 - 500);
    EXPECT_EQ(map->GetTrackingMode(), CMapBaseWnd::kTrackOff);
}

TEST_F(MapWndFixture, RenderToImageAssemblesTheWindowFromQuarters)
{
    map->resize(201, 150);
    CGDImage* image = map->RenderToImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 201);
    EXPECT_EQ(image->GetHeight(), 150);
    ASSERT_NE(map->GetShownBuilder(), nullptr);   // built at once
    delete image;
}

// Print Preview pressed while the map builds the level just chosen: the
// picture is of that level, as the window shows it once the build is done,
// not of the level before nor missing.
TEST_F(MapWndFixture, RenderToImageDuringABuildDrawsTheViewBeingBuilt)
{
    ASSERT_TRUE(PaintAndWaitForImage());
    map->SetZoomLevel(5, false, true);
    map->repaint();
    ASSERT_TRUE(map->IsBuildPending());
    const std::unique_ptr<CGDImage> duringBuild(map->RenderToImage());
    ASSERT_TRUE(PaintAndWaitForImage());
    ASSERT_EQ(map->GetShownBuilder()->GetZoomLevel(), 5);
    const std::unique_ptr<CGDImage> afterBuild(map->RenderToImage());
    ASSERT_NE(duringBuild, nullptr);
    ASSERT_NE(afterBuild, nullptr);
    int differing = 0;
    for (int y = 0; y < afterBuild->GetHeight(); ++y)
        for (int x = 0; x < afterBuild->GetWidth(); ++x)
            differing += duringBuild->GetPixel(x, y) == afterBuild->GetPixel(x, y) ? 0 : 1;
    EXPECT_EQ(differing, 0);
}

// The picture for reports is made of four frames, one per quarter; what is
// fixed to the window (here the scale bar) must not come out in each.
TEST_F(MapWndFixture, RenderToImageLeavesOutWhatIsFixedToTheWindow)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-map-quarters");
    SAppFolderSources sources;
    sources.workingDirectory = folder.string();
    const CAppDataPaths folders("QzEngine", sources);
    CAllPrefs prefs(0, folders, nullptr);
    theAllPrefs = &prefs;
    map->resize(200, 150);
    auto picture = [&](int scaleBar) {
        prefs.GetMovingMapPrefs()->SetShowMapScale(scaleBar);
        return std::unique_ptr<CGDImage>(map->RenderToImage());
    };
    const std::unique_ptr<CGDImage> plain = picture(0);
    const std::unique_ptr<CGDImage> scaled = picture(1);
    theAllPrefs = nullptr;
    ASSERT_TRUE(plain && scaled);
    int differing = 0;
    for (int y = 0; y < plain->GetHeight(); ++y)
        for (int x = 0; x < plain->GetWidth(); ++x)
            differing += plain->GetPixel(x, y) == scaled->GetPixel(x, y) ? 0 : 1;
    EXPECT_EQ(differing, 0);
    RemoveScratchFolder(folder);
}

TEST_F(MapWndFixture, PrintPreviewsChartPageHoldsTheViewInAPdf)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-map-pdf");
    map->resize(200, 150);
    map->EnsureImage(true);
    std::string path = (folder / "chart.pdf").string();
    map->OnAppNotify(NOTIFY_PANEL_MAP_PDF, &path);
    const std::string pdf = ReadWholeFile(path);
    EXPECT_NE(pdf.find("(Chart) Tj"), std::string::npos);
    EXPECT_NE(pdf.find("/Width 1000\r\n/Height 750\r\n"), std::string::npos);
    RemoveScratchFolder(folder);
}

// Show Nexrad hands the chosen download to the map: its region pictures are
// drawn over the map from the next frame on, and go when it is hidden again.
TEST_F(MapWndFixture, NexradShownFromTheMenuIsDrawnOverTheMap)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-map-nexrad");
    const std::filesystem::path download = folder / "WeatherCharts" / "20120910083000";
    std::filesystem::create_directories(download);
    {
        // A region picture (title and legend strips included) of rain
        // everywhere, over the map's centre 39 N 95 W.
        CGDImage picture(160, 120);
        picture.FillAll(0xFF0000);
        picture.SavePng((download / "xnxreg07.png").string());
    }
    CNexradData nexrad(folder.string() + "/", "20120910083000");
    ASSERT_EQ(nexrad.GetSize(), 1);
    const auto redAtCentre = [this] {
        map->repaint();
        const CGDImage* frame = settings->GetMapSnapshot();
        if (!frame)
            return false;
        const int pixel = frame->GetPixel(frame->GetWidth() / 2, frame->GetHeight() / 2);
        return (pixel >> 16 & 0xFF) > 0xC0 && (pixel >> 8 & 0xFF) < 0x40 && (pixel & 0xFF) < 0x40;
    };
    ASSERT_TRUE(PaintAndWaitForImage());
    EXPECT_FALSE(redAtCentre());

    map->OnAppNotify(NOTIFY_SHOW_NEXRAD, &nexrad);
    int shown = 0;
    map->OnAppNotify(57, &shown);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(redAtCentre());

    map->OnAppNotify(NOTIFY_SHOW_NEXRAD, nullptr);
    EXPECT_FALSE(redAtCentre());
    RemoveScratchFolder(folder);
}

// While a context of another API holds the thread, the map cannot draw a
// frame. Then no picture is made: the report pages are not given a black
// one, and Print Preview's page is not written but the pilot is told why.
TEST_F(MapWndFixture, AMapThatCannotBeDrawnGivesNoPictureAndIsTold)
{
    auto box = std::make_unique<CFakeMessageBox>();
    CFakeMessageBox* shown = box.get();
    app->SetMessageBox(std::move(box));
    const std::filesystem::path folder = MakeScratchFolder("qz-map-undrawn");
    map->resize(200, 150);
    map->EnsureImage(true);
    std::string path = (folder / "chart.pdf").string();
    {
        const QtComposingContext qtComposing;
        if (!qtComposing.WasMade()) {
            RemoveScratchFolder(folder);
            GTEST_SKIP() << "Qt has no GL context here";
        }
        EXPECT_EQ(std::unique_ptr<CGDImage>(map->RenderToImage()), nullptr);
        map->OnAppNotify(NOTIFY_PANEL_MAP_PDF, &path);
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << "no page with the title alone";
    ASSERT_EQ(shown->Shown().size(), 1u);
    EXPECT_EQ(shown->Shown().front().text, "The map could not be drawn, so there is nothing to print.");

    // With the thread free again the same window prints its map.
    const std::unique_ptr<CGDImage> picture(map->RenderToImage());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetWidth(), 200);
    map->OnAppNotify(NOTIFY_PANEL_MAP_PDF, &path);
    EXPECT_NE(ReadWholeFile(path).find("/Subtype /Image"), std::string::npos);
    RemoveScratchFolder(folder);
}

TEST_F(MapWndFixture, HandedSettingsStayTheCallersAndNotificationsSetTheView)
{
    map.reset();   // would crash here had the window deleted the settings
    EXPECT_EQ(settings->GetZoomLevel(), 4);
    map = std::make_unique<CMapWnd>();
    map->SetDisplayPrefs(settings.get());
    map->resize(400, 300);

    map->OnAppNotify(65, nullptr);
    EXPECT_EQ(map->GetMouseMode(), 'A');
    int answer = 0;
    map->OnAppNotify(141, &answer);
    EXPECT_EQ(answer, 4);
    map->OnAppNotify(145, reinterpret_cast<void*>(static_cast<std::intptr_t>(2)));
    EXPECT_EQ(map->GetZoomLevel(), 3);
    map->OnAppNotify(579, nullptr);
    EXPECT_EQ(map->GetZoomLevel(), 1);
    EXPECT_DOUBLE_EQ(map->GetCenter().GetLatitude(), 36.5);
    map->OnAppNotify(580, nullptr);
    EXPECT_EQ(map->GetZoomLevel(), 5);
    EXPECT_EQ(map->GetTrackingMode(), CMapBaseWnd::kTrackFollow);
}

// A cockpit page's map is set to follow the aircraft as the page is made. In
// flight its first picture is of the aircraft's ground, not of the view its
// settings kept: that picture, of a place far away, was built and shown
// first, and the page's warnings came a build later. Without a fix the map
// keeps its view until one comes.
TEST_F(MapWndFixture, AMapSetToFollowTheAircraftInFlightBuildsItsFirstPictureOverIt)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-map-follow");
    const CChartPoint kept = settings->GetCenter();
    const CChartPoint everett(47.91, -122.28);
    for (const bool fix : {true, false}) {
        SCOPED_TRACE(fix ? "a fix" : "no fix yet");
        settings->SetCenter(kept);
        map = std::make_unique<CMapWnd>();
        map->SetDisplayPrefs(settings.get());
        map->resize(400, 300);
        map->show();
        CRegistryProfile profile((folder / "gps.ini").string());
        CMovingMapCtrl gps(profile);
        auto receiver = std::make_shared<CHeldReceiver>();
        receiver->SetPositionValid(fix);
        receiver->SetPosition(everett);
        gps.OpenReceiver(receiver);
        g_pMovingMapCtrl = &gps;
        map->OnAppNotify(580, nullptr);
        // The held receiver is let go whatever is found: the tests after
        // this one would otherwise read it through the global, gone.
        const bool shown = PaintAndWaitForImage();
        EXPECT_TRUE(shown);
        if (shown) {
            EXPECT_EQ(map->GetShownBuilder()->GetViewChartRect().ContainsPoint(everett), fix);
            EXPECT_EQ(map->GetShownBuilder()->GetViewChartRect().ContainsPoint(kept), !fix);
        }
        map.reset();
        g_pMovingMapCtrl = nullptr;
        gps.CloseDevice();
    }
    RemoveScratchFolder(folder);
}

TEST_F(MapWndFixture, ContextMenuGraysOnlyWhatCannotBeDone)
{
    EXPECT_EQ(map->BuildContextMenu({100, 100}), nullptr);   // no picture yet
    for (const int level : {1, 4}) {
        SCOPED_TRACE(level);
        map->SetZoomLevel(level, false, true);
        ASSERT_TRUE(PaintAndWaitForImage());
        std::unique_ptr<QMenu> menu(map->BuildContextMenu({100, 100}));
        ASSERT_TRUE(menu);
        EXPECT_TRUE(IsEnabled(*menu, CMapWnd::kCmdZoomIn));
        EXPECT_EQ(IsEnabled(*menu, CMapWnd::kCmdZoomOut), level > 1);
        EXPECT_EQ(IsEnabled(*menu, CMapWnd::kCmdAddUserWaypoint), level > 1);
        EXPECT_TRUE(IsEnabled(*menu, CMapWnd::kCmdMetar));
    }

    // Both ask the program for their window, with the point under the menu.
    for (const auto& [command, code] : {std::pair{CMapWnd::kCmdMetar, NOTIFY_MAP_CONTEXT_200},
                                       std::pair{CMapWnd::kCmdAddUserWaypoint, NOTIFY_MAP_CONTEXT_196}}) {
        map->OnMenuCommand(command);
        EXPECT_EQ(receiver.Count(code), 1) << command;
    }

    map->SetInTile(true);
    EXPECT_EQ(map->BuildContextMenu({100, 100}), nullptr);
}

// The tip picture, as large as the build's, holds no memory once the build
// is done: a map that reads the items under the pointer (hover tips in
// route mode and the item menu, which a map in a tile, as on the in-flight
// pages, does not have) finds them in the runs kept of it.
TEST_F(MapWndFixture, NoShownMapKeepsTipPixelsAndOnlyOneThatReadsItemsUnderThePointerFindsThem)
{
    struct SCase {
        bool inTile;
        int mode;
        bool reads;
    };
    // A picture of a page's size: a small one is not a block of its own.
    map->resize(1000, 800);
    for (const SCase c : {SCase{false, CMapBaseWnd::kModeSelect, true}, SCase{false, CMapBaseWnd::kModeRoute, true},
                          SCase{true, CMapBaseWnd::kModeSelect, false}, SCase{true, CMapBaseWnd::kModeRoute, true}}) {
        SCOPED_TRACE(testing::Message() << c.inTile << " " << c.mode);
        map->SetInTile(c.inTile);
        map->SetMouseMode(c.mode);
        map->OnAppNotify(NOTIFY_MAPS_REDRAW, nullptr);
        ASSERT_TRUE(PaintAndWaitForImage());
        const CBuildImageBase& shown = *map->GetShownBuilder();
        const CGDImage& tips = *shown.GetTipImage();
        EXPECT_EQ(ResidentPixelPages(tips), 0);
        EXPECT_EQ(shown.GetTipHits(), nullptr);
        int itemPixels = 0;
        for (int y = 0; y < tips.GetHeight(); ++y)
            for (int x = 0; x < tips.GetWidth(); ++x)
                itemPixels += shown.TipIndexAt({x, y}) != CBuildImageBase::kNoTip;
        EXPECT_EQ(itemPixels > 0, c.reads);
    }
}

TEST_F(MapWndFixture, RouteShownBeforeTheWindowSettlesStaysFittedUntilTheUserZooms)
{
    // A 30 nm trip, shown while the window is still small, as at start.
    CRegistryProfile profile("");
    CEntireRouteList trip(profile, nullptr);
    AddSeattleToEverett(trip);
    MapGlobals().trip = &trip;
    map->resize(60, 40);
    map->OnAppNotify(NOTIFY_SHOW_ROUTE, nullptr);
    const int smallLevel = map->GetZoomLevel();

    map->resize(900, 700);
    const int settledLevel = map->GetZoomLevel();
    EXPECT_GT(settledLevel, smallLevel);
    ASSERT_TRUE(PaintAndWaitForImage());
    const CChartRect visible = map->GetVisibleChartRect();
    EXPECT_TRUE(visible.GetSouth() < 47.45 && visible.GetNorth() > 47.91) << visible.GetSouth() << " " << visible.GetNorth() << " " << settledLevel;

    // Following the GPS, a new size neither refits the trip nor stops the tracking.
    map->OnMenuCommand(CMapWnd::kCmdTrackGps);
    map->resize(950, 750);
    EXPECT_EQ(map->GetTrackingMode(), CMapBaseWnd::kTrackFollow);

    // Once the user has zoomed, a new size keeps the user's level.
    map->OnAppNotify(NOTIFY_SHOW_ROUTE, nullptr);
    map->ZoomOut();
    map->resize(1000, 800);
    EXPECT_EQ(map->GetZoomLevel(), settledLevel - 1);
    MapGlobals().trip = nullptr;
}

TEST_F(MapWndFixture, TheUsersZoomIsThereAtTheNextStart)
{
    const std::filesystem::path root = MakeScratchFolder("qz-map-zoom");
    WriteWholeFile(root / "bin/QzEngine", "program");
    std::filesystem::create_directories(root / "volume");
    SAppFolderSources sources;
    sources.workingDirectory = (root / "bin").string();
    sources.programFilePath = (root / "bin/QzEngine").string();
    sources.volumeRoot = (root / "volume").string();
    sources.userDataFolder = (root / "data").string();
    sources.userDocumentsFolder = (root / "docs").string();
    const CAppDataPaths folders("QzEngine", sources);
    std::filesystem::create_directories(std::filesystem::path(folders.GetSettingsPath()) / "Local");
    CRegistryProfile profile((root / "profile.ini").string());

    CRegistryProfile tripProfile("");
    CEntireRouteList trip(tripProfile, nullptr);
    AddSeattleToEverett(trip);
    MapGlobals().trip = &trip;

    struct Gesture {
        const char* name;
        std::function<void(CMapWnd&)> zoom;
    };
    const std::vector<Gesture> gestures = {
        {"two zoom-in steps", [](CMapWnd& m) {
             m.ZoomIn();
             m.ZoomIn();
         }},
        {"a box dragged in route mode", [](CMapWnd& m) {
             m.SetMouseMode(CMapBaseWnd::kModeRoute);
             m.OnLButtonDown({100, 100});
             m.OnMouseMove({104, 104});
             m.OnLButtonUp({104, 104});
         }},
        {"the trip shown", [](CMapWnd& m) { m.OnAppNotify(NOTIFY_SHOW_ROUTE, nullptr); }},
        // The toolbar's level list gives the level less one.
        {"a level chosen from the list",
         [](CMapWnd& m) { m.OnAppNotify(NOTIFY_CHART_ZOOM, reinterpret_cast<void*>(std::intptr_t(6))); }},
    };
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        int shown = 0;
        {
            CAllPrefs prefs(0, folders, &profile);
            theAllPrefs = &prefs;
            map->SetDisplayPrefs(prefs.GetDisplayMapPrefs());
            map->SetZoomLevel(4, false, true);
            EXPECT_TRUE(PaintAndWaitForImage());
            gesture.zoom(*map);
            shown = map->GetZoomLevel();
            map->SetDisplayPrefs(settings.get());
            theAllPrefs = nullptr;
        }
        EXPECT_NE(shown, 4);
        const CAllPrefs next(1, folders, &profile);
        EXPECT_EQ(next.GetDisplayMapPrefs()->GetZoomLevel(), shown);
    }
    MapGlobals().trip = nullptr;
    RemoveScratchFolder(root);
}

// A map following the aircraft whose fixes come faster than it builds: the
// aircraft moves past each picture while it is still being built. The map is
// hidden so that builds start only where the test asks, as its paints would.
TEST_F(MapWndFixture, MapFollowingFasterThanItBuildsShowsEachPictureAndCatchesUp)
{
    map->hide();
    CCoordSystem system;
    system.SetZoomLevel(map->GetZoomLevel(), false);
    const auto movedEast = [&system](const CChartPoint& point, int pixels) {
        const POINT pixel = system.PointToPixel(point);
        CChartPoint moved;
        system.PixelToPoint({pixel.x + pixels, pixel.y}, moved);
        return moved;
    };
    CChartPoint aircraft = map->GetCenter();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const CChartPoint builtAt = map->GetCenter();
        map->EnsureImage(false);
        ASSERT_TRUE(map->IsBuildPending());
        // Well past the picture's margin before its build is done.
        aircraft = movedEast(aircraft, CMapWnd::kMarginXPx + 200);
        map->ScrollToPoint(aircraft);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !map->IsBuildPending(); }, 10000));
        const CBuildImageBase* shown = map->GetShownBuilder();
        ASSERT_NE(shown, nullptr) << "the finished picture shows, offset to the view";
        EXPECT_EQ(shown->GetCenterPoint().GetLongitude(), builtAt.GetLongitude());
        EXPECT_EQ(shown->GetZoomLevel(), 4);
    }
    // The aircraft holds still: the next picture is built where it is, and
    // one that covers the view is kept.
    map->EnsureImage(false);
    ASSERT_TRUE(map->IsBuildPending());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !map->IsBuildPending(); }, 10000));
    EXPECT_NEAR(map->GetShownBuilder()->GetCenterPoint().GetLongitude(), aircraft.GetLongitude(), 0.01);
    map->EnsureImage(false);
    EXPECT_FALSE(map->IsBuildPending());
}

// The map's settings are the application's (or a cockpit page's): the
// preferences dialog's OK replaces the level settings inside them, and a
// page may hand the window other settings and delete its old ones, all while
// a build runs on its thread. Holding the compositor's lock keeps the build
// waiting until the settings changed; without it the two run side by side.
class MapBuildSettings : public MapWndFixture {};

TEST_F(MapBuildSettings, SettingsReplacedWhileTheMapBuildsAreNotReadByTheBuild)
{
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"OK in the preferences dialog",
         [this] {
             CDisplayMapPrefs edited(nullptr);
             edited.CopyFrom(*settings);
             settings->CopyFrom(edited);
         }},
        {"other settings handed, the old ones deleted",
         [this] {
             auto next = std::make_unique<CDisplayMapPrefs>(nullptr);
             next->CopyFrom(*settings);
             map->SetDisplayPrefs(next.get());
             settings = std::move(next);
         }},
    };
    for (const auto& change : changes) {
        for (const bool held : {true, false}) {
            SCOPED_TRACE(testing::Message() << change.change << (held ? ", build waiting" : ", build running"));
            // A hidden window builds only where the test asks.
            map = std::make_unique<CMapWnd>();
            map->SetDisplayPrefs(settings.get());
            map->resize(400, 300);
            CFinalDraw* renderer = map->GetRenderer();
            CSingleLock* lock = held ? renderer->Lock() : nullptr;
            map->EnsureImage(false);
            ASSERT_TRUE(map->IsBuildPending());
            change.apply();
            if (lock)
                renderer->Unlock(lock);
            ASSERT_TRUE(QTest::qWaitFor([this] { return !map->IsBuildPending(); }, 10000));
            ASSERT_NE(map->GetShownBuilder(), nullptr);
            EXPECT_EQ(map->GetShownBuilder()->GetZoomLevel(), 4);
        }
    }
}

// What changes the picture while a build runs (OK in the preferences
// dialog, the other background, newly loaded maps): the build that was
// already running shows when it is done, and the next paint builds the
// change; the map never rests on a picture made before it.
TEST_F(MapWndFixture, ChangeMadeWhileTheMapBuildsIsBuiltAfterIt)
{
    map->hide();   // builds start only where the test asks, as paints would
    const struct {
        const char* change;
        int code;
    } changes[] = {
        {"map layers", NOTIFY_MAPS_REDRAW},
        {"map settings", NOTIFY_MAP_SETTINGS_CHANGED},
        {"background", 60},
        {"maps loaded", NOTIFY_LOADER_MAPS_DONE},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.change);
        map->OnAppNotify(NOTIFY_MAPS_REDRAW, nullptr);
        map->EnsureImage(false);
        ASSERT_TRUE(map->IsBuildPending());
        map->OnAppNotify(change.code, nullptr);
        map->EnsureImage(false);   // a paint while it builds
        ASSERT_TRUE(QTest::qWaitFor([this] { return !map->IsBuildPending(); }, 10000));
        ASSERT_NE(map->GetShownBuilder(), nullptr);
        const std::uint64_t before = map->GetShownBuilder()->GetBuildSerial();
        map->EnsureImage(false);   // the paint after it
        EXPECT_TRUE(map->IsBuildPending()) << "the change is built";
        ASSERT_TRUE(QTest::qWaitFor([this] { return !map->IsBuildPending(); }, 10000));
        EXPECT_NE(map->GetShownBuilder()->GetBuildSerial(), before);
    }
}

// Clicks on a scroll bar's arrows or page area, its keys and its edge
// entries are whole steps: once the view has left the picture the map builds the new one, as
// it does after the thumb is let go. The scroll bars are driven as the
// pilot's clicks drive them.
TEST_F(MapWndFixture, ScrollBarStepsPastThePictureBuildTheNewView)
{
    const struct {
        const char* step;
        Qt::Orientation bar;
        QAbstractSlider::SliderAction action;
        int times;
    } steps[] = {
        {"page right", Qt::Horizontal, QAbstractSlider::SliderPageStepAdd, 2},
        {"page up", Qt::Vertical, QAbstractSlider::SliderPageStepSub, 2},
        {"line left", Qt::Horizontal, QAbstractSlider::SliderSingleStepSub, 40},
        {"line down", Qt::Vertical, QAbstractSlider::SliderSingleStepAdd, 40},
        // The bar's context menu: "Left edge", "Bottom".
        {"left edge", Qt::Horizontal, QAbstractSlider::SliderToMinimum, 1},
        {"bottom", Qt::Vertical, QAbstractSlider::SliderToMaximum, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        ASSERT_TRUE(PaintAndWaitForImage());
        const std::uint64_t before = map->GetShownBuilder()->GetBuildSerial();
        QScrollBar* bar = step.bar == Qt::Horizontal ? map->GetHorizontalBar() : map->GetVerticalBar();
        for (int i = 0; i < step.times; ++i)
            bar->triggerAction(step.action);
        if (step.action == QAbstractSlider::SliderToMinimum) {
            EXPECT_EQ(bar->value(), bar->minimum());
        }
        if (step.action == QAbstractSlider::SliderToMaximum) {
            EXPECT_EQ(bar->value(), bar->maximum());
        }
        map->repaint();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            map->repaint();
            return !map->IsBuildPending() && map->GetShownBuilder() &&
                   map->GetShownBuilder()->GetBuildSerial() != before;
        }, 5000)) << "the view left the picture and no new one was built";
        const CChartRect visible = map->GetVisibleChartRect();
        const CChartPoint centre = map->GetCenter();
        EXPECT_TRUE(visible.GetWest() < centre.GetLongitude() && centre.GetLongitude() < visible.GetEast() &&
                    visible.GetSouth() < centre.GetLatitude() && centre.GetLatitude() < visible.GetNorth());
    }
}

// A pan let go before the window painted its last move (a quick flick of
// the mouse) still brings the picture of the view it ends on.
TEST_F(MapWndFixture, APanReleasedBeforeItsPaintBuildsTheViewItEndsOn)
{
    map->SetMouseMode(CMapBaseWnd::kModeSelect);
    ASSERT_TRUE(PaintAndWaitForImage());
    const std::uint64_t before = map->GetShownBuilder()->GetBuildSerial();
    map->OnLButtonDown({200, 150});
    map->OnMouseMove({200 - 500, 150 + 40});
    map->OnLButtonUp({200 - 500, 150 + 40});
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !map->IsBuildPending() && map->GetShownBuilder() && map->GetShownBuilder()->GetBuildSerial() != before;
    }, 5000)) << "the view left the picture and no new one was built";
}

// A notch of the wheel over a scroll bar scrolls the map as far as the
// arrows do for each line the system scrolls a notch, both ways.
TEST_F(MapWndFixture, ANotchOfTheWheelOverAScrollBarStepsAsTheArrowsDo)
{
    ASSERT_TRUE(PaintAndWaitForImage());
    const int lines = QApplication::wheelScrollLines() * kScrollLineStep;
    for (QScrollBar* bar : {map->GetHorizontalBar(), map->GetVerticalBar()}) {
        SCOPED_TRACE(bar->orientation() == Qt::Horizontal ? "horizontal" : "vertical");
        ASSERT_GT(bar->maximum() - bar->value(), lines);
        EXPECT_EQ(NotchMoves(bar), std::make_pair(lines, -lines));
    }
}

// The scroll bars move the view past the picture's margin: a page step (its
// end comes with it), a thumb let go before its last move was painted, and
// the wheel over a bar (a move of the thumb that nobody holds).
TEST_F(MapWndFixture, AScrollBarMovePastThePictureBuildsTheViewItEndsOn)
{
    const std::vector<std::function<void(QScrollBar*)>> moves = {
        [](QScrollBar* bar) { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); },
        [](QScrollBar* bar) {
            bar->setSliderDown(true);
            bar->setSliderPosition(bar->value() + 800);
            bar->setSliderDown(false);
        },
        [](QScrollBar* bar) { WheelBy(bar, 800); },
    };
    for (std::size_t i = 0; i < moves.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(PaintAndWaitForImage());
        QScrollBar* bar = map->GetHorizontalBar();
        ASSERT_GT(bar->maximum() - bar->value(), 800);
        const std::uint64_t before = map->GetShownBuilder()->GetBuildSerial();
        moves[i](bar);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return !map->IsBuildPending() && map->GetShownBuilder() && map->GetShownBuilder()->GetBuildSerial() != before;
        }, 5000)) << "the view left the picture and no new one was built";
    }
}

// A map resized while its build thread draws ahead (under the compositor's
// lock, for half a second at the widest levels of a nation's data) goes on
// at once; the first frame after the build is of the new size, and the map
// settles on the picture of a map resized at any other time.
TEST_F(MapWndFixture, AMapResizedWhileItsBuildDrawsAheadGoesOnAtOnce)
{
    ASSERT_TRUE(PaintAndWaitForImage());
    {
        CHeldDrawingAhead held(*map->GetRenderer());
        ASSERT_TRUE(BuildHeldAtItsDrawingAhead(held));
        map->resize(500, 350);
        EXPECT_TRUE(held.IsHeld()) << "the window's thread waited for the drawing ahead";
    }
    ASSERT_TRUE(WaitForTheBuild());
    map->repaint();
    ASSERT_NE(map->GetLastFrame(), nullptr);
    EXPECT_EQ(map->GetLastFrame()->GetWidth(), 500);
    EXPECT_EQ(map->GetLastFrame()->GetHeight(), 350);
    ASSERT_TRUE(PaintAndWaitForImage());
    const QImage settled = map->grab().toImage();
    map->resize(400, 300);
    ASSERT_TRUE(PaintAndWaitForImage());
    map->resize(500, 350);
    ASSERT_TRUE(PaintAndWaitForImage());
    EXPECT_EQ(map->grab().toImage(), settled);
}

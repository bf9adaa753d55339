// The plate map and the scanned chart overview over the sample data set:
// taps against drags, marker picks, chart outlines by level, and builds
// thrown away while the window waits.

#include "ChartLayerMapsFixture.h"

#include "AirportList.h"
#include "AppMessages.h"
#include "AptDiagramList.h"
#include "BuildImageBase.h"
#include "BuildImageNavInfo.h"
#include "ChartGlobals.h"
#include "DataFileAccess.h"
#include "DisplayMapPrefs.h"
#include "EglContext.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "MapMessageTarget.h"
#include "MapPlateWnd.h"
#include "MapPrefsList.h"
#include "MapTipWnd.h"
#include "MapWnd.h"
#include "MapRasterWnd.h"
#include "MovingMapCtrl.h"
#include "NavListGlobals.h"
#include "NotifyCodes.h"
#include "NotifyRecorder.h"
#include "Plate.h"
#include "Plates.h"
#include "QzPaths.h"
#include "RasterList.h"
#include "RegistryProfile.h"
#include "RendererGlobals.h"
#include "ScratchFolder.h"
#include "SearchResultsList.h"
#include "TipElement.h"
#include "WinApp.h"
#include "Waypoint.h"
#include "ZuriraZaruvStateList.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <memory>
#include <vector>

namespace {

TEST_F(ChartLayerMaps, PlateMapTapsWithinFifteenPixelsZoomInAndLongerMovesPan)
{
    // Press less release: -15 .. 14 is a tap.
    const struct {
        int dx, dy;
        bool tap;
    } releases[] = {{-15, 0, true}, {-16, 0, false}, {14, 0, true}, {15, 0, false},
                    {0, -15, true}, {0, -16, false}, {0, 14, true}, {0, 15, false}};
    for (const auto& r : releases) {
        SCOPED_TRACE(testing::Message() << r.dx << ", " << r.dy);
        auto map = Show<CMapPlateWnd>(1);
        map->OnLButtonDown({200, 150});
        map->OnLButtonUp({200 - r.dx, 150 - r.dy});
        EXPECT_EQ(map->GetZoomLevel(), r.tap ? 3 : 1);
    }
}

TEST_F(ChartLayerMaps, PlateMapTapOnAMarkerPicksItAndZoomsInBelowLevelSix)
{
    auto map = Show<CMapPlateWnd>(5);
    ASSERT_FALSE(map->GetMarkers().empty());
    const CChartPoint seaTac = plates.FindFirstPlate("KSEA")->GetAirport()->GetPosition();
    const POINT point = map->WindowPointOf(seaTac);
    map->OnLButtonDown(point);
    map->OnLButtonUp(point);
    QCoreApplication::processEvents();
    ASSERT_EQ(parent.Count(WM_PLATE_PICKED), 1);
    EXPECT_EQ(reinterpret_cast<const SPlateMap*>(parent.messages.back().wParam)->text, "SEATTLE/SEATTLE-TACOMA INTL");
    EXPECT_EQ(map->GetZoomLevel(), 7);

    // At level 7 a tap only picks; away from every marker it picks nothing.
    ASSERT_TRUE(PaintAndWait(*map));
    EXPECT_GE(parent.Count(WM_PLATE_MAP_REBUILT), 2);
    const POINT again = map->WindowPointOf(seaTac);
    map->OnLButtonDown(again);
    map->OnLButtonUp(again);
    map->OnLButtonDown({again.x + 60, again.y + 60});
    map->OnLButtonUp({again.x + 60, again.y + 60});
    QCoreApplication::processEvents();
    EXPECT_EQ(parent.Count(WM_PLATE_PICKED), 2);
    EXPECT_EQ(map->GetZoomLevel(), 7);
}

TEST_F(ChartLayerMaps, PlateMapBuildThrownAwayLeavesTheShownMarkers)
{
    auto map = Show<CMapPlateWnd>(5);
    const std::vector<SPlateMap> shown = map->GetMarkers();
    const int rebuilt = parent.Count(WM_PLATE_MAP_REBUILT);
    // A build starts; the owner sets another level before it is done, so
    // that its picture (and its markers) are thrown away.
    map->OnAppNotify(NOTIFY_MAPS_REDRAW, nullptr);
    map->repaint();
    ASSERT_TRUE(map->IsBuildPending());
    // No paint starts the next level's build before the lost one is seen
    // to end.
    map->setUpdatesEnabled(false);
    map->SetZoomLevel(6, false, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !map->IsBuildPending(); }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(map->GetMarkers().size(), shown.size());
    EXPECT_EQ(parent.Count(WM_PLATE_MAP_REBUILT), rebuilt);
    map->setUpdatesEnabled(true);
    // A tap now reads no layer of the lost build.
    map->OnLButtonDown({200, 150});
    map->OnLButtonUp({200, 150});
    ASSERT_TRUE(PaintAndWait(*map));
    EXPECT_GT(parent.Count(WM_PLATE_MAP_REBUILT), rebuilt);
}

// Both windows draw their frames through the compositor and read taps from
// their own layer: a build holds no main or tip picture, and a paint makes
// no composite of them, each as large as the build.
TEST_F(ChartLayerMaps, BuildsHoldNoPictureTheFramesAndTapsDoNotRead)
{
    const auto check = [](CMapBaseWnd& map) {
        const CBuildImageBase& built = *map.GetShownBuilder();
        EXPECT_TRUE(built.GetMainImage()->IsSizeOnly());
        EXPECT_EQ(built.GetTipHits(), nullptr);
        EXPECT_EQ(built.GetCompositeImage(), nullptr);
        EXPECT_EQ(built.GetOverlayImage(), nullptr);
    };
    check(*Show<CMapPlateWnd>(5));
    check(*Show<CMapRasterWnd>(1));
}

TEST_F(ChartLayerMaps, RasterOverviewClicksWithinThreePixelsAndOutlinesTheWidestLevels)
{
    auto map = Show<CMapRasterWnd>(3);
    EXPECT_EQ(map->GetRenderer()->GetChartOutlineList().GetSize(), 1);
    map->OnLButtonDown({200, 150});
    EXPECT_EQ(map->GetTrackingMode(), CMapBaseWnd::kTrackOff);
    map->OnLButtonUp({203, 147});
    ASSERT_EQ(parent.Count(WM_RASTER_MAP_CLICKED), 1);
    const CChartPoint expected = map->GetShownBuilder()->PixelToPoint(
        {203 + map->GetScrollOrigin().x, 147 + map->GetScrollOrigin().y});
    EXPECT_DOUBLE_EQ(parent.messages.back().point.GetLatitude(), expected.GetLatitude());
    map->OnLButtonDown({200, 150});
    map->OnLButtonUp({204, 150});
    EXPECT_EQ(parent.Count(WM_RASTER_MAP_CLICKED), 1);

    // Another kind rebuilds without the Seattle sectional.
    map->SetChartType(CRasterList::kWAC);
    ASSERT_TRUE(PaintAndWait(*map));
    EXPECT_EQ(map->GetRenderer()->GetChartOutlineList().GetSize(), 0);

    auto deeper = Show<CMapRasterWnd>(4);
    EXPECT_EQ(deeper->GetRenderer()->GetChartOutlineList().GetSize(), 0);
}

// The pane hands the overview settings of its own, whose centre is the
// settings' default: the overview still starts over the middle of the
// country and follows the aircraft with every fix until the user presses
// on it.
TEST_F(ChartLayerMaps, RasterOverviewStartsOverTheCountrysMiddleAndFollowsTheAircraft)
{
    const ScopedScratchFolder folder("qz-raster-overview");
    CRegistryProfile profile((folder.Path() / "profile.ini").string());
    const CChartPoint seattle(47.45, -122.31);
    profile.WriteProfileString("MovingMap", "LastKnownLat", std::to_string(seattle.GetLatitude()));
    profile.WriteProfileString("MovingMap", "LastKnownLng", std::to_string(seattle.GetLongitude()));
    CMovingMapCtrl gps(profile);

    CDisplayMapPrefs paneSettings(nullptr);
    paneSettings.SetZoomLevel(5);
    auto map = std::make_unique<CMapRasterWnd>(&parent);
    map->SetDisplayPrefs(&paneSettings);
    EXPECT_EQ(map->GetTrackingMode(), CMapBaseWnd::kTrackFollow);
    EXPECT_EQ(map->GetCenter(), CChartPoint(40.0, -98.0));
    EXPECT_EQ(paneSettings.GetCenter(), CChartPoint(40.0, -98.0));
    map->resize(400, 300);
    map->show();
    ASSERT_TRUE(PaintAndWait(*map));

    g_pMovingMapCtrl = &gps;
    map->OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    EXPECT_NEAR(map->GetCenter().GetLatitude(), seattle.GetLatitude(), 0.01);
    EXPECT_NEAR(map->GetCenter().GetLongitude(), seattle.GetLongitude(), 0.01);

    // A press stops the following: the next fix leaves the view alone.
    map->OnLButtonDown({200, 150});
    map->OnLButtonUp({260, 150});
    const CChartPoint panned = map->GetCenter();
    map->OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    EXPECT_EQ(map->GetCenter(), panned);
    g_pMovingMapCtrl = nullptr;
    map.reset();
}

// A drag let go before the window painted its last move (a quick flick of
// the mouse) still brings the picture of the view it ends on.
TEST_F(ChartLayerMaps, ADragReleasedBeforeItsPaintBuildsTheViewItEndsOn)
{
    const auto covered = [](const CMapBaseWnd& map) {
        const POINT centre{map.GetHorizontalPosition() + map.width() / 2,
                           map.GetVerticalPosition() + map.height() / 2};
        return map.GetShownBuilder() && !map.IsBuildPending()
            && !map.GetShownBuilder()->IsRectOutsideImage(centre, {0, 0, map.width(), map.height()});
    };
    const auto flick = [&](CChartLayerMapWnd& map) {
        ASSERT_TRUE(covered(map));
        map.OnLButtonDown({200, 150});
        map.OnMouseMove({200 - 500, 150 + 40});
        map.OnLButtonUp({200 - 500, 150 + 40});
        EXPECT_TRUE(QTest::qWaitFor([&] { return covered(map); }, 5000)) << "the view past the picture stays unbuilt";
    };
    flick(*Show<CMapRasterWnd>(5));
    flick(*Show<CMapPlateWnd>(5));
}

// A pan whose release never reaches the map (a modal dialog took the
// mouse) ends where it got to: the release coming late is no tap.
TEST_F(ChartLayerMaps, APanWhoseReleaseIsLostEndsWhereItGotTo)
{
    const auto lose = [&](CChartLayerMapWnd& map) {
        const int level = map.GetZoomLevel();
        map.OnLButtonDown({200, 150});
        map.OnMouseMove({190, 145});
        {
            QDialog dialog;
            dialog.setModal(true);
            dialog.show();
            QApplication::processEvents();
        }
        map.OnLButtonUp({200, 150});        // where it would be a tap
        EXPECT_EQ(map.GetZoomLevel(), level);
        EXPECT_EQ(parent.Count(WM_RASTER_MAP_CLICKED), 0);
    };
    lose(*Show<CMapRasterWnd>(5));
    lose(*Show<CMapPlateWnd>(1));
}

// "Vidavu Verev" under an airport of the map is offered where the
// directory has an entry for it, and opens that entry.
TEST_F(ChartLayerMaps, TheMapOffersTheDirectoryEntryOfAnAirportThatHasOne)
{
    g_pZuriraZaruvData = new CZuriraZaruvStateList;
    g_pZuriraZaruvData->LoadAllStates(kDataRoot + "US/US/FG/");
    auto map = Show<CMapWnd>(7);
    const CBuildImageBase* built = map->GetShownBuilder();
    const CCoreList* items = built->GetTipList();
    ASSERT_TRUE(items);
    std::set<std::string> offered, notOffered;
    for (int y = 0; y < map->height(); y += 2)
        for (int x = 0; x < map->width(); x += 2) {
            const int index = built->TipIndexAt({x + map->GetScrollOrigin().x, y + map->GetScrollOrigin().y});
            const auto* item = index > 0 && index < items->GetSize()
                                   ? reinterpret_cast<const CTipElement*>(items->GetAt(index))
                                   : nullptr;
            if (!item || item->GetKind() != 1 || item->GetIndex() == 0 ||
                offered.count(item->GetKey()) + notOffered.count(item->GetKey()) > 0)
                continue;
            std::unique_ptr<QMenu> menu(map->BuildContextMenu({x, y}));
            ASSERT_TRUE(menu);
            const QAction* entry = nullptr;
            for (const QAction* action : menu->findChildren<QAction*>())
                if (action->data().toInt() == CMapWnd::kCmdDirectory)
                    entry = action;
            ASSERT_NE(entry, nullptr) << item->GetKey();
            const bool listed = SearchDirectoryByText(item->GetKey())->GetSize() > 0;
            EXPECT_EQ(entry->isEnabled(), listed) << item->GetKey();
            (entry->isEnabled() ? offered : notOffered).insert(item->GetKey());
            if (entry->isEnabled() && receiver.Count(NOTIFY_DIRECTORY_SHOW_AIRPORT) == 0) {
                map->OnMenuCommand(CMapWnd::kCmdDirectory);
                EXPECT_EQ(receiver.Count(NOTIFY_DIRECTORY_SHOW_AIRPORT), 1);
            }
        }
    DeleteZuriraZaruvData();
    EXPECT_FALSE(offered.empty()) << "no airport in view has a directory entry";
}

// The first window point over an item with a hover tip (of the kind asked
// for, when one is); x is -1 when none is.
POINT PointWithATip(const CMapWnd& map, const std::function<bool(const CTipElement&)>& wanted = nullptr)
{
    const CBuildImageBase* built = map.GetShownBuilder();
    const CCoreList* items = built->GetTipList();
    if (!items)
        return {-1, -1};
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            const int index = built->TipIndexAt({x + map.GetScrollOrigin().x, y + map.GetScrollOrigin().y});
            if (index >= 0 && index < items->GetSize()
                && (!wanted || wanted(*reinterpret_cast<const CTipElement*>(items->GetAt(index)))))
                return {x, y};
        }
    return {-1, -1};
}

// In route mode, the pointer moved onto the first item with a hover tip;
// the point, x -1 when no item in view has one.
POINT MoveOntoATip(CMapWnd& map)
{
    map.SetMouseMode(CMapBaseWnd::kModeRoute);
    const POINT over = PointWithATip(map);
    if (over.x >= 0)
        map.OnMouseMove(over);
    return over;
}

// A tip shown for an item under the pointer asks for a frame without a
// build; a change of the map's settings after it is still built.
TEST_F(ChartLayerMaps, ASettingsChangeAfterAHoverTipIsBuilt)
{
    auto map = Show<CMapWnd>(7);
    ASSERT_GE(MoveOntoATip(*map).x, 0) << "no item with a tip in view";
    ASSERT_TRUE(map->GetTipWindow()->isVisible());
    const std::uint64_t before = map->GetShownBuilder()->GetBuildSerial();
    map->OnAppNotify(NOTIFY_MAP_SETTINGS_CHANGED, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !map->IsBuildPending() && map->GetShownBuilder() && map->GetShownBuilder()->GetBuildSerial() != before;
    }, 5000)) << "the changed settings were never drawn";
}

// A hover tip tells of the place under the pointer: it goes when the pointer
// leaves the map and when it moves where the picture has no item, and the
// same item shows it again on the way back.
TEST_F(ChartLayerMaps, AHoverTipGoesWithThePointer)
{
    auto map = Show<CMapWnd>(7);
    map->SetMouseMode(CMapBaseWnd::kModeRoute);
    const POINT over = PointWithATip(*map);
    ASSERT_GE(over.x, 0) << "no item with a tip in view";
    const auto leave = [&] {
        QEvent left(QEvent::Leave);
        QApplication::sendEvent(map.get(), &left);
    };
    const auto offThePicture = [&] { map->OnMouseMove({-100000, -100000}); };
    for (const auto& [what, away] : {std::pair<const char*, std::function<void()>>{"left the map", leave},
                                     {"off the picture", offThePicture}}) {
        SCOPED_TRACE(what);
        map->OnMouseMove(over);
        ASSERT_TRUE(map->GetTipWindow()->isVisible());
        away();
        EXPECT_FALSE(map->GetTipWindow()->isVisible());
        EXPECT_EQ(map->GetHoverIndex(), -1);
    }
    map->OnMouseMove(over);
    EXPECT_TRUE(map->GetTipWindow()->isVisible()) << "shown again on the way back";
}

// The view changed under a pointer at rest (a level chosen in the tool bar,
// the arrow keys' scroll, a picture built anew, the map put away behind
// another tab, another mouse mode): another place is under the pointer, and
// the tip of the place before goes with its view. Coming from another window
// straight onto an item shows its tip without waiting for a move.
TEST_F(ChartLayerMaps, AHoverTipGoesWithTheViewItWasReadFrom)
{
    auto map = Show<CMapWnd>(7);
    const auto shown = [&] {
        QTest::qWait(50);
        return PaintAndWait(*map);
    };
    const auto zoom = [&] {
        const int level = map->GetZoomLevel() == 7 ? 6 : 7;
        map->OnAppNotify(NOTIFY_CHART_ZOOM, reinterpret_cast<void*>(static_cast<std::intptr_t>(level - 1)));
    };
    const auto scroll = [&] { map->OnAppNotify(568, nullptr); };
    const auto builtAnew = [&] {
        const std::uint64_t before = map->GetShownBuilder()->GetBuildSerial();
        map->OnAppNotify(NOTIFY_MAP_SETTINGS_CHANGED, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            map->repaint();
            return !map->IsBuildPending() && map->GetShownBuilder()->GetBuildSerial() != before;
        }, 10000));
    };
    const auto putAway = [&] {
        map->hide();
        QApplication::processEvents();
        map->show();
    };
    const auto otherMode = [&] {
        map->SetMouseMode(CMapBaseWnd::kModeSelect);
        map->OnMouseMove(PointWithATip(*map));
    };
    for (const auto& [what, change] : {std::pair<const char*, std::function<void()>>{"zoomed", zoom},
                                       {"scrolled", scroll},
                                       {"built anew", builtAnew},
                                       {"put away", putAway},
                                       {"another mode", otherMode}}) {
        SCOPED_TRACE(what);
        ASSERT_GE(MoveOntoATip(*map).x, 0) << "no item with a tip in view";
        ASSERT_TRUE(map->GetTipWindow()->isVisible());
        change();
        ASSERT_TRUE(shown());
        EXPECT_FALSE(map->GetTipWindow()->isVisible());
        EXPECT_EQ(map->GetHoverIndex(), -1);
    }

    map->SetMouseMode(CMapBaseWnd::kModeRoute);
    const POINT over = PointWithATip(*map);
    ASSERT_GE(over.x, 0) << "no item with a tip in view";
    QEvent left(QEvent::Leave);
    QApplication::sendEvent(map.get(), &left);
    ASSERT_FALSE(map->GetTipWindow()->isVisible());
    QEnterEvent entered(QPointF(over.x, over.y), QPointF(over.x, over.y), QPointF(map->mapToGlobal(QPoint(over.x, over.y))));
    QApplication::sendEvent(map.get(), &entered);
    EXPECT_TRUE(map->GetTipWindow()->isVisible()) << "no tip for the item the pointer came to";
}

// The text of the hover tip of the item at a window point; empty where
// there is none.
std::string TipTextAt(const CMapWnd& map, POINT at)
{
    const CBuildImageBase* built = map.GetShownBuilder();
    const CCoreList* items = built->GetTipList();
    if (!items)
        return {};
    const int index = built->TipIndexAt({at.x + map.GetScrollOrigin().x, at.y + map.GetScrollOrigin().y});
    return index >= 0 && index < items->GetSize() ? reinterpret_cast<const CTipElement*>(items->GetAt(index))->GetText()
                                                  : std::string();
}

// Under a pointer at rest, a view that moves (the map following the
// aircraft, a scroll) shows the tip of what is under the pointer now: the
// same item keeps its tip, another item shows its own, a place without one
// shows none.
TEST_F(ChartLayerMaps, AHoverTipUnderAPointerAtRestIsReadAnewWithTheView)
{
    auto map = Show<CMapWnd>(7);
    map->SetMouseMode(CMapBaseWnd::kModeRoute);
    // A place among items, with one a scroll step either side.
    POINT over{-1, -1};
    for (int y = 40; y < map->height() - 40 && over.x < 0; y += 2)
        for (int x = 40; x < map->width() - 40 && over.x < 0; x += 2)
            if (!TipTextAt(*map, {x, y}).empty() && !TipTextAt(*map, {x - 25, y}).empty()
                && !TipTextAt(*map, {x + 25, y}).empty())
                over = {x, y};
    ASSERT_GE(over.x, 0) << "no place among items in view";
    // The pointer leaves the windows after, whatever the checks found.
    const std::unique_ptr<void, void (*)(void*)> away(map.get(), [](void*) {
        QCursor::setPos(-10000, -10000);
        QApplication::processEvents();
    });
    QCursor::setPos(map->mapToGlobal(QPoint(over.x, over.y)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return map->GetTipWindow()->isVisible(); }, 2000)) << "no tip at the pointer";
    // Scrolled a step left, back, a step right and back.
    for (const int code : {566, 568, 568, 566}) {
        SCOPED_TRACE(code);
        map->OnAppNotify(code, nullptr);
        QTest::qWait(20);
        ASSERT_TRUE(PaintAndWait(*map));
        const std::string expected = TipTextAt(*map, over);
        EXPECT_EQ(map->GetTipWindow()->isVisible(), !expected.empty());
        if (!expected.empty()) {
            EXPECT_EQ(map->GetTipWindow()->GetTip(), expected);
        }
    }
}

// The ruler's tip tells of the ruler alone: a press shows no tip left from a
// hover, and the bearing and distance stay whole on the map at its edge.
TEST_F(ChartLayerMaps, TheRulersTipShowsTheRulerWholeOnTheMap)
{
    auto map = Show<CMapWnd>(7);
    ASSERT_GE(MoveOntoATip(*map).x, 0) << "no item with a tip in view";
    const std::string hover = map->GetTipWindow()->GetTip();
    ASSERT_TRUE(map->GetTipWindow()->isVisible());

    map->SetMouseMode(CMapBaseWnd::kModeRuler);
    const POINT press{map->width() - 40, 100};
    map->OnLButtonDown(press);
    EXPECT_FALSE(map->GetTipWindow()->isVisible() && map->GetTipWindow()->GetTip() == hover)
        << "the hover tip " << hover << " shown for the ruler";
    map->OnMouseMove({map->width() - 5, 140});
    const CMapTipWnd* tip = map->GetTipWindow();
    EXPECT_TRUE(tip->isVisible());
    EXPECT_NE(tip->GetTip().find('\xB0'), std::string::npos) << tip->GetTip();
    EXPECT_LE(tip->geometry().right(), map->width() - 1) << "the ruler's tip is cut at the map's edge";
    map->OnLButtonUp({map->width() - 5, 140});
    EXPECT_FALSE(tip->isVisible());
}

// An airport's hover tip shows its diagram under the name while the
// Airport Diagrams switch is on, made small enough for the map; other items
// and a switch turned off show the text alone.
TEST_F(ChartLayerMaps, AnAirportsHoverTipShowsItsDiagramWhileTheSwitchIsOn)
{
    CAptDiagramList diagrams;
    ASSERT_TRUE(diagrams.LoadIndex(kDataRoot + "US/US/"));
    theAptDiagramList = &diagrams;
    auto map = Show<CMapWnd>(7);
    map->SetMouseMode(CMapBaseWnd::kModeRoute);
    const POINT airport = PointWithATip(*map, [&](const CTipElement& item) {
        return item.GetKind() == CBuildImageNavInfo::kTipAirport
            && std::unique_ptr<CGDImage>(diagrams.LoadDiagramImage(item.GetKey())) != nullptr;
    });
    const POINT other = PointWithATip(*map, [](const CTipElement& item) {
        return item.GetKind() != CBuildImageNavInfo::kTipAirport;
    });
    ASSERT_GE(airport.x, 0) << "no airport with a diagram in view";
    ASSERT_GE(other.x, 0) << "no other item in view";
    CMapPrefsList& switches = *settings.GetMapPrefsList();
    const struct {
        const char* what;
        POINT at;
        int diagrams;
        bool shown;
    } cases[] = {{"airport", airport, 1, true}, {"other item", other, 1, false}, {"switch off", airport, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        switches.SetAptToolTip(c.diagrams);
        map->OnMouseMove({-100000, -100000});
        map->OnMouseMove(c.at);
        const CMapTipWnd* tip = map->GetTipWindow();
        ASSERT_TRUE(tip->isVisible());
        EXPECT_EQ(!tip->GetPictureSize().isEmpty(), c.shown);
        EXPECT_LE(tip->GetPictureSize().width(), CMapTipWnd::kMaxPictureWidth);
        EXPECT_LE(tip->GetPictureSize().height(), CMapTipWnd::kMaxPictureHeight);
        EXPECT_TRUE(map->rect().contains(tip->geometry())) << "the tip is cut by the map's edge";
    }
    switches.SetAptToolTip(1);
    map.reset();
    theAptDiagramList = nullptr;
}

} // namespace

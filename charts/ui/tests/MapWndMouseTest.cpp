#include "MapWndFixture.h"

#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "BuildImageBase.h"
#include "EntireRouteList.h"
#include "MapGlobals.h"
#include "MovingMapPrefs.h"
#include "MapTipWnd.h"
#include "NotifyCodes.h"
#include "RegistryProfile.h"
#include "ScratchFolder.h"
#include "GreatCircle.h"
#include "Waypoint.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>

namespace {

CWaypoint* Point(const char* ident, double latitude, double longitude)
{
    auto* point = new CWaypoint;
    point->SetIdent(ident);
    point->SetPosition(CChartPoint(latitude, longitude));
    return point;
}

} // namespace

// Preferences that turn the map track up, installed for the object's life.
struct STrackUpPrefs {
    explicit STrackUpPrefs(const std::string& name) : folder(MakeScratchFolder(name))
    {
        prefs.SetOrientation(1);
        theAllPrefs = &prefs;
    }
    ~STrackUpPrefs()
    {
        theAllPrefs = nullptr;
        RemoveScratchFolder(folder);
    }
    STrackUpPrefs(const STrackUpPrefs&) = delete;
    STrackUpPrefs& operator=(const STrackUpPrefs&) = delete;

    static SAppFolderSources Sources(const std::filesystem::path& folder)
    {
        SAppFolderSources sources;
        sources.workingDirectory = folder.string();
        return sources;
    }

    std::filesystem::path folder;
    CAppDataPaths folders{"QzEngine", Sources(folder)};
    CAllPrefs prefs{0, folders, nullptr};
};

class MapWndMouse : public MapWndFixture {
protected:
    void SetUp() override
    {
        MapWndFixture::SetUp();
        trip = std::make_unique<CEntireRouteList>(profile, nullptr);
        trip->GetLegAt(0);
        // Two points a few pixels apart, then a leg of about 400 nm.
        trip->InsertWaypoint(0, Point("ONE", 39.0, -95.0));
        trip->InsertWaypoint(1, Point("TWO", 39.0, -94.99));
        trip->InsertWaypoint(2, Point("FAR", 39.0, -86.5));
        MapGlobals().trip = trip.get();
        map->SetZoomLevel(3, false, true);
        map->OnAppNotify(NOTIFY_ROUTE_CHANGED, nullptr);
        map->SetMouseMode(CMapBaseWnd::kModeRoute);
        ASSERT_TRUE(PaintAndWaitForImage());
    }

    void TearDown() override
    {
        MapGlobals().trip = nullptr;
        MapWndFixture::TearDown();
    }

    // Where a position shows in the window (north-up).
    POINT WindowPoint(const CChartPoint& position) const
    {
        const POINT pixel = map->GetShownBuilder()->PointToPixel(position);
        return {pixel.x - map->GetScrollOrigin().x, pixel.y - map->GetScrollOrigin().y};
    }

    CRegistryProfile profile{std::string()};
    std::unique_ptr<CEntireRouteList> trip;
};

TEST_F(MapWndMouse, PressGrabsTheFirstRoutePointWithinSevenPixels)
{
    const POINT one = WindowPoint(CChartPoint(39.0, -95.0));
    map->OnLButtonDown({one.x + 7, one.y - 7});
    ASSERT_NE(map->GetGrabbedPoint(), nullptr);
    EXPECT_EQ(map->GetGrabbedIndex(), 0);   // TWO is as near: trip order wins
    EXPECT_FALSE(map->IsGrabbedInserted());
    map->OnLButtonUp({one.x + 7, one.y - 7});

    map->OnLButtonDown({one.x - 8, one.y});
    EXPECT_EQ(map->GetGrabbedPoint(), nullptr);
    map->OnLButtonUp({one.x - 8, one.y});
}

TEST_F(MapWndMouse, PressOnALongLegInsertsAPointBeforeTheLegsEnd)
{
    const CChartPoint along = GreatCirclePointAtDistance(CChartPoint(39.0, -94.99), CChartPoint(39.0, -86.5), 250);
    const POINT press = WindowPoint(along);
    map->OnLButtonDown(press);
    ASSERT_NE(map->GetGrabbedPoint(), nullptr);
    EXPECT_EQ(map->GetGrabbedIndex(), 2);
    EXPECT_TRUE(map->IsGrabbedInserted());
    EXPECT_EQ(map->GetRouteCopy()->GetWaypointCount(), 4);
    EXPECT_EQ(trip->GetInsertIndex(), 2);
    EXPECT_EQ(receiver.Count(NOTIFY_MAP_ROUTE_LIST), 1);

    // Dropped where no navigation point lies: the copy is the trip again.
    map->OnMouseMove({press.x + 20, press.y + 20});
    map->OnLButtonUp({press.x + 20, press.y + 20});
    EXPECT_EQ(map->GetGrabbedPoint(), nullptr);
    EXPECT_EQ(map->GetRouteCopy()->GetWaypointCount(), 3);
    EXPECT_EQ(trip->GetWaypointCount(), 3);
}

TEST_F(MapWndMouse, DraggedRoutePointFollowsTheMouseAndIsRestored)
{
    const POINT far = WindowPoint(CChartPoint(39.0, -86.5));
    map->OnLButtonDown(far);
    ASSERT_EQ(map->GetGrabbedIndex(), 2);
    map->OnMouseMove({far.x - 40, far.y + 30});
    const CChartPoint moved = map->GetRouteCopy()->GetWaypointAt(2)->GetPosition();
    EXPECT_LT(moved.GetLatitude(), 39.0);
    EXPECT_LT(moved.GetLongitude(), -86.5);
    map->OnLButtonUp({far.x - 40, far.y + 30});
    EXPECT_DOUBLE_EQ(map->GetRouteCopy()->GetWaypointAt(2)->GetPosition().GetLongitude(), -86.5);
}

TEST_F(MapWndMouse, ReleaseFarFromThePressZoomsToTheBox)
{
    const POINT start{100, 250};
    map->OnLButtonDown(start);
    ASSERT_EQ(map->GetGrabbedPoint(), nullptr);
    map->OnMouseMove({104, 254});
    map->OnLButtonUp({104, 254});   // 4 pixels: a box, which fits the closest level
    EXPECT_EQ(map->GetZoomLevel(), 8);
    EXPECT_EQ(receiver.Count(NOTIFY_MAP_VIEW_CHANGED), 1);
}

TEST_F(MapWndMouse, ReleaseNearThePressIsAClickThatKeepsTheView)
{
    map->OnLButtonDown({100, 250});
    map->OnLButtonUp({103, 247});
    EXPECT_EQ(map->GetZoomLevel(), 3);
    EXPECT_EQ(receiver.Count(NOTIFY_MAP_VIEW_CHANGED), 0);
}

TEST_F(MapWndMouse, RulerShowsTrueBearingAndDistanceWithoutVariation)
{
    map->SetMouseMode(CMapBaseWnd::kModeRuler);
    const POINT one = WindowPoint(CChartPoint(39.0, -95.0));
    const POINT far = WindowPoint(CChartPoint(39.0, -86.5));
    map->OnLButtonDown(one);
    map->OnMouseMove(far);
    const std::string tip = map->GetTipWindow()->GetTip();
    EXPECT_NE(tip.find("\xB0T "), std::string::npos) << tip;
    EXPECT_EQ(tip.rfind("8", 0), 0u) << tip;   // roughly east: 8x.x degrees
    map->OnLButtonUp(far);
    EXPECT_FALSE(map->GetTipWindow()->isVisible());
}

TEST_F(MapWndMouse, FramesFollowTheTripsActivePointAndPositionWhileAPointIsDragged)
{
    // The receiver moves the trip on; the window draws its next frame from there.
    trip->SetActiveIndex(1);
    trip->SetCurrentPosition(CChartPoint(39.2, -94.0));
    trip->SetCurrentPosition(CChartPoint(39.0, -94.99));   // passing TWO: FAR becomes active
    map->repaint();
    EXPECT_EQ(map->GetRouteCopy()->GetActiveIndex(), 2);
    EXPECT_DOUBLE_EQ(map->GetRouteCopy()->GetCurrentPosition().GetLatitude(), 39.0);
    EXPECT_DOUBLE_EQ(map->GetRouteCopy()->GetCurrentPosition().GetLongitude(), -94.99);

    // A point held by the mouse stays where it was dragged.
    const POINT far = WindowPoint(CChartPoint(39.0, -86.5));
    map->OnLButtonDown(far);
    map->OnMouseMove({far.x - 20, far.y});
    const double dragged = map->GetRouteCopy()->GetWaypointAt(2)->GetPosition().GetLongitude();
    EXPECT_NE(dragged, -86.5);
    trip->SetCurrentPosition(CChartPoint(39.1, -94.5));
    map->repaint();
    EXPECT_DOUBLE_EQ(map->GetRouteCopy()->GetWaypointAt(2)->GetPosition().GetLongitude(), dragged);
    EXPECT_DOUBLE_EQ(map->GetRouteCopy()->GetCurrentPosition().GetLongitude(), -94.5);
    map->OnLButtonUp({far.x - 20, far.y});
}

// The trip changing under a dragged point (a plan made elsewhere, the
// receiver's leg sequencing) refreshes the route copy, and the picture can
// go (GL stopped); either ends the drag, and nothing of the dragged copy is
// held or kept.
TEST_F(MapWndMouse, ADragEndedByARouteChangeOrALostPictureHoldsNoPoint)
{
    const POINT far = WindowPoint(CChartPoint(39.0, -86.5));
    const std::pair<int, void*> interruptions[] = {{NOTIFY_ROUTE_CHANGED, nullptr}, {671, nullptr}};
    for (const auto& [code, data] : interruptions) {
        map->OnLButtonDown(far);
        ASSERT_EQ(map->GetGrabbedIndex(), 2) << code;
        map->OnMouseMove({far.x - 20, far.y});
        map->OnAppNotify(code, data);
        map->OnMouseMove({far.x - 40, far.y + 10});
        EXPECT_EQ(map->GetGrabbedPoint(), nullptr) << code;
        map->OnLButtonUp({far.x - 40, far.y + 10});
        EXPECT_DOUBLE_EQ(map->GetRouteCopy()->GetWaypointAt(2)->GetPosition().GetLongitude(), -86.5) << code;
        EXPECT_EQ(trip->GetWaypointCount(), 3) << code;
        map->OnAppNotify(670, nullptr);
        ASSERT_TRUE(PaintAndWaitForImage()) << code;
    }
}

// A route box, a route point moved or a ruler whose release goes elsewhere
// (a modal dialog takes the mouse; the mouse comes back with no button held)
// is dropped: no zoom to a box, no point taken, the trip's route and the
// view as they were, nothing left drawn or following the mouse.
TEST_F(MapWndMouse, AGestureWhoseReleaseIsLostIsDropped)
{
    const POINT far = WindowPoint(CChartPoint(39.0, -86.5));
    struct SGesture {
        const char* what;
        int mode;
        POINT press;
    };
    const SGesture gestures[] = {
        {"a route box", CMapBaseWnd::kModeRoute, {100, 250}},
        {"a route point moved", CMapBaseWnd::kModeRoute, far},
        {"a ruler", CMapBaseWnd::kModeRuler, {100, 250}},
    };
    struct SLoss {
        const char* what;
        std::function<void()> lose;
    };
    auto moveWithoutButton = [this](POINT at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at.x, at.y), QPointF(at.x, at.y), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(map.get(), &move);
    };
    const SLoss losses[] = {
        {"a modal dialog opened",
         [] {
             QDialog dialog;
             dialog.setModal(true);
             dialog.show();
             QApplication::processEvents();
         }},
        {"the mouse seen moving without the button", [&] { moveWithoutButton({far.x - 60, far.y + 40}); }},
    };
    for (const SGesture& gesture : gestures) {
        for (const SLoss& loss : losses) {
            const std::string what = std::string(gesture.what) + ", " + loss.what;
            map->SetMouseMode(gesture.mode);
            map->OnLButtonDown(gesture.press);
            map->OnMouseMove({gesture.press.x - 40, gesture.press.y + 30});
            loss.lose();
            moveWithoutButton({gesture.press.x - 80, gesture.press.y + 50});
            EXPECT_EQ(settings->GetRouteDrag(), 0) << what;
            EXPECT_EQ(settings->GetRulerDrag(), 0) << what;
            EXPECT_FALSE(map->GetTipWindow()->isVisible()) << what;
            EXPECT_EQ(map->GetGrabbedPoint(), nullptr) << what;
            EXPECT_DOUBLE_EQ(map->GetRouteCopy()->GetWaypointAt(2)->GetPosition().GetLongitude(), -86.5) << what;
            EXPECT_EQ(trip->GetWaypointCount(), 3) << what;
            EXPECT_EQ(map->GetZoomLevel(), 3) << what;
            EXPECT_EQ(receiver.Count(NOTIFY_MAP_VIEW_CHANGED), 0) << what;
            // A release arriving late is not taken for a click.
            map->OnLButtonUp({gesture.press.x - 80, gesture.press.y + 50});
            EXPECT_EQ(receiver.Count(NOTIFY_MAP_CLICK), 0) << what;
        }
    }
}

// A command that sets the view anew while the pilot's hand holds the map (a
// new route from Ctrl+N, Show Route, a place located or centred, a level
// chosen): a drag over the old view ends where it got to. The moves and the
// release that follow do not act on the new view with the old one's points:
// a pan does not throw the map elsewhere, a box does not zoom, no ruler or
// tip is left drawn.
TEST_F(MapWndMouse, ADragWhoseViewIsSetAnewEnds)
{
    CChartPoint place(40.0, -94.0);
    const struct {
        const char* what;
        int code;
        void* data;
    } commands[] = {
        {"a new route", NOTIFY_DOC_UPDATED, nullptr},
        {"Show Route", NOTIFY_SHOW_ROUTE, nullptr},
        {"a place located", NOTIFY_LOCATE_ON_MAP, &place},
        {"a place centred", 75, &place},
        {"a level chosen", NOTIFY_CHART_ZOOM, reinterpret_cast<void*>(std::intptr_t(5))},
    };
    const std::pair<const char*, int> gestures[] = {
        {"a pan", CMapBaseWnd::kModeSelect},
        {"a route box", CMapBaseWnd::kModeRoute},
        {"a ruler", CMapBaseWnd::kModeRuler},
    };
    for (const auto& command : commands) {
        for (const auto& [gesture, mode] : gestures) {
            SCOPED_TRACE(std::string(gesture) + ", " + command.what);
            map->SetZoomLevel(3, false, true);
            map->CenterOn(CChartPoint(39.0, -95.0));
            ASSERT_TRUE(PaintAndWaitForImage());
            map->SetMouseMode(mode);
            map->OnLButtonDown({100, 250});
            map->OnMouseMove({140, 220});
            map->OnAppNotify(command.code, command.data);
            const int level = map->GetZoomLevel();
            const CChartPoint centre = map->GetCenter();
            const int viewChanges = receiver.Count(NOTIFY_MAP_VIEW_CHANGED);
            map->OnMouseMove({200, 180});
            EXPECT_EQ(settings->GetRouteDrag(), 0);
            EXPECT_EQ(settings->GetRulerDrag(), 0);
            EXPECT_FALSE(map->GetTipWindow()->isVisible());
            map->OnLButtonUp({200, 180});
            EXPECT_EQ(map->GetZoomLevel(), level);
            EXPECT_DOUBLE_EQ(map->GetCenter().GetLatitude(), centre.GetLatitude());
            EXPECT_DOUBLE_EQ(map->GetCenter().GetLongitude(), centre.GetLongitude());
            EXPECT_EQ(receiver.Count(NOTIFY_MAP_VIEW_CHANGED), viewChanges);
        }
    }
}

// A track-up map turns the frame about the window's middle so that the
// track points up: a place at picture offset (dx, dy) from the middle shows
// turned left by the track. Whatever the turn, the ruler measures between
// the places under its ends and a zoom click centres on the place clicked.
TEST_F(MapWndMouse, OnATrackUpMapTheRulerAndTheZoomClicksTakeThePlaceUnderTheCursor)
{
    STrackUpPrefs trackUp("qz-map-track-up");
    CAllPrefs& prefs = trackUp.prefs;
    const POINT middle{map->width() / 2, map->height() / 2};
    // Where a place shows in the window on a map turned by the track.
    const auto shownAt = [&](const CChartPoint& place, double trackDeg) {
        const POINT pixel = map->GetShownBuilder()->PointToPixel(place);
        const double dx = pixel.x - map->GetScrollOrigin().x - middle.x;
        const double dy = pixel.y - map->GetScrollOrigin().y - middle.y;
        const double turn = trackDeg * std::numbers::pi / 180;
        return POINT{middle.x + static_cast<int>(std::lround(dx * std::cos(turn) + dy * std::sin(turn))),
                     middle.y + static_cast<int>(std::lround(dy * std::cos(turn) - dx * std::sin(turn)))};
    };
    for (const double track : {90.0, 180.0, 270.0, 33.0}) {
        SCOPED_TRACE(track);
        prefs.SetCourse(track);
        map->SetZoomLevel(3, false, true);
        map->CenterOn(CChartPoint(39.0, -95.0));
        ASSERT_TRUE(PaintAndWaitForImage());
        // Two places about 60 pixels from the middle, east and north-east.
        const CChartPoint from = map->GetCenter();
        const CChartPoint east = map->GetShownBuilder()->PixelToPoint(
            {middle.x + map->GetScrollOrigin().x + 60, middle.y + map->GetScrollOrigin().y});
        const CChartPoint northEast = map->GetShownBuilder()->PixelToPoint(
            {middle.x + map->GetScrollOrigin().x + 40, middle.y + map->GetScrollOrigin().y - 45});

        map->SetMouseMode(CMapBaseWnd::kModeRuler);
        map->OnLButtonDown(shownAt(from, track));
        map->OnMouseMove(shownAt(east, track));
        double distanceNm = 0;
        const double course = GreatCircleCourse(from, east, distanceNm);
        const std::string tip = map->GetTipWindow()->GetTip();
        const std::size_t unit = tip.find("\xB0T ");
        ASSERT_NE(unit, std::string::npos) << tip;
        EXPECT_NEAR(std::atof(tip.c_str()), course, 1.5) << tip;
        EXPECT_NEAR(std::atof(tip.c_str() + unit + 3), distanceNm, 0.03 * distanceNm) << tip;
        map->OnLButtonUp(shownAt(east, track));

        const double degreesPerPixel = std::fabs(east.GetLongitude() - from.GetLongitude()) / 60;
        for (const int mode : {CMapBaseWnd::kModeZoomIn, CMapBaseWnd::kModeZoomOut}) {
            map->SetMouseMode(mode);
            map->OnLButtonDown(shownAt(northEast, track));
            map->OnLButtonUp(shownAt(northEast, track));
            EXPECT_NEAR(map->GetCenter().GetLatitude(), northEast.GetLatitude(), 2 * degreesPerPixel) << mode;
            EXPECT_NEAR(map->GetCenter().GetLongitude(), northEast.GetLongitude(), 2 * degreesPerPixel) << mode;
            map->CenterOn(from);
            ASSERT_TRUE(PaintAndWaitForImage());
        }
    }
}

// Every corner of the window, turned by the track, shows a place of the
// picture shown, not the black beyond its edge.
static void ExpectThePictureHoldsTheWindowTurnedBy(const CMapWnd& map, double trackDeg)
{
    const RECT& picture = map.GetShownBuilder()->GetPixelRect();
    const POINT middle{map.width() / 2, map.height() / 2};
    const double turn = trackDeg * std::numbers::pi / 180;
    for (const POINT corner : {POINT{0, 0}, POINT{map.width(), 0}, POINT{0, map.height()},
                               POINT{map.width(), map.height()}}) {
        // The picture pixel the turned frame shows at the window's corner.
        const double wx = corner.x - middle.x;
        const double wy = corner.y - middle.y;
        const double x = middle.x + map.GetScrollOrigin().x + wx * std::cos(turn) - wy * std::sin(turn);
        const double y = middle.y + map.GetScrollOrigin().y + wx * std::sin(turn) + wy * std::cos(turn);
        EXPECT_TRUE(x >= picture.left && x <= picture.right && y >= picture.top && y <= picture.bottom)
            << "window corner " << corner.x << ", " << corner.y << " shows picture pixel " << x << ", " << y;
    }
}

// A track-up frame turns the picture under the window: whatever the track,
// every corner of a wide window still shows a place of the picture, not the
// black beyond its edge.
TEST_F(MapWndMouse, OnATrackUpMapThePictureHoldsTheWholeWindowAtEveryTurn)
{
    STrackUpPrefs trackUp("qz-map-track-up-picture");
    CAllPrefs& prefs = trackUp.prefs;
    map->resize(1380, 660);
    for (const double track : {33.0, 60.0, 90.0, 137.0, 300.0}) {
        SCOPED_TRACE(track);
        prefs.SetCourse(track);
        map->CenterOn(CChartPoint(39.0, -95.0 + track / 100));
        ASSERT_TRUE(PaintAndWaitForImage());
        ExpectThePictureHoldsTheWindowTurnedBy(*map, track);
    }
}

// A picture is held whole as tile textures: a track-up one is the square
// every turn of the window covers and a margin for the way the aircraft
// flies before the next build, no more. Either map keeps its picture while
// the view moves within its margin, and builds anew past it.
TEST_F(MapWndMouse, APictureHoldsTheViewAndItsMarginAndIsBuiltAnewPastIt)
{
    // The rebuild test stops this short of the picture's top and bottom.
    constexpr int kVerticalSlack = 100;
    const struct {
        bool trackUp;
        int marginX, marginY;
    } maps[] = {
        {false, CMapWnd::kMarginXPx, CMapWnd::kMarginYPx},
        {true, CMapWnd::kTurnedMarginXPx, CMapWnd::kTurnedMarginYPx},
    };
    for (const auto& kind : maps) {
        SCOPED_TRACE(kind.trackUp ? "track up" : "north up");
        std::unique_ptr<STrackUpPrefs> trackUp;
        if (kind.trackUp) {
            trackUp = std::make_unique<STrackUpPrefs>("qz-map-margins");
            trackUp->prefs.SetCourse(60);
        }
        map->resize(1380, 660);
        map->SetZoomLevel(6, false, true);
        map->CenterOn(CChartPoint(39.0, -94.5));
        ASSERT_TRUE(PaintAndWaitForImage());
        const CBuildImageBase* built = map->GetShownBuilder();
        const RECT shown = CMapBaseWnd::ShownArea({0, 0, map->width(), map->height()}, kind.trackUp);
        const RECT& picture = built->GetImageRect();
        EXPECT_EQ(picture.right - picture.left, shown.right - shown.left + 2 * kind.marginX);
        EXPECT_EQ(picture.bottom - picture.top, shown.bottom - shown.top + 2 * kind.marginY);

        const CChartPoint centre = map->GetCenter();
        const POINT pixel = built->GetProjection()->PointToPixel(centre);
        const auto movedBy = [&](int east, int south) {
            CChartPoint moved;
            built->GetProjection()->PixelToPoint({pixel.x + east, pixel.y + south}, moved);
            return moved;
        };
        const int wayX = kind.marginX;
        const int wayY = kind.marginY - kVerticalSlack;
        for (const POINT within : {POINT{wayX - 2, 0}, POINT{-wayX + 2, 0}, POINT{0, wayY - 2}, POINT{0, -wayY + 2}}) {
            map->ScrollToPoint(movedBy(within.x, within.y));
            map->EnsureImage(false);
            EXPECT_FALSE(map->IsBuildPending()) << "moved " << within.x << ", " << within.y;
        }
        for (const POINT past : {POINT{wayX + 2, 0}, POINT{0, wayY + 2}}) {
            map->ScrollToPoint(movedBy(past.x, past.y));
            map->EnsureImage(false);
            EXPECT_TRUE(map->IsBuildPending()) << "moved " << past.x << ", " << past.y;
            ASSERT_TRUE(WaitForTheBuild());
            map->CenterOn(centre);
            ASSERT_TRUE(PaintAndWaitForImage());
            built = map->GetShownBuilder();
        }
    }
}

// With the aircraft at the foot of a track-up map, a turn swings the view's
// centre around it. Until the next build comes, the picture shown still holds
// every corner of the window at the new track.
TEST_F(MapWndMouse, TheAircraftLowOnATrackUpMapTurnsWithinThePicture)
{
    const CChartPoint aircraft(39.0, -94.5);
    constexpr double kTrack = 60;
    for (const double turn : {37.0, 45.0, 60.0, 90.0, -90.0}) {
        SCOPED_TRACE(turn);
        STrackUpPrefs trackUp("qz-map-turn-low");
        trackUp.prefs.GetMovingMapPrefs()->SetAircraftScreenPos(CMovingMapPrefs::kLowestScreenPos);
        trackUp.prefs.SetCourse(kTrack);
        map->resize(1380, 660);
        map->SetZoomLevel(8, false, true);
        map->CenterOn(aircraft);
        ASSERT_TRUE(PaintAndWaitForImage());
        map->CenterOnAircraft(aircraft);
        ASSERT_TRUE(PaintAndWaitForImage());

        // The frame turns the view; the next fix centres it anew.
        trackUp.prefs.SetCourse(kTrack + turn);
        for (int fix = 0; fix < 2; ++fix) {
            map->CenterOnAircraft(aircraft);
            map->EnsureImage(false);
            map->repaint();
        }
        ExpectThePictureHoldsTheWindowTurnedBy(*map, kTrack + turn);
        ASSERT_TRUE(WaitForTheBuild());
    }
}

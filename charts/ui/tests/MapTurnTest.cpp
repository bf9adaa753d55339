// Every map window north up and on a track-up map turned by 90, 180, 270 and
// 33 degrees over the sample data set: a place is drawn where the window says it is,
// and every way the mouse or the aircraft reaches the ground takes the place
// drawn under the window point. The truth is the drawn frame itself: a
// locate marker put on a place and found in the picture. A last table reads
// the windows' sources, so that a new conversion written by hand, past the
// map base's, fails here too.

#include "ChartLayerMapsFixture.h"

#include "AllPrefs.h"
#include "AppMessages.h"
#include "BuildImageBase.h"
#include "DisplayChartWnd.h"
#include "EntireRouteList.h"
#include "FinalDraw.h"
#include "HeldReceiver.h"
#include "GreatCircle.h"
#include "MapGlobals.h"
#include "MapPlateWnd.h"
#include "MapRasterWnd.h"
#include "MapTipWnd.h"
#include "MapWnd.h"
#include "MovingMapCtrl.h"
#include "QzPaths.h"
#include "RasterList.h"
#include "NotifyCodes.h"
#include "Plate.h"
#include "RegistryProfile.h"
#include "RendererGlobals.h"
#include "ScratchAppPrefs.h"
#include "Waypoint.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

const double kTurns[] = {0.0, 90.0, 180.0, 270.0, 33.0};

double Distance(POINT a, POINT b)
{
    return std::hypot(double(a.x - b.x), double(a.y - b.y));
}

class MapTurn : public ChartLayerMaps {
protected:
    void SetUp() override
    {
        ChartLayerMaps::SetUp();
        appPrefs.emplace("qz-map-turn");
        Prefs().SetOrientation(1);
        seaTac = settings.GetCenter();
    }
    void TearDown() override
    {
        g_pMovingMapCtrl = nullptr;
        if (gps)
            gps->CloseDevice();
        // The receiver's profile writes itself back as it goes: gone first,
        // it leaves nothing in the folder removed after it.
        gps.reset();
        gpsProfile.reset();
        appPrefs.reset();
        ChartLayerMaps::TearDown();
    }

    // The map turned as a track-up map is on that track, drawn anew.
    void Turn(CMapBaseWnd& window, double trackDeg)
    {
        Prefs().SetCourse(trackDeg);
        ASSERT_TRUE(PaintAndWait(window));
    }

    // The place a picture pixel off the window's middle shows on the
    // picture as built (north up): a place given without the turn.
    static CChartPoint PlaceOff(const CMapBaseWnd& window, int dx, int dy)
    {
        const POINT centre = window.GetShownBuilder()->PointToPixel(window.GetCenter());
        return window.GetShownBuilder()->PixelToPoint({centre.x + dx, centre.y + dy});
    }

    // Where a locate marker on the place comes out in a window-sized
    // picture: the middle of what it changes.
    static std::optional<POINT> MarkerIn(const std::function<std::unique_ptr<CGDImage>()>& draw,
                                         CDisplayMapPrefs& shown, const CChartPoint& place)
    {
        shown.SetLocateMarker(0, 0, 0, place);
        const std::unique_ptr<CGDImage> without = draw();
        shown.SetLocateMarker(1, 0, 6, place);
        const std::unique_ptr<CGDImage> with = draw();
        shown.SetLocateMarker(0, 0, 0, place);
        if (!without || !with)
            return std::nullopt;
        double x = 0, y = 0;
        int count = 0;
        for (int row = 0; row < with->GetHeight(); ++row)
            for (int column = 0; column < with->GetWidth(); ++column)
                if (with->GetPixel(column, row) != without->GetPixel(column, row)) {
                    x += column;
                    y += row;
                    ++count;
                }
        if (count == 0)
            return std::nullopt;
        return POINT{static_cast<int>(std::lround(x / count)), static_cast<int>(std::lround(y / count))};
    }

    // The window's own frame, as its paint composes it; null when none.
    static std::unique_ptr<CGDImage> Frame(CMapBaseWnd& window)
    {
        CDisplayMapPrefs& shown = *window.GetDisplayPrefs();
        window.GetRenderer()->DrawView(*window.GetShownBuilder(), shown, {window.width(), window.height()},
                                       window.GetCenter(), nullptr, true);
        const CGDImage* frame = shown.GetMapSnapshot();
        if (!frame)
            return nullptr;
        auto copy = std::make_unique<CGDImage>(frame->GetWidth(), frame->GetHeight());
        copy->PasteImage(*frame, 0, 0, 0, 0);
        return copy;
    }

    // The plate map about Sea-Tac at the level, turned to the track. The
    // track is set first: a map built at the last window's turn and then
    // turned keeps that build's larger picture, whose pixels may round a
    // place one off those of a window built at this turn.
    std::unique_ptr<CMapPlateWnd> ShowPlateMap(int level, double turn)
    {
        settings.SetCenter(seaTac);
        Prefs().SetCourse(turn);
        return Show<CMapPlateWnd>(level);
    }

    // Where a locate marker on the place comes out in the window's frame.
    static std::optional<POINT> DrawnAt(CMapBaseWnd& window, const CChartPoint& place)
    {
        return MarkerIn([&] { return Frame(window); }, *window.GetDisplayPrefs(), place);
    }

    // Whether the plate map's frame shows a disc in a window pixel: the
    // pixels the plate-marker switch changes.
    std::function<bool(POINT)> DiscShownBy(CMapPlateWnd& map)
    {
        std::shared_ptr<const CGDImage> with = Frame(map);
        settings.SetProcMarkers(0);
        std::shared_ptr<const CGDImage> without = Frame(map);
        settings.SetProcMarkers(1);
        EXPECT_TRUE(with && without);
        return [with, without](POINT p) {
            return with && without && with->GetPixel(p.x, p.y) != without->GetPixel(p.x, p.y);
        };
    }

    // The airport a tap on the plate map picks; null when none.
    const CWaypoint* TapPicks(CMapPlateWnd& map, POINT at)
    {
        parent.messages.clear();
        map.OnLButtonDown(at);
        map.OnLButtonUp(at);
        QCoreApplication::processEvents();
        EXPECT_LE(parent.Count(WM_PLATE_PICKED), 1) << "tapped " << at.x << ", " << at.y;
        if (parent.Count(WM_PLATE_PICKED) == 0)
            return nullptr;
        return reinterpret_cast<const SPlateMap*>(parent.messages.back().wParam)->plate->GetAirport();
    }

    CAllPrefs& Prefs() { return appPrefs->Prefs(); }

    // A receiver on the place, flying the track, heard by the window.
    void FlyOver(CMapBaseWnd& window, const CChartPoint& place, double trackDeg)
    {
        if (!gps) {
            gpsProfile = std::make_unique<CRegistryProfile>((appPrefs->Folder() / "gps.ini").string());
            gps = std::make_unique<CMovingMapCtrl>(*gpsProfile);
            held = std::make_shared<CHeldReceiver>();
            gps->OpenReceiver(held);
            g_pMovingMapCtrl = gps.get();
        }
        held->SetPosition(place);
        held->SetCourse(CCourse(trackDeg, 0, CCourse::TrueCourse));
        window.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    }

    // Every kind of map window, each shown at level 6.
    struct SMapWindow {
        const char* window;
        std::function<std::unique_ptr<CMapBaseWnd>()> show;
    };
    std::vector<SMapWindow> MapWindows()
    {
        return {
            {"vector map", [&] { return Show<CMapWnd>(6); }},
            {"scanned chart overview", [&] { return Show<CMapRasterWnd>(6); }},
            {"plate map", [&] { return Show<CMapPlateWnd>(6); }},
        };
    }

    // Where every window of a case starts: the actions move the shared
    // settings' centre.
    CChartPoint seaTac;
    std::optional<ScratchAppPrefs> appPrefs;
    std::unique_ptr<CRegistryProfile> gpsProfile;
    std::unique_ptr<CMovingMapCtrl> gps;
    std::shared_ptr<CHeldReceiver> held;
};

// The shared conversions of every map window against its drawn frame: a
// place lands where WindowPointOf says, and GroundPointAt takes that window
// point back to the place.
TEST_F(MapTurn, EveryMapWindowDrawsAPlaceAtItsWindowPointAndTakesItBack)
{
    for (const auto& w : MapWindows()) {
        std::unique_ptr<CMapBaseWnd> map = w.show();
        for (const double turn : kTurns) {
            SCOPED_TRACE(testing::Message() << w.window << " at " << turn);
            Turn(*map, turn);
            for (const POINT off : {POINT{70, 0}, POINT{-60, 45}, POINT{25, -80}}) {
                const CChartPoint place = PlaceOff(*map, off.x, off.y);
                const std::optional<POINT> drawn = DrawnAt(*map, place);
                ASSERT_TRUE(drawn);
                EXPECT_LE(Distance(map->WindowPointOf(place), *drawn), 2.0);
                EXPECT_LE(Distance(map->WindowPointOf(map->GroundPointAt(*drawn)), *drawn), 2.0);
            }
        }
    }
}

// A track-up frame turns the picture under the window, so that a turned
// window shows more of it than its own rectangle: at every turn, in a wide
// window and in a tall one (the in-flight plate page's map), the shown build
// holds the place under every corner and edge of the window. A place beyond
// it has no background and shows black.
TEST_F(MapTurn, EveryMapWindowsBuildHoldsAllItsTurnedWindowShows)
{
    for (const auto& w : MapWindows()) {
        std::unique_ptr<CMapBaseWnd> map = w.show();
        for (const SIZE size : {SIZE{400, 300}, SIZE{300, 400}}) {
            map->resize(size.cx, size.cy);
            for (const double turn : kTurns) {
                SCOPED_TRACE(testing::Message() << w.window << " " << size.cx << " x " << size.cy << " at " << turn);
                Turn(*map, turn);
                const CChartRect built = map->GetShownBuilder()->GetViewChartRect();
                const int right = size.cx - 1;
                const int bottom = size.cy - 1;
                for (const POINT at : {POINT{0, 0}, POINT{right / 2, 0}, POINT{right, 0}, POINT{right, bottom / 2},
                                       POINT{right, bottom}, POINT{right / 2, bottom}, POINT{0, bottom},
                                       POINT{0, bottom / 2}})
                    EXPECT_TRUE(built.ContainsPoint(map->GroundPointAt(at)))
                        << "the window's point " << at.x << ", " << at.y << " lies beyond the build";
            }
        }
    }
}

// Each way a window point reaches the ground, taken at the place drawn there.
TEST_F(MapTurn, EveryPathActsOnThePlaceDrawnUnderTheCursor)
{
    for (const double turn : kTurns) {
        SCOPED_TRACE(turn);
        settings.SetCenter(seaTac);
        std::unique_ptr<CMapWnd> vector = Show<CMapWnd>(6);
        Turn(*vector, turn);
        const CChartPoint from = vector->GetCenter();
        const CChartPoint to = PlaceOff(*vector, 80, 30);
        const std::optional<POINT> fromDrawn = DrawnAt(*vector, from);
        const std::optional<POINT> toDrawn = DrawnAt(*vector, to);
        ASSERT_TRUE(fromDrawn && toDrawn);
        const POINT fromAt = *fromDrawn;
        const POINT toAt = *toDrawn;
        const double nmPerPixel = GreatCircleDistanceNm(from, PlaceOff(*vector, 1, 0));

        // The ruler measures between the places drawn under its ends.
        vector->SetMouseMode(CMapBaseWnd::kModeRuler);
        vector->OnLButtonDown(fromAt);
        vector->OnMouseMove(toAt);
        double distanceNm = 0;
        const double course = GreatCircleCourse(from, to, distanceNm);
        const std::string tip = vector->GetTipWindow()->GetTip();
        const std::size_t unit = tip.find("\xB0M ");
        ASSERT_NE(unit, std::string::npos) << tip;
        const double bearing = std::fmod(course - airports.GetNearestMagVar(from) + 360, 360);
        EXPECT_NEAR(std::atof(tip.c_str()), bearing, 2) << "ruler: " << tip;
        EXPECT_NEAR(std::atof(tip.c_str() + unit + 3), distanceNm, 3 * nmPerPixel) << "ruler: " << tip;
        vector->OnLButtonUp(toAt);

        // A zoom click centres the place drawn under it.
        vector->SetMouseMode(CMapBaseWnd::kModeZoomIn);
        vector->OnLButtonDown(toAt);
        vector->OnLButtonUp(toAt);
        EXPECT_LE(GreatCircleDistanceNm(vector->GetCenter(), to), 2 * nmPerPixel) << "zoom click";
        vector->SetZoomLevel(6, false, true);
        vector->CenterOn(from);
        Turn(*vector, turn);

        // The hand drags the place drawn under it to where it lets go.
        vector->SetMouseMode(CMapBaseWnd::kModeSelect);
        vector->OnLButtonDown(toAt);
        vector->OnMouseMove(fromAt);
        vector->OnLButtonUp(fromAt);
        EXPECT_LE(GreatCircleDistanceNm(vector->GetCenter(), to), 2 * nmPerPixel) << "pan";
        vector->CenterOn(from);
        Turn(*vector, turn);

        // The visible area holds every place drawn in the window.
        const CChartRect visible = vector->GetVisibleChartRect();
        for (const POINT corner : {POINT{0, 0}, POINT{400, 0}, POINT{0, 300}, POINT{400, 300}}) {
            const CChartPoint place = vector->GroundPointAt(corner);
            EXPECT_TRUE(visible.GetWest() <= place.GetLongitude() + 1e-9
                        && place.GetLongitude() <= visible.GetEast() + 1e-9
                        && visible.GetSouth() <= place.GetLatitude() + 1e-9
                        && place.GetLatitude() <= visible.GetNorth() + 1e-9)
                << "visible area misses the corner " << corner.x << ", " << corner.y;
        }

        // The picture printed from the window shows each place where the
        // window draws it.
        const std::optional<POINT> printed =
            MarkerIn([&] { return std::unique_ptr<CGDImage>(vector->RenderToImage()); }, settings, to);
        ASSERT_TRUE(printed) << "printed picture";
        EXPECT_LE(Distance(*printed, toAt), 3.0) << "printed picture";
        vector->CenterOn(from);
        Turn(*vector, turn);

        // Keeping the aircraft in view: drawn well inside, the view stays;
        // drawn at the top edge, the view moves on so that it shows inside.
        FlyOver(*vector, from, turn);
        gps->SetMovingMode(CMapBaseWnd::kTrackKeepInView);
        vector->OnAppNotify(NOTIFY_MOVING_MAP_MODE, nullptr);
        Turn(*vector, turn);
        const CChartPoint inside = vector->GroundPointAt({200 + 150, 150 + 40});
        const CChartPoint centre = vector->GetCenter();
        FlyOver(*vector, inside, turn);
        EXPECT_LE(GreatCircleDistanceNm(vector->GetCenter(), centre), nmPerPixel) << "kept in view, inside";
        const CChartPoint atTop = vector->GroundPointAt({200, 6});
        FlyOver(*vector, atTop, turn);
        Turn(*vector, turn);
        const POINT shown = vector->WindowPointOf(atTop);
        EXPECT_TRUE(shown.x > 25 && shown.x < 375 && shown.y > 18 && shown.y < 282)
            << "kept in view at the top: now at " << shown.x << ", " << shown.y;
        g_pMovingMapCtrl = nullptr;
        gps->CloseDevice();
        gps.reset();

        // The scanned chart overview's tap names the place drawn under it.
        settings.SetCenter(seaTac);
        std::unique_ptr<CMapRasterWnd> overview = Show<CMapRasterWnd>(6);
        Turn(*overview, turn);
        const CChartPoint tapped = PlaceOff(*overview, -50, 60);
        const std::optional<POINT> tappedDrawn = DrawnAt(*overview, tapped);
        ASSERT_TRUE(tappedDrawn) << "overview tap";
        const POINT tappedAt = *tappedDrawn;
        parent.messages.clear();
        overview->OnLButtonDown(tappedAt);
        overview->OnLButtonUp(tappedAt);
        QCoreApplication::processEvents();
        ASSERT_EQ(parent.Count(WM_RASTER_MAP_CLICKED), 1) << "overview tap";
        EXPECT_LE(GreatCircleDistanceNm(parent.messages.back().point, tapped), 2 * nmPerPixel) << "overview tap";
        overview.reset();

        // The plate map picks the airport drawn under the tap, off the
        // middle, between Boeing Field and Sea-Tac.
        const CWaypoint* boeing = plates.FindFirstPlate("KBFI")->GetAirport();
        settings.SetCenter(CChartPoint((seaTac.GetLatitude() + boeing->GetPosition().GetLatitude()) / 2,
                                       (seaTac.GetLongitude() + boeing->GetPosition().GetLongitude()) / 2));
        std::unique_ptr<CMapPlateWnd> plateMap = Show<CMapPlateWnd>(7);
        settings.SetCenter(seaTac);
        Turn(*plateMap, turn);
        const std::optional<POINT> boeingDrawn = DrawnAt(*plateMap, boeing->GetPosition());
        ASSERT_TRUE(boeingDrawn) << "plate map tap";
        const POINT boeingAt = *boeingDrawn;
        ASSERT_GT(Distance(boeingAt, {200, 150}), 20) << "plate map tap";
        parent.messages.clear();
        plateMap->OnLButtonDown(boeingAt);
        plateMap->OnLButtonUp(boeingAt);
        QCoreApplication::processEvents();
        ASSERT_EQ(parent.Count(WM_PLATE_PICKED), 1) << "plate map tap";
        EXPECT_EQ(reinterpret_cast<const SPlateMap*>(parent.messages.back().wParam)->plate->GetAirport(), boeing)
            << "plate map tap";
    }
}

// A tap that comes after a build is taken and before that build's first
// frame reads the picture where the window shows it, north up and turned:
// the plate map picks the airport drawn under it, off the middle.
TEST_F(MapTurn, PlateMapTapBeforeTheNextFrameReadsTheShownPicture)
{
    const CWaypoint* boeing = plates.FindFirstPlate("KBFI")->GetAirport();
    for (const double turn : {0.0, 90.0, 200.0}) {
        SCOPED_TRACE(testing::Message() << "turned " << turn);
        settings.SetCenter(seaTac);
        std::unique_ptr<CMapPlateWnd> plateMap = Show<CMapPlateWnd>(7);
        Turn(*plateMap, turn);
        const std::optional<POINT> boeingDrawn = DrawnAt(*plateMap, boeing->GetPosition());
        ASSERT_TRUE(boeingDrawn);
        ASSERT_GT(Distance(*boeingDrawn, {200, 150}), 20);
        // The next build is taken while no frame is drawn.
        parent.messages.clear();
        plateMap->OnAppNotify(NOTIFY_MAPS_REDRAW, nullptr);
        plateMap->repaint();
        ASSERT_TRUE(plateMap->IsBuildPending());
        plateMap->setUpdatesEnabled(false);
        const auto taken = [&] { return !plateMap->IsBuildPending() && parent.Count(WM_PLATE_MAP_REBUILT) > 0; };
        ASSERT_TRUE(QTest::qWaitFor(taken, 10000));
        plateMap->OnLButtonDown(*boeingDrawn);
        plateMap->OnLButtonUp(*boeingDrawn);
        QCoreApplication::processEvents();
        plateMap->setUpdatesEnabled(true);
        ASSERT_EQ(parent.Count(WM_PLATE_PICKED), 1);
        EXPECT_EQ(reinterpret_cast<const SPlateMap*>(parent.messages.back().wParam)->plate->GetAirport(), boeing);
    }
}

// A tap picks an airport anywhere on the disc drawn for it, out to the
// disc's last pixel, and a tap on the first pixel past that picks nothing:
// at levels whose taps zoom in, at the deepest, and turned. The disc is the
// part of the frame the plate-marker switch changes, walked out from the
// airport along the rows, columns and diagonals.
TEST_F(MapTurn, PlateMapTapsPickTheWholeDrawnDiscAndNothingPastIt)
{
    settings.SetProcMarkers(1);
    // Paine Field stands alone at level 3, where Sea-Tac's disc runs into
    // its neighbours'.
    const struct {
        int level;
        double turn;
        const char* ident;
    } cases[] = {{3, 0, "KPAE"}, {5, 0, "KSEA"}, {7, 0, "KSEA"}, {8, 0, "KSEA"}, {5, 90, "KSEA"}, {7, 33, "KSEA"}};
    const POINT ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ident << " at level " << c.level << ", turned " << c.turn);
        const CWaypoint* airport = plates.FindFirstPlate(c.ident)->GetAirport();
        const auto show = [&] { return ShowPlateMap(c.level, c.turn); };
        std::unique_ptr<CMapPlateWnd> map = show();
        const auto onDisc = DiscShownBy(*map);
        const POINT middle = map->WindowPointOf(airport->GetPosition());
        ASSERT_TRUE(onDisc(middle));
        for (const POINT& way : ways) {
            SCOPED_TRACE(testing::Message() << "towards " << way.x << ", " << way.y);
            POINT edge = middle;
            while (onDisc({edge.x + way.x, edge.y + way.y}))
                edge = {edge.x + way.x, edge.y + way.y};
            // A turned frame may put a pixel one off the window's own point
            // for it: the taps keep that pixel off the edge.
            const int slack = c.turn == 0 ? 0 : 1;
            const POINT inside{edge.x - slack * way.x, edge.y - slack * way.y};
            const POINT past{edge.x + (1 + slack) * way.x, edge.y + (1 + slack) * way.y};
            for (const auto& [at, picks] : {std::pair{inside, true}, std::pair{past, false}}) {
                EXPECT_EQ(TapPicks(*map, at), picks ? airport : nullptr) << "tapped " << at.x << ", " << at.y;
                // A tap below level 6 zoomed in as well.
                if (map->GetZoomLevel() != c.level)
                    map = show();
            }
        }
    }
}

// Every pixel round the first airports in view, tapped: a tap picks an
// airport exactly where a disc is drawn, north up and turned, at the small
// disc of an odd width at the opening level (where every tap zooms in and
// the map is shown again) and the large one of an even width at the deepest.
TEST_F(MapTurn, PlateMapTapsPickWhereTheDiscIsDrawnAtEveryLevel)
{
    settings.SetProcMarkers(1);
    for (int level : {1, 7}) {
        for (double turn : {0.0, 33.0}) {
            // The taps are read against the frame taken once below: the
            // window paints nothing between them.
            const auto show = [&] {
                std::unique_ptr<CMapPlateWnd> shown = ShowPlateMap(level, turn);
                shown->setUpdatesEnabled(false);
                return shown;
            };
            std::unique_ptr<CMapPlateWnd> map = show();
            const auto shown = DiscShownBy(*map);
            std::vector<const CWaypoint*> airports;
            for (const SPlateMap& m : map->GetMarkers())
                airports.push_back(m.plate->GetAirport());
            int checked = 0, bad = 0;
            for (std::size_t k = 0; k < airports.size() && k < 2; ++k) {
                const POINT middle = map->WindowPointOf(airports[k]->GetPosition());
                const int r = level >= 7 ? 28 : 6;
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        const POINT at{middle.x + dx, middle.y + dy};
                        if (at.x < 1 || at.y < 1 || at.x >= map->width() - 1 || at.y >= map->height() - 1)
                            continue;
                        const bool onDisc = shown(at);
                        const CWaypoint* pickedAirport = TapPicks(*map, at);
                        const bool picked = pickedAirport != nullptr;
                        const std::string who = picked ? pickedAirport->GetIdent() : "";
                        ++checked;
                        if (onDisc != picked) {
                            ++bad;
                            if (bad <= 3)
                                ADD_FAILURE() << "level " << level << " turned " << turn << " near "
                                              << airports[k]->GetIdent() << " at " << dx << ", " << dy
                                              << ": drawn " << onDisc << ", picked '" << who << "'";
                        }
                        if (map->GetZoomLevel() != level)
                            map = show();
                    }
            }
            EXPECT_EQ(bad, 0) << "level " << level << " turned " << turn << " of " << checked << " taps";
        }
    }
}

// A window whose sides differ by an odd number of pixels, wide or tall,
// cannot hold the frame's square centred on whole pixels: a tap there still
// picks an airport exactly on the pixels its disc is drawn on, north up and
// turned. The pixels tapped are those on either side of the disc's rim.
TEST_F(MapTurn, PlateMapTapsPickTheDrawnDiscInWindowsOfEveryShape)
{
    settings.SetProcMarkers(1);
    for (const SIZE size : {SIZE{400, 300}, SIZE{400, 301}, SIZE{401, 300}, SIZE{300, 401}, SIZE{301, 400}}) {
        for (const double turn : {0.0, 90.0, 33.0}) {
            SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy << " turned " << turn);
            std::unique_ptr<CMapPlateWnd> map = ShowPlateMap(7, turn);
            map->resize(size.cx, size.cy);
            ASSERT_TRUE(PaintAndWait(*map));
            // The taps are read against the frame taken once below.
            map->setUpdatesEnabled(false);
            const auto onDisc = DiscShownBy(*map);
            const CWaypoint* airport = map->GetMarkers().front().plate->GetAirport();
            const POINT middle = map->WindowPointOf(airport->GetPosition());
            ASSERT_TRUE(onDisc(middle));
            int rim = 0, bad = 0;
            for (int dy = -30; dy <= 30; ++dy)
                for (int dx = -30; dx <= 30; ++dx) {
                    const POINT at{middle.x + dx, middle.y + dy};
                    const bool on = onDisc(at);
                    if (on == onDisc({at.x + 1, at.y}) && on == onDisc({at.x - 1, at.y})
                        && on == onDisc({at.x, at.y + 1}) && on == onDisc({at.x, at.y - 1}))
                        continue;
                    ++rim;
                    const CWaypoint* picked = TapPicks(*map, at);
                    if ((picked == airport) != on && ++bad <= 3)
                        ADD_FAILURE() << "at " << dx << ", " << dy << " off " << airport->GetIdent() << ": drawn "
                                      << on << ", picked " << (picked ? picked->GetIdent() : "none");
                }
            EXPECT_GT(rim, 200);
            EXPECT_EQ(bad, 0) << "of " << rim << " taps on the rim";
        }
    }
}

// Near the date line the map runs on across it: centred on either side of
// 180 degrees, north up and turned, the places just east and just west of
// the line are both drawn near the middle, each where the window says; a
// pan carries the view across the line, and the moving map follows an
// aircraft flying over it.
TEST_F(MapTurn, TheMapRunsOnAcrossTheDateLine)
{
    const double latitude = 52.5;
    const CChartPoint eastOfTheLine(latitude, 179.8);
    const CChartPoint westOfTheLine(latitude, -179.8);
    const POINT middle{200, 150};
    for (const double centre : {180.0, -179.9, 179.9}) {
        settings.SetCenter(CChartPoint(latitude, centre));
        std::unique_ptr<CMapWnd> map = Show<CMapWnd>(6);
        for (const double turn : {0.0, 90.0}) {
            SCOPED_TRACE(testing::Message() << "centred on " << centre << ", turned " << turn);
            Turn(*map, turn);
            EXPECT_NEAR(map->GetCenter().GetLongitude(), centre, 0.01);
            const std::optional<POINT> east = DrawnAt(*map, eastOfTheLine);
            const std::optional<POINT> west = DrawnAt(*map, westOfTheLine);
            ASSERT_TRUE(east && west);
            EXPECT_LE(Distance(*east, middle), 150.0);
            EXPECT_LE(Distance(*west, middle), 150.0);
            EXPECT_LE(Distance(map->WindowPointOf(eastOfTheLine), *east), 2.0);
            EXPECT_LE(Distance(map->WindowPointOf(westOfTheLine), *west), 2.0);
            EXPECT_NEAR(map->GroundPointAt(*east).GetLongitude(), 179.8, 0.01);
            EXPECT_NEAR(map->GroundPointAt(*west).GetLongitude(), -179.8, 0.01);
            if (turn == 0) {
                EXPECT_LT(east->x, west->x) << "the east longitude lies on the map's west";
            }
        }
    }

    // A trip from Adak to Shemya is shown whole, the short way round.
    {
        CRegistryProfile profile("");
        CEntireRouteList trip(profile, nullptr);
        const CChartPoint adak(51.88, -176.65), shemya(52.71, 174.11);
        for (const CChartPoint& place : {adak, shemya}) {
            auto* point = new CWaypoint;
            point->SetPosition(place);
            trip.InsertWaypoint(trip.GetWaypointCount(), point);
        }
        MapGlobals().trip = &trip;
        settings.SetCenter(seaTac);
        std::unique_ptr<CMapWnd> shown = Show<CMapWnd>(6);
        shown->OnAppNotify(NOTIFY_SHOW_ROUTE, nullptr);
        MapGlobals().trip = nullptr;
        ASSERT_TRUE(PaintAndWait(*shown));
        EXPECT_GE(shown->GetZoomLevel(), 2) << "show route";
        for (const CChartPoint& place : {adak, shemya}) {
            const POINT at = shown->WindowPointOf(place);
            EXPECT_TRUE(at.x >= 0 && at.x <= 400 && at.y >= 0 && at.y <= 300)
                << "show route: " << place.GetLongitude() << " at " << at.x << ", " << at.y;
        }
    }

    // The hand drags the view west across the line.
    settings.SetCenter(CChartPoint(latitude, -179.9));
    std::unique_ptr<CMapWnd> map = Show<CMapWnd>(6);
    Turn(*map, 0);
    const CChartPoint grabbed = map->GroundPointAt({100, 150});
    map->SetMouseMode(CMapBaseWnd::kModeSelect);
    map->OnLButtonDown({100, 150});
    map->OnMouseMove({300, 150});
    map->OnLButtonUp({300, 150});
    ASSERT_TRUE(PaintAndWait(*map));
    EXPECT_LE(GreatCircleDistanceNm(map->GroundPointAt({300, 150}), grabbed), 1.0) << "pan";
    EXPECT_GT(map->GetCenter().GetLongitude(), 179.0) << "pan";
    const std::optional<POINT> eastAfterPan = DrawnAt(*map, eastOfTheLine);
    ASSERT_TRUE(eastAfterPan) << "pan";
    EXPECT_LE(Distance(map->WindowPointOf(eastOfTheLine), *eastAfterPan), 2.0) << "pan";

    // The moving map follows the aircraft westbound over the line.
    settings.SetCenter(CChartPoint(latitude, -179.5));
    map = Show<CMapWnd>(6);
    FlyOver(*map, CChartPoint(latitude, -179.5), 270);
    gps->SetMovingMode(CMapBaseWnd::kTrackFollow);
    map->OnAppNotify(NOTIFY_MOVING_MAP_MODE, nullptr);
    for (const double longitude : {-179.9, 179.9, 179.5}) {
        SCOPED_TRACE(testing::Message() << "aircraft at " << longitude);
        const CChartPoint aircraft(latitude, longitude);
        FlyOver(*map, aircraft, 270);
        Turn(*map, 270);
        EXPECT_LE(GreatCircleDistanceNm(map->GetCenter(), aircraft), 20.0);
        const std::optional<POINT> drawn = DrawnAt(*map, aircraft);
        ASSERT_TRUE(drawn);
        EXPECT_LE(Distance(*drawn, middle), 150.0);
        EXPECT_LE(Distance(map->WindowPointOf(aircraft), *drawn), 2.0);
    }
}

// The map scrolls the whole way round the world north of the equator:
// places far west past the date line (Guam, Tokyo) and east of 30 W (the
// Azores, Reykjavik, London) are centred and drawn in the window's middle,
// north up and turned, and the scroll bar moves on past them both ways.
TEST_F(MapTurn, EveryPlaceRoundTheWorldCanBeCentred)
{
    const struct {
        const char* name;
        CChartPoint place;
    } places[] = {
        {"Guam", CChartPoint(13.48, 144.80)},   {"Tokyo", CChartPoint(35.55, 139.78)},
        {"Attu", CChartPoint(52.83, 173.18)},   {"Adak", CChartPoint(51.88, -176.65)},
        {"the Azores", CChartPoint(37.74, -25.68)}, {"Reykjavik", CChartPoint(64.13, -21.94)},
        {"London", CChartPoint(51.47, -0.45)},   {"Seattle", CChartPoint(47.45, -122.31)},
    };
    const POINT middle{200, 150};
    for (const auto& p : places) {
        settings.SetCenter(p.place);
        std::unique_ptr<CMapWnd> map = Show<CMapWnd>(4);
        for (const double turn : {0.0, 90.0}) {
            SCOPED_TRACE(testing::Message() << p.name << ", turned " << turn);
            Turn(*map, turn);
            EXPECT_LE(GreatCircleDistanceNm(map->GetCenter(), p.place), 1.0);
            const std::optional<POINT> drawn = DrawnAt(*map, p.place);
            ASSERT_TRUE(drawn);
            EXPECT_LE(Distance(*drawn, middle), 3.0);
            const QScrollBar* bar = map->GetHorizontalBar();
            EXPECT_GT(map->GetHorizontalPosition(), bar->minimum()) << "no room to scroll west";
            EXPECT_LT(map->GetHorizontalPosition(), bar->maximum()) << "no room to scroll east";
        }
    }
}

// The scanned chart window shows the chart as printed, north up: on a
// track-up map its picture and its points stay as they are.
TEST_F(MapTurn, TheScannedChartWindowCannotTurn)
{
    CDisplayChartWnd window;
    window.resize(416, 316);
    window.show();
    window.ShowChartAt(settings.GetCenter(), CRasterList::kSectional);
    ASSERT_NE(window.GetChart(), nullptr);
    Prefs().SetCourse(0);
    const QImage northUp = window.grab().toImage();
    for (const double turn : kTurns) {
        SCOPED_TRACE(turn);
        Prefs().SetCourse(turn);
        window.update();
        EXPECT_EQ(window.grab().toImage(), northUp);
    }
}

std::string SourceText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The windows' sources: a window point becomes a picture pixel, and a place
// a window point, only in the map base; and the windows that cannot turn
// never read the map's turn.
TEST_F(MapTurn, OnlyTheMapBaseConvertsWindowPointsAndPlaces)
{
    const std::filesystem::path root = qz::SourceDir();
    const char* const windowFolders[] = {"charts/ui",  "app/ui",     "inflight/ui", "reports/ui",
                                         "weather/ui", "render/ui",  "directory/ui", "planning-ui/ui"};
    const char* const conversions[] = {"m_scrollOrigin.", "GetScrollOrigin()", "RotateToView", "RotateFromView",
                                       "GetViewCoordSystem"};
    int files = 0;
    for (const char* folder : windowFolders) {
        if (!std::filesystem::exists(root / folder))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() || name.rfind("MapBaseWnd.", 0) == 0)
                continue;
            const std::string text = SourceText(entry.path());
            ++files;
            for (const char* conversion : conversions)
                EXPECT_EQ(text.find(conversion), std::string::npos)
                    << folder << "/" << name << " converts by hand (" << conversion
                    << "): use GroundPointAt, PicturePixelAt or WindowPointOf";
        }
    }
    EXPECT_GT(files, 100);

    // Windows that map points of their own without the map's turn.
    const char* const unturned[] = {"charts/ui/DisplayChartWnd.cpp", "app/ui/PlateWnd.cpp",
                                    "app/ui/ProfileWnd.cpp",         "inflight/ui/TrafficViewWnd.cpp",
                                    "inflight/ui/HitsWnd.cpp",       "render/ui/TerrainViewWnd.cpp",
                                    "weather/ui/WeatherChartWnd.cpp"};
    for (const char* file : unturned) {
        const std::string text = SourceText(root / file);
        ASSERT_FALSE(text.empty()) << file;
        for (const char* turn : {"GetRotationAngle", "GetOrientation()", "GetViewCoordSystem"})
            EXPECT_EQ(text.find(turn), std::string::npos) << file << " reads the map's turn (" << turn << ")";
    }
}

}  // namespace

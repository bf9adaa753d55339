// A window that shows the same map again copies its base layer and the
// symbols over it (icons, user waypoints, labels) back in one copy: the
// copied frames must be the drawn ones, pixel for pixel, and a symbol that
// changes under a still map must show at once.

#include "ActiveReceiverFixture.h"
#include "ChartPointListGL.h"
#include "DisplayMapPrefs.h"
#include "DrawSingleIcon.h"
#include "DrawTextList.h"
#include "GLTestFixture.h"
#include "HeldDrawingAhead.h"
#include "MapWindowFixture.h"
#include "SymbolWindow.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using MapLayersCache = GLTest;
using TurnedMapLayersCache = ActiveReceiverTest;

TEST_F(MapLayersCache, FramesOfAStillMapWithSymbolsAreTheDrawnFrame)
{
    SSymbolWindow window;
    window.AddUserWaypoint(100, 80);
    const auto drawn = window.Frame();
    ASSERT_EQ(drawn->GetWidth(), kSymbolWindowWidth);
    // The icons, the label and the user waypoint all show.
    EXPECT_TRUE(NearRgb(Pixel(*drawn, 40, 30), 0x00C000, 8));
    EXPECT_TRUE(NearRgb(Pixel(*drawn, 160, 70), 0x0000C0, 8));
    EXPECT_TRUE(NearRgb(Pixel(*drawn, 100, 20), 0xC00000, 8));
    EXPECT_TRUE(NearRgb(Pixel(*drawn, 100, 80), 0xFF00FF, 8));
    for (int frame = 2; frame <= 4; ++frame)
        EXPECT_EQ(DifferentPixels(*window.Frame(), *drawn), 0) << "frame " << frame;
}

TEST_F(MapLayersCache, WhatChangesInTheSymbolsOfAStillMapShowsAtOnce)
{
    struct SChange {
        const char* what;
        std::function<void(SSymbolWindow&)> make;
        // What a fresh window is given to show the same; make when empty.
        std::function<void(SSymbolWindow&)> made = nullptr;
    };
    const SChange changes[] = {
        // As a chart background does under the shown build.
        {"an icon kind dropped", [](SSymbolWindow& w) { w.renderer.GetNavIconList().RemoveKind(CDrawSingleIcon::kVor); }},
        {"an icon added", [](SSymbolWindow& w) { w.AddIcon(CDrawSingleIcon::kNdb, 100, 50, 0x00C0C0); }},
        {"the icons made again, as many as before",
         [](SSymbolWindow& w) {
             w.renderer.GetNavIconList().DeleteAll();
             w.AddIcon(CDrawSingleIcon::kAirport, 60, 30, 0x00C000);
             w.AddIcon(CDrawSingleIcon::kVor, 160, 40, 0x0000C0);
         }},
        {"a user waypoint added", [](SSymbolWindow& w) { w.AddUserWaypoint(30, 70); }},
        {"a user waypoint moved",
         [](SSymbolWindow& w) {
             w.AddUserWaypoint(30, 70);
             w.Frame();
             w.Frame();
             w.userWaypoints.GetUserWaypoint(0)->SetPosition(w.At(60, 70));
         },
         [](SSymbolWindow& w) { w.AddUserWaypoint(60, 70); }},
        {"a label added", [](SSymbolWindow& w) { w.AddLabel(150, 15, 0x00FFFF); }},
        {"the labels made again, as many as before",
         [](SSymbolWindow& w) {
             // The old labels go only once the new one is made: a label's
             // texture is found by its address within one build, and in the
             // program labels are made again only by a new build.
             CDrawTextList* labels = w.builder.GetLabelList();
             std::vector<CObject*> old;
             for (int i = 0; i < labels->GetSize(); ++i)
                 old.push_back(labels->GetAt(i));
             w.AddLabel(120, 60, 0x00FFFF);
             for (CObject* label : old) {
                 for (int i = 0; i < labels->GetSize(); ++i) {
                     if (labels->GetAt(i) == label)
                         labels->RemoveAt(i);
                 }
                 delete label;
             }
         }},
    };
    for (const SChange& change : changes) {
        // One window at a time: the user waypoints are the program's.
        std::unique_ptr<CGDImage> before;
        std::unique_ptr<CGDImage> shown;
        {
            SSymbolWindow still;
            before = still.Frame();
            still.Frame();
            still.Frame();
            change.make(still);
            shown = still.Frame();
        }
        SSymbolWindow fresh;
        (change.made ? change.made : change.make)(fresh);
        const auto drawn = fresh.Frame();
        EXPECT_GT(DifferentPixels(*drawn, *before), 0) << change.what;
        EXPECT_EQ(DifferentPixels(*shown, *drawn), 0) << change.what;
    }
}

TEST_F(MapLayersCache, ABuildsFirstFrameIsKeptForTheFramesAfterIt)
{
    // A window paints a new build's map more than once: the first frame
    // keeps its copy, so the second is copied back rather than drawn again.
    SSymbolWindow window;
    const auto drawn = window.Frame();
    UseMaster();
    EXPECT_EQ(WindowSizedTextures(kSymbolWindowWidth, kSymbolWindowHeight), 1);
    for (int frame = 2; frame <= 3; ++frame)
        EXPECT_EQ(DifferentPixels(*window.Frame(), *drawn), 0) << "frame " << frame;
}

TEST_F(MapLayersCache, AStillMapWithSymbolsKeepsOneCopyOfTheWindow)
{
    SSymbolWindow window;
    const auto drawn = window.Frame();
    // The second frame keeps the copy with the symbols; the third and fourth
    // are copied back from it, and the base layer's own copy is never read.
    for (int frame = 2; frame <= 4; ++frame)
        EXPECT_EQ(DifferentPixels(*window.Frame(), *drawn), 0) << "frame " << frame;
    UseMaster();
    EXPECT_EQ(WindowSizedTextures(kSymbolWindowWidth, kSymbolWindowHeight), 1);
    // A symbol changed under the still map: drawn again over the base layer,
    // and kept again once it stays.
    window.AddIcon(CDrawSingleIcon::kNdb, 100, 50, 0x00C0C0);
    const auto changed = window.Frame();
    EXPECT_GT(DifferentPixels(*changed, *drawn), 0);
    for (int frame = 6; frame <= 8; ++frame)
        EXPECT_EQ(DifferentPixels(*window.Frame(), *changed), 0) << "frame " << frame;
    UseMaster();
    EXPECT_EQ(WindowSizedTextures(kSymbolWindowWidth, kSymbolWindowHeight), 1);
}

TEST_F(TurnedMapLayersCache, EveryWindowKeepsItsLayersWhereverItsSymbolsLie)
{
    // Copying the layers back costs less than drawing them, however few
    // symbols the window shows: clearing and filling its every pixel alone
    // costs the software rasterizer more than the copy. A window full of
    // symbols, and one among as many that lie around it, keep their layers
    // for the frames after their first, and the one drawn ahead on the build
    // thread, turned with a track-up map too. Every frame is the first,
    // drawn whole.
    struct SCase {
        const char* what;
        // Icons on a grid over this part of the picture (window pixels
        // before the turn), so many across and down.
        RECT spread;
        int across;
        int down;
        double trackDeg;
    };
    const SCase cases[] = {
        {"a window full of symbols", {20, 20, 180, 80}, 8, 5, 0},
        {"many symbols around the window", {-300, -200, -40, -40}, 10, 6, 0},
        {"turned over symbols above the window", {80, -45, 120, -15}, 8, 5, 90},
        {"turned from symbols at its ends", {5, 20, 35, 80}, 10, 6, 90},
        {"turned at an odd angle over symbols above the window", {80, -45, 120, -15}, 8, 5, 37},
    };
    Prefs().SetOrientation(1);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs().SetCourse(c.trackDeg);
        const auto windowOfCase = [&c] {
            auto window = std::make_unique<SSymbolWindow>();
            // Without the outlines: the window shows the symbols of its
            // case and the fixture's three, as sparse as a map gets.
            window->renderer.GetAirspaceList().DeleteAll();
            for (int row = 0; row < c.down; ++row)
                for (int column = 0; column < c.across; ++column)
                    window->AddIcon(CDrawSingleIcon::kNdb,
                                    c.spread.left + (c.spread.right - c.spread.left) * column / (c.across - 1),
                                    c.spread.top + (c.spread.bottom - c.spread.top) * row / (c.down - 1), 0x00C0C0);
            return window;
        };
        // One window at a time: the user waypoints are the program's.
        std::unique_ptr<CGDImage> drawn = windowOfCase()->Frame();
        const auto window = windowOfCase();
        window->renderer.PrepareMapLayers(window->builder, window->settings, kSymbolWindowSize, kSeattleCentre,
                                          c.trackDeg, {});
        UseMaster();
        EXPECT_EQ(WindowSizedTextures(kSymbolWindowWidth, kSymbolWindowHeight), 1) << "drawn ahead";
        for (int frame = 1; frame <= 3; ++frame)
            EXPECT_EQ(DifferentPixels(*window->Frame(), *drawn), 0) << "frame " << frame;
        UseMaster();
        EXPECT_EQ(WindowSizedTextures(kSymbolWindowWidth, kSymbolWindowHeight), 1);
    }
}

} // namespace

TEST_F(MapLayersCache, ABuildsMapLayersAreDrawnOnItsThreadBeforeTheFirstFrame)
{
    // The build thread draws the map layers of the view the window shows as
    // the build ends: a picture is ready before the first frame, which
    // copies it. A window moved or resized meanwhile, or a user waypoint
    // added, draws its own frame: each first frame is the frame drawn
    // whole, pixel for pixel.
    struct SCase {
        const char* what;
        POINT movedPx;
        SIZE size;
        bool waypointAdded;
        // Builds drawn ahead one after the other: each makes the target it
        // draws into anew.
        int builds = 1;
    };
    const SCase cases[] = {
        {"the view the build was drawn for", {0, 0}, kSymbolWindowSize, false},
        {"the window moved after the build", {7, -3}, kSymbolWindowSize, false},
        {"the window resized after the build", {0, 0}, {kSymbolWindowWidth - 20, kSymbolWindowHeight}, false},
        {"a user waypoint added after the build", {0, 0}, kSymbolWindowSize, true},
        {"the view of the last of two builds", {0, 0}, kSymbolWindowSize, false, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // One window at a time: the user waypoints are the program's.
        std::unique_ptr<CGDImage> drawn;
        CChartPoint centre;
        {
            SSymbolWindow fresh;
            fresh.AddUserWaypoint(100, 80);
            if (c.waypointAdded)
                fresh.AddUserWaypoint(30, 70);
            centre = fresh.At(kSymbolWindowWidth / 2 + c.movedPx.x, kSymbolWindowHeight / 2 + c.movedPx.y);
            fresh.renderer.CreateContext(c.size.cx, c.size.cy, true);
            drawn = fresh.Frame(c.size, centre);
        }
        SSymbolWindow window;
        window.AddUserWaypoint(100, 80);
        for (int build = 0; build < c.builds; ++build) {
            std::thread buildThread([&window, places = CFinalDraw::UserWaypointPlaces()] {
                window.DrawAhead(places);
            });
            buildThread.join();
            // The copy is kept; the window-sized target drawn into is not.
            EXPECT_FALSE(window.renderer.HoldsLayerTarget());
        }
        UseMaster();
        EXPECT_EQ(WindowSizedTextures(kSymbolWindowWidth, kSymbolWindowHeight), 1);
        if (c.waypointAdded)
            window.AddUserWaypoint(30, 70);
        window.renderer.CreateContext(c.size.cx, c.size.cy, true);
        EXPECT_EQ(DifferentPixels(*window.Frame(c.size, centre), *drawn), 0);
    }
}

TEST_F(MapLayersCache, FramesDrawnWhileTheBuildThreadDrawsAheadAreWhole)
{
    // The window keeps painting (the aircraft moves, a tip shows) while the
    // build thread draws: the two share the compositor's lists and caches.
    std::unique_ptr<CGDImage> drawn;
    {
        SSymbolWindow fresh;
        drawn = fresh.Frame();
    }
    SSymbolWindow window;
    // The window has shown a frame: one asked for while the thread draws
    // shows that picture again.
    EXPECT_EQ(DifferentPixels(*window.Frame(), *drawn), 0);
    std::atomic<bool> done{false};
    std::thread buildThread([&window, &done] {
        for (int build = 0; build < 5; ++build)
            window.DrawAhead();
        done = true;
    });
    int frames = 0;
    while (!done || frames < 3) {
        ++frames;
        EXPECT_EQ(DifferentPixels(*window.Frame(), *drawn), 0) << "frame " << frames;
    }
    buildThread.join();
    EXPECT_EQ(DifferentPixels(*window.Frame(), *drawn), 0);
}

TEST_F(MapLayersCache, AFrameAskedForWhileTheBuildThreadDrawsAheadDoesNotWaitForIt)
{
    // The drawing ahead takes a fifth of a second and more at the widest
    // levels: a frame asked for meanwhile (the aircraft moved) shows the
    // last picture at once rather than hold the window's thread. Here a
    // thread holding the compositor's lock keeps the drawing ahead waiting.
    SSymbolWindow window;
    const std::unique_ptr<CGDImage> shown = window.Frame();
    // The lock is held until the frame is answered, or 5 s at most: a frame
    // that waited for it would take that long.
    std::atomic<bool> held{false};
    std::atomic<bool> answered{false};
    std::thread holder([&window, &held, &answered] {
        const CSingleLock lock = window.renderer.ScopedLock();
        held = true;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!answered && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    while (!held)
        std::this_thread::yield();
    std::atomic<bool> drawn{false};
    std::thread buildThread([&window, &drawn] {
        window.DrawAhead();
        drawn = true;
    });
    // However long a loaded machine takes to start the drawing ahead.
    while (!window.renderer.IsDrawingAhead() && !drawn)
        std::this_thread::yield();
    const auto asked = std::chrono::steady_clock::now();
    const std::unique_ptr<CGDImage> frame =
        window.Frame(kSymbolWindowSize, window.At(kSymbolWindowWidth / 2 + 5, kSymbolWindowHeight / 2));
    const auto waited = std::chrono::steady_clock::now() - asked;
    answered = true;
    holder.join();
    buildThread.join();
    EXPECT_LT(waited, std::chrono::milliseconds(1000));
    EXPECT_EQ(DifferentPixels(*frame, *shown), 0);
    // The frame after the drawing is the whole frame of the view.
    EXPECT_EQ(DifferentPixels(*window.Frame(), *shown), 0);
}

TEST_F(MapLayersCache, AWindowResizedWhileTheBuildThreadDrawsAheadGoesOnAtOnce)
{
    // A resize on the window's thread (a cockpit page's bar hidden, the main
    // window maximised) during the drawing ahead returns while the drawing
    // still holds the compositor's lock; the first frame after the drawing
    // is the frame of the new size.
    constexpr SIZE kResized{kSymbolWindowWidth + 20, kSymbolWindowHeight + 10};
    SSymbolWindow window;
    window.Frame();
    CHeldDrawingAhead held(window.renderer);
    std::thread buildThread([&window] { window.DrawAhead(); });
    ASSERT_TRUE(held.WaitUntilHeld());
    window.renderer.CreateContext(kResized.cx, kResized.cy, true);
    const bool resizedWhileHeld = held.IsHeld();
    held.LetGo();
    buildThread.join();
    EXPECT_TRUE(resizedWhileHeld) << "the resize waited for the drawing ahead";
    const std::unique_ptr<CGDImage> frame = window.Frame(kResized);
    EXPECT_EQ(window.renderer.GetWidth(), kResized.cx);

    // The same window resized while nothing draws ahead.
    SSymbolWindow resizedAtOnce;
    resizedAtOnce.Frame();
    resizedAtOnce.renderer.CreateContext(kResized.cx, kResized.cy, true);
    EXPECT_EQ(DifferentPixels(*frame, *resizedAtOnce.Frame(kResized)), 0);
}

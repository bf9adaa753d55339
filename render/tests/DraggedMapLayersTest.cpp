// While the pilot drags the map, its frames copy the map layers from a
// picture drawn around the window: they must show what a frame drawn whole
// at the same place shows, but for a few pixels of anti-aliased edges; the
// first frame after the drag is drawn whole; what changes under the drag
// shows at once; and the picture goes when the drag ends.

#include "ChartPointListGL.h"
#include "DisplayMapPrefs.h"
#include "DraggedLayerCache.h"
#include "DrawSingleIcon.h"
#include "DrawTextList.h"
#include "GLTestFixture.h"
#include "MapWindowFixture.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using DraggedMapLayers = GLTest;

constexpr int kMargin = CDraggedLayerCache::kMarginPx;
constexpr int kBuildMargin = 3 * kMargin;

// A window over a finished build around kSeattleCentre, its map reaching past the
// margin on every side: zigzag airspace outlines of many segments, icons
// inside and outside the window, a picture label, and the program's user
// waypoint list (the test's).
struct SDragWindow {
    int width;
    int height;
    CFinalDraw renderer;
    CDisplayMapPrefs settings{nullptr};
    CBuildImageBase builder{3, &settings, nullptr, "", nullptr, false};
    std::vector<std::vector<CChartPoint>> outlines;
    // The picture pixel at the window's top-left corner, undragged.
    POINT viewOrigin{0, 0};

    SDragWindow(int windowWidth, int windowHeight) : width(windowWidth), height(windowHeight)
    {
        // Built as a window builds, with room around the view to drag it.
        renderer.CreateContext(width, height, true);
        const POINT centre = builder.GetProjection()->PointToPixel(kSeattleCentre);
        builder.SetViewParams({-kBuildMargin, -kBuildMargin, width + kBuildMargin, height + kBuildMargin}, centre.x,
                              centre.y, 0);
        builder.SetCenterPoint(kSeattleCentre);
        builder.SetRenderer(&renderer);
        builder.Build();
        const POINT middle = builder.PointToPixel(kSeattleCentre);
        viewOrigin = {middle.x - width / 2, middle.y - height / 2};
        // Rings of short segments from one margin to the other, as airspace
        // outlines lie, enough to be worth copying rather than drawing.
        const int colours[] = {0xFF8000, 0x40C0FF, 0xE0E040, 0x80FF80};
        constexpr int kSpacing = 50;
        constexpr int kSides = 36;
        const int reach = 2 * kMargin;
        for (int y = -reach; y <= height + reach; y += kSpacing) {
            for (int x = -reach; x <= width + reach; x += kSpacing) {
                std::vector<CChartPoint>& points = outlines.emplace_back();
                const double radius = 12 + (x + 3 * y) % 17;
                for (int i = 0; i <= kSides; ++i) {
                    const double turn = 2 * 3.14159265358979 * i / kSides;
                    points.push_back(At(x + static_cast<int>(radius * std::cos(turn)),
                                        y + static_cast<int>(radius * std::sin(turn))));
                }
                auto* airspace = new CChartPointListGL;
                airspace->SetPoints(points.data(), static_cast<int>(points.size()));
                airspace->SetColor(colours[outlines.size() % 4]);
                renderer.GetAirspaceList().Add(airspace);
            }
        }
        AddIcon(CDrawSingleIcon::kAirport, 40, 30, 0x00C000);
        AddIcon(CDrawSingleIcon::kVor, width + 100, height / 2, 0x0000C0);
        AddIcon(CDrawSingleIcon::kNdb, -150, -90, 0xC0C000);
        auto* picture = new CGDImage(16, 8);
        picture->FillAll(0xC00000);
        builder.GetLabelList()->AddImage(true, picture, Picture(width / 2, 20), 1, 0, 8)->SetFixed();
        builder.GetLabelList()->PlaceLabels();
    }

    // Window pixels of the undragged window in the picture.
    POINT Picture(int x, int y) const { return {viewOrigin.x + x, viewOrigin.y + y}; }
    CChartPoint At(int x, int y) const { return builder.PixelToPoint(Picture(x, y)); }

    void AddIcon(int kind, int x, int y, int rgb)
    {
        renderer.GetNavIconList().Add(new CDrawSingleIcon(SquarePicture(20, rgb), At(x, y), kind, true, 0));
    }

    // The frame of the window moved right and down by shift from kSeattleCentre.
    std::unique_ptr<CGDImage> Frame(POINT shift, bool dragged)
    {
        const POINT middle = builder.PointToPixel(kSeattleCentre);
        const CChartPoint centre = builder.PixelToPoint({middle.x + shift.x, middle.y + shift.y});
        renderer.DrawView(builder, settings, {width, height}, centre, nullptr, true, true, dragged);
        auto copy = std::make_unique<CGDImage>();
        if (settings.GetMapSnapshot())
            copy->CopyFrom(*settings.GetMapSnapshot());
        return copy;
    }
};

// The program's user waypoints, the test's while it runs.
struct SUserWaypoints {
    CUserWaypointList list{""};
    SUserWaypoints()
    {
        g_pUserWaypoints = &list;
        g_pFindIcon = FindWaypointSquare;
    }
    ~SUserWaypoints()
    {
        list.DeleteAll();
        g_pUserWaypoints = nullptr;
        g_pFindIcon = nullptr;
    }
    void Add(const CChartPoint& at)
    {
        auto* point = new CUserWaypoint;
        point->SetIdent("HOME");
        point->SetPosition(at);
        list.Add(point);
    }
};

// Frames under the hand differ from frames drawn whole only where outlines
// are cut at the window's border, a pixel or two at each crossing: far fewer
// than a frame moved by a pixel or two, which differs in thousands.
int FewPixels(int width, int height)
{
    return (width + height) / 5;
}

// A drag through places within the margin, at its edge and past it in
// every direction (each past it draws the picture again).
const POINT kDragPath[] = {{0, 0},     {8, 0},     {16, 8},     {-37, 91},  {kMargin, -kMargin},
                           {kMargin + 1, 0}, {-300, 200}, {-301, 201}, {-301, 201}, {5, -60}};

TEST_F(DraggedMapLayers, FramesOfADraggedMapAreTheDrawnFramesButForAFewEdgePixels)
{
    SUserWaypoints userWaypoints;
    // An even side (a viewport twice the window's) and an odd one (three times).
    for (const SIZE size : {SIZE{600, 400}, SIZE{401, 300}}) {
        SDragWindow dragged(size.cx, size.cy);
        userWaypoints.Add(dragged.At(size.cx - 30, size.cy - 20));
        SDragWindow whole(size.cx, size.cy);
        for (const POINT shift : kDragPath) {
            const std::string where = std::to_string(size.cx) + " x " + std::to_string(size.cy) + " at " +
                                      std::to_string(shift.x) + ", " + std::to_string(shift.y);
            const auto copied = dragged.Frame(shift, true);
            const auto drawn = whole.Frame(shift, false);
            ASSERT_EQ(copied->GetWidth(), size.cx) << where;
            EXPECT_LE(DifferentPixels(*copied, *drawn), FewPixels(size.cx, size.cy)) << where;
            // A copy a pixel or two off, either way, would be far past the bound.
            for (const POINT off : {POINT{2, 0}, POINT{0, 2}}) {
                const auto moved = whole.Frame({shift.x + off.x, shift.y + off.y}, false);
                EXPECT_GT(DifferentPixels(*moved, *drawn), 10 * FewPixels(size.cx, size.cy)) << where;
            }
        }
        userWaypoints.list.DeleteAll();
    }
}

TEST_F(DraggedMapLayers, TheFirstFrameAfterADragIsTheFrameDrawnWhole)
{
    SUserWaypoints userWaypoints;
    constexpr POINT kEnd{-37, 91};
    std::unique_ptr<CGDImage> ended;
    std::unique_ptr<CGDImage> still;
    {
        SDragWindow window(600, 400);
        window.Frame({0, 0}, false);
        for (const POINT shift : kDragPath)
            window.Frame(shift, true);
        ended = window.Frame(kEnd, false);
        still = window.Frame(kEnd, false);
        window.Frame(kEnd, false);
        // The still map's own copy from here on.
        EXPECT_EQ(DifferentPixels(*window.Frame(kEnd, false), *ended), 0);
    }
    // As a window moved there without a drag draws it.
    SDragWindow moved(600, 400);
    moved.Frame({0, 0}, false);
    for (const POINT shift : kDragPath)
        moved.Frame(shift, false);
    EXPECT_EQ(DifferentPixels(*moved.Frame(kEnd, false), *ended), 0);
    EXPECT_EQ(DifferentPixels(*still, *ended), 0);
}

TEST_F(DraggedMapLayers, WhatChangesUnderADragShowsAtOnce)
{
    // Frames of the window dragged by kShift: a window pixel p of the
    // undragged window shows at p - kShift.
    constexpr POINT kShift{16, 8};
    struct SChange {
        const char* what;
        std::function<void(SDragWindow&, SUserWaypoints&)> make;
        // Where the change shows, in the dragged frame (the middle of what
        // was added or taken away, so that a frame a pixel off still shows it).
        POINT spot;
    };
    const SChange changes[] = {
        {"an icon kind dropped",
         [](SDragWindow& w, SUserWaypoints&) { w.renderer.GetNavIconList().RemoveKind(CDrawSingleIcon::kAirport); },
         {40 - kShift.x, 30 - kShift.y}},
        {"an icon added", [](SDragWindow& w, SUserWaypoints&) { w.AddIcon(CDrawSingleIcon::kNdb, 200, 150, 0x00C0C0); },
         {200 - kShift.x, 150 - kShift.y}},
        {"a user waypoint added", [](SDragWindow& w, SUserWaypoints& u) { u.Add(w.At(300, 300)); },
         {300 - kShift.x, 300 - kShift.y}},
        {"a label added",
         [](SDragWindow& w, SUserWaypoints&) {
             auto* picture = new CGDImage(24, 12);
             picture->FillAll(0x00FFFF);
             w.builder.GetLabelList()->AddImage(true, picture, w.Picture(100, 300), 1, 0, 8)->SetFixed();
             w.builder.GetLabelList()->PlaceLabels();
         },
         {112 - kShift.x, 306 - kShift.y}},
    };
    for (const SChange& change : changes) {
        std::unique_ptr<CGDImage> before;
        std::unique_ptr<CGDImage> shown;
        {
            SUserWaypoints userWaypoints;
            SDragWindow dragged(600, 400);
            dragged.Frame({8, 0}, true);
            before = dragged.Frame(kShift, true);
            change.make(dragged, userWaypoints);
            shown = dragged.Frame(kShift, true);
        }
        SUserWaypoints userWaypoints;
        SDragWindow whole(600, 400);
        change.make(whole, userWaypoints);
        const auto drawn = whole.Frame(kShift, false);
        // Drawn again, not the picture before copied at the same place.
        EXPECT_GT(DifferentPixels(*shown, *before), 0) << change.what;
        const std::uint32_t was = Pixel(*before, change.spot.x, change.spot.y);
        const std::uint32_t is = Pixel(*drawn, change.spot.x, change.spot.y);
        EXPECT_FALSE(NearRgb(was, is, 40)) << change.what;
        EXPECT_TRUE(NearRgb(Pixel(*shown, change.spot.x, change.spot.y), is, 8)) << change.what;
        EXPECT_LE(DifferentPixels(*shown, *drawn), FewPixels(600, 400)) << change.what;
    }
}

TEST_F(DraggedMapLayers, AirspaceRefilledUnderADragShowsAtOnce)
{
    constexpr POINT kShift{16, 8};
    std::unique_ptr<CGDImage> before;
    std::unique_ptr<CGDImage> shown;
    // Every other ring, still enough to be worth copying.
    const auto refill = [](SDragWindow& w) {
        w.renderer.ClearAirspaces();
        for (std::size_t i = 0; i < w.outlines.size(); i += 2) {
            auto* airspace = new CChartPointListGL;
            airspace->SetPoints(w.outlines[i].data(), static_cast<int>(w.outlines[i].size()));
            airspace->SetColor(0xFF8000);
            w.renderer.GetAirspaceList().Add(airspace);
        }
    };
    {
        SDragWindow dragged(600, 400);
        dragged.Frame({8, 0}, true);
        before = dragged.Frame(kShift, true);
        refill(dragged);
        shown = dragged.Frame(kShift, true);
    }
    SDragWindow whole(600, 400);
    refill(whole);
    const auto drawn = whole.Frame(kShift, false);
    // Half the rings in the window went.
    EXPECT_GT(DifferentPixels(*before, *drawn), 10 * FewPixels(600, 400));
    EXPECT_LE(DifferentPixels(*shown, *drawn), FewPixels(600, 400));
}

TEST_F(DraggedMapLayers, ThePictureAroundTheWindowGoesWhenTheDragEnds)
{
    SDragWindow window(600, 400);
    const int wideWidth = 600 + 2 * kMargin;
    const int wideHeight = 400 + 2 * kMargin;
    for (const POINT shift : kDragPath)
        window.Frame(shift, true);
    UseMaster();
    EXPECT_EQ(WindowSizedTextures(wideWidth, wideHeight), 1);
    window.Frame({0, 0}, false);
    UseMaster();
    EXPECT_EQ(WindowSizedTextures(wideWidth, wideHeight), 0);
}

} // namespace

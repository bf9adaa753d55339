// The airspace outlines are compiled into one display list that frames call:
// a rebuild of the same view over the same outlines draws them from the list
// it has, and anything that changes what they draw compiles it again.

#include "ActiveReceiverFixture.h"
#include "ChartPointListGL.h"
#include "DisplayMapPrefs.h"
#include "GLTestFixture.h"
#include "MapWindowFixture.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

using AirspaceList = GLTest;
using TurnedAirspaceList = ActiveReceiverTest;

constexpr int kListWindowWidth = 240;
constexpr int kListWindowHeight = 160;

// One outline's points and style, in pixels of the first build's picture.
struct SOutline {
    std::vector<POINT> pixels;
    std::uint32_t rgb;
    bool dashed;
};

// Zigzags of several colours, two of one colour in a row, one dashed, over
// each other where they cross, and a closed shape with a repeated point.
std::vector<SOutline> Outlines()
{
    std::vector<SOutline> outlines;
    const auto zigzag = [](int top, int bottom, int step) {
        std::vector<POINT> pixels;
        for (int x = 10; x < kListWindowWidth - 10; x += step)
            pixels.push_back({x, (x / step) % 2 ? top : bottom});
        return pixels;
    };
    outlines.push_back({zigzag(20, 70, 13), 0xFF8000, false});
    outlines.push_back({zigzag(40, 120, 17), 0xFF8000, false});
    outlines.push_back({zigzag(30, 140, 23), 0x00C0FF, true});
    outlines.push_back({zigzag(60, 100, 7), 0x00C0FF, false});
    outlines.push_back({{{30, 30}, {30, 30}, {200, 150}, {31, 150}, {30, 30}}, 0xFF00FF, false});
    return outlines;
}

// A map window whose builds each clear the airspace list and add the
// outlines again over the same points, as the navigation layer's builds do
// over the airspace cache's shapes.
struct SAirspaceWindow {
    CFinalDraw renderer;
    CDisplayMapPrefs settings{nullptr};
    std::unique_ptr<CBuildImageBase> builder;
    std::vector<SOutline> outlines = Outlines();
    // The outlines' points, placed by the first build.
    std::vector<std::vector<CChartPoint>> shapes;
    // 1: the picture squeezed for its latitude.
    int aspect = 0;

    explicit SAirspaceWindow(const CChartPoint& centre = kSeattleCentre)
    {
        Rebuild(centre);
        for (const SOutline& outline : outlines) {
            shapes.emplace_back();
            for (const POINT pixel : outline.pixels)
                shapes.back().push_back(builder->PixelToPoint(pixel));
        }
        AddOutlines();
    }
    ~SAirspaceWindow() { renderer.ReleaseLocked(); }

    void Rebuild(const CChartPoint& centre)
    {
        builder = std::make_unique<CBuildImageBase>(3, &settings, nullptr, "", nullptr, false);
        BuildWindowOver(renderer, *builder, kListWindowWidth, kListWindowHeight, centre, aspect);
        renderer.ClearAirspaces();
        if (!shapes.empty())
            AddOutlines();
    }

    void AddOutlines()
    {
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            auto* airspace = new CChartPointListGL;
            airspace->SetPoints(shapes[i].data(), static_cast<int>(shapes[i].size()));
            airspace->SetColor(outlines[i].rgb);
            airspace->SetDashed(outlines[i].dashed);
            renderer.GetAirspaceList().Add(airspace);
        }
    }

    std::unique_ptr<CGDImage> Frame(const CChartPoint& centre = kSeattleCentre)
    {
        return FrameCopy(renderer, *builder, settings, {kListWindowWidth, kListWindowHeight}, centre);
    }
};

TEST_F(AirspaceList, ARebuildOfTheSameViewDrawsTheListItHas)
{
    SAirspaceWindow window;
    const auto first = window.Frame();
    ASSERT_EQ(first->GetWidth(), kListWindowWidth);
    ASSERT_EQ(window.renderer.GetAirspaceCompiles(), 1);
    for (int rebuild = 1; rebuild <= 3; ++rebuild) {
        window.Rebuild(kSeattleCentre);
        EXPECT_EQ(DifferentPixels(*window.Frame(), *first), 0) << "rebuild " << rebuild;
        EXPECT_EQ(window.renderer.GetAirspaceCompiles(), 1) << "rebuild " << rebuild;
    }
}

// Whatever changes what the outlines draw shows in the next frame, as a
// fresh window given the same shows it.
TEST_F(AirspaceList, WhatChangesTheOutlinesShowsAtOnce)
{
    const CChartPoint moved(kSeattleCentre.GetLatitude() + 0.05, kSeattleCentre.GetLongitude() - 0.08);
    const struct {
        const char* what;
        std::function<void(SAirspaceWindow&)> change;
        CChartPoint centre;
    } cases[] = {
        {"a point of a shape moved in place",
         [](SAirspaceWindow& w) { w.shapes[0][3] = w.builder->PixelToPoint({100, 150}); }, kSeattleCentre},
        {"a colour", [](SAirspaceWindow& w) { w.outlines[1].rgb = 0x40FF40; }, kSeattleCentre},
        {"dashes", [](SAirspaceWindow& w) { w.outlines[0].dashed = true; }, kSeattleCentre},
        {"an outline fewer", [](SAirspaceWindow& w) { w.outlines.pop_back(); }, kSeattleCentre},
        {"the view moved", [](SAirspaceWindow&) {}, moved},
        {"the picture squeezed for its latitude", [](SAirspaceWindow& w) { w.aspect = 1; }, kSeattleCentre},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SAirspaceWindow window;
        ASSERT_EQ(window.Frame()->GetWidth(), kListWindowWidth);
        c.change(window);
        window.Rebuild(c.centre);
        const auto changed = window.Frame(c.centre);

        SAirspaceWindow fresh;
        fresh.outlines = window.outlines;
        fresh.shapes = window.shapes;
        fresh.aspect = window.aspect;
        fresh.Rebuild(c.centre);
        const auto expected = fresh.Frame(c.centre);
        ASSERT_EQ(expected->GetWidth(), kListWindowWidth);
        EXPECT_EQ(DifferentPixels(*changed, *expected), 0);
        EXPECT_EQ(window.renderer.GetAirspaceCompiles(), 2);
    }
}

// A window resized draws the build it has at its new size until the rebuild
// for that size comes: the outlines drawn at the new scale and place, as a
// window of that size shows them.
TEST_F(AirspaceList, AWindowResizedBeforeItsRebuildDrawsTheOutlinesAtItsNewSize)
{
    const struct {
        const char* what;
        SIZE size;
    } cases[] = {
        {"narrower and lower", {kListWindowWidth - 40, kListWindowHeight - 40}},
        {"turned upright", {kListWindowHeight, kListWindowWidth}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SAirspaceWindow window;
        ASSERT_EQ(window.Frame()->GetWidth(), kListWindowWidth);
        SAirspaceWindow fresh;
        for (SAirspaceWindow* resized : {&window, &fresh})
            resized->renderer.CreateContext(c.size.cx, c.size.cy, true);
        const auto expected = FrameCopy(fresh.renderer, *fresh.builder, fresh.settings, c.size, kSeattleCentre);
        ASSERT_EQ(expected->GetWidth(), c.size.cx);
        const auto shown = FrameCopy(window.renderer, *window.builder, window.settings, c.size, kSeattleCentre);
        EXPECT_EQ(DifferentPixels(*shown, *expected), 0);
        EXPECT_EQ(window.renderer.GetAirspaceCompiles(), 2);
    }
}

// On a track-up map the frames turn the outlines the list holds: a new
// track shows them as a window that has only ever shown that track does.
TEST_F(TurnedAirspaceList, ANewTrackTurnsTheOutlinesOfTheList)
{
    Prefs().SetOrientation(1);
    SAirspaceWindow window;
    const auto northUp = window.Frame();
    for (const double track : {90.0, 203.0}) {
        SCOPED_TRACE(track);
        Prefs().SetCourse(track);
        const auto shown = window.Frame();
        SAirspaceWindow fresh;
        const auto expected = fresh.Frame();
        ASSERT_EQ(expected->GetWidth(), kListWindowWidth);
        EXPECT_GT(DifferentPixels(*expected, *northUp), 0);
        EXPECT_EQ(DifferentPixels(*shown, *expected), 0);
    }
    EXPECT_EQ(window.renderer.GetAirspaceCompiles(), 1);
}

} // namespace

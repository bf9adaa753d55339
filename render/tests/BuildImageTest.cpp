// The map image builder: the picture's geometry, the squeeze by latitude,
// the compositor's lists at the start of a build, and builds on a thread.

#include "AppMessages.h"
#include "BaseLayer.h"
#include "BuildImageBase.h"
#include "BuildImageThread.h"
#include "ChartCoordObject.h"
#include "DisplayMapPrefs.h"
#include "DrawSingleIcon.h"
#include "DrawTextList.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "IApplication.h"
#include "ResidentPixelPages.h"
#include "RotatedCoordSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Records the layer calls and paints its mark into what it draws on.
class CProbeLayer : public CBaseLayer {
public:
    explicit CProbeLayer(std::vector<std::string>& log) : m_log(log) {}
    void Prepare() override { m_log.push_back("prepare"); }
    void Draw(CGDImage* image, int flag) override
    {
        m_log.push_back("draw " + std::to_string(flag) + " " + std::to_string(image->GetWidth()) + "x"
                        + std::to_string(image->GetHeight()));
    }

private:
    std::vector<std::string>& m_log;
};

struct SView {
    CDisplayMapPrefs settings{nullptr};
    std::unique_ptr<CBuildImageBase> builder;

    // A builder of a width x height view centred on the point.
    SView(int zoomLevel, const CChartPoint& centre, int width, int height, int aspect)
        : builder(std::make_unique<CBuildImageBase>(zoomLevel, &settings, nullptr, "", nullptr, false))
    {
        const POINT pixel = builder->GetProjection()->PointToPixel(centre);
        builder->SetViewParams({0, 0, width, height}, pixel.x, pixel.y, aspect);
        builder->SetCenterPoint(centre);
    }
};

TEST(BuildImage, LatitudeScaleFactorIsClampedToItsRange)
{
    struct Case { double latitude; double factor; };
    const Case cases[] = {{0, 1.2}, {60, 0.8}, {48, 0.66913 / 0.66666}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        EXPECT_NEAR(CBuildImageBase::LatitudeScaleFactor(CChartPoint(c.latitude, -122)), c.factor, 0.002);
    }
}

TEST(BuildImage, PictureIsSqueezedByLatitudeFromZoomLevelTwo)
{
    struct Case { int zoom; double latitude; int aspect; int scaledHeight; };
    const Case cases[] = {
        {1, 0, 1, 300},     // never at the widest level
        {2, 0, 1, 250},     // 300 / 1.2
        {2, 60, 1, 375},    // 300 / 0.8
        {2, 60, 0, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " lat " << c.latitude << " aspect " << c.aspect);
        SView view(c.zoom, CChartPoint(c.latitude, -100), 400, 300, c.aspect);
        view.builder->Build();
        ASSERT_TRUE(view.builder->IsBuilt());
        EXPECT_EQ(view.builder->GetScaledHeight(), c.scaledHeight);
        EXPECT_EQ(view.builder->GetMainImage()->GetHeight(), c.scaledHeight);
        EXPECT_EQ(view.builder->GetTipImage()->GetHeight(), c.scaledHeight);
        EXPECT_EQ(view.builder->GetMainImage()->GetWidth(), 400);
        EXPECT_EQ(view.builder->GetCompositeSize().cy, 300);
        EXPECT_EQ(view.builder->GetPixelRect().bottom, c.scaledHeight);
    }
}

TEST(BuildImage, BuildLaysOutThePictureAroundTheView)
{
    std::vector<std::string> log;
    const CChartPoint centre(47.5, -122.3);
    // An odd width loses its last pixel: half on each side.
    SView view(3, centre, 401, 300, 0);
    view.builder->AddLayer(new CProbeLayer(log));
    view.builder->AddOverlayLayer(new CProbeLayer(log));
    EXPECT_EQ(log, std::vector<std::string>{"prepare"});

    view.builder->Build();
    EXPECT_EQ(log, (std::vector<std::string>{"prepare", "draw 0 400x300", "prepare"}));
    const RECT image = view.builder->GetImageRect();
    EXPECT_EQ(image.left, 0);
    EXPECT_EQ(image.right, 400);
    EXPECT_EQ(view.builder->GetOrigin().x, view.builder->GetCenterPixel().x - 200);

    // The picture's centre is the view's centre.
    const POINT middle = view.builder->PointToPixel(centre);
    EXPECT_NEAR(middle.x, 200, 1);
    EXPECT_NEAR(middle.y, 150, 1);
    const CChartPoint back = view.builder->PixelToPoint({200, 150});
    EXPECT_NEAR(back.GetLatitude(), centre.GetLatitude(), 0.01);
    EXPECT_NEAR(back.GetLongitude(), centre.GetLongitude(), 0.01);

    // Tips start empty, the labels' mask went back once they were placed;
    // the overlay pictures wait for the first overlay drawing, which finds
    // the overlay all key.
    EXPECT_EQ(view.builder->GetTipList()->GetSize(), 0);
    EXPECT_EQ(view.builder->GetTipImage()->GetPixel(10, 10), CBuildImageBase::kNoTip);
    EXPECT_FALSE(view.builder->GetLabelList()->HasMask());
    EXPECT_EQ(view.builder->GetOverlayImage(), nullptr);
    EXPECT_EQ(view.builder->GetCompositeImage(), nullptr);
    EXPECT_EQ(view.builder->GetMainImage()->GetPixel(5, 5), 0xFFFFFF);
    EXPECT_EQ(view.builder->DrawOverlayLayers(7), 1);
    EXPECT_EQ(log.back(), "draw 7 400x300");
    EXPECT_EQ(view.builder->GetOverlayImage()->GetPixel(5, 5), CBuildImageBase::kOverlayKey);
    // The window keeps the middle of the picture in the middle of its client area.
    EXPECT_EQ(view.builder->GetScrollOffsetFor(centre, {0, 0, 300, 200}).x, 200 - 150);
}

TEST(BuildImage, TurnedViewIsNeverSqueezedAndGetsItsOwnBackground)
{
    SView view(4, CChartPoint(60, -120), 200, 100, 1);
    view.builder->GetProjection()->SetRotation(30);
    view.builder->Build();
    EXPECT_EQ(view.builder->GetAspect(), 0);
    EXPECT_EQ(view.builder->GetScaledHeight(), 100);
    ASSERT_NE(view.builder->GetRotatedBackgroundImage(), nullptr);
    EXPECT_EQ(view.builder->GetRotatedBackgroundImage()->GetWidth(), 200);
}

TEST(BuildImage, WindowRebuildsBeforeItsClientAreaNearsThePicturesEdge)
{
    SView view(3, CChartPoint(47, -122), 600, 500, 0);
    view.builder->Build();
    const POINT centre = view.builder->GetCenterPixel();
    // The image is 600 x 500 at (0, 0); the client area 400 x 200 in its middle.
    const RECT client{100, 150, 500, 350};
    struct Case { int dx, dy; bool outside; };
    const Case cases[] = {
        {0, 0, false},
        {100, 0, false}, {101, 0, true}, {-100, 0, false}, {-101, 0, true},
        {0, -50, false}, {0, -51, true},   // 100 pixels of slack at the top
        {0, -60, true}, {0, 50, false}, {0, 51, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        EXPECT_EQ(view.builder->IsRectOutsideImage({centre.x + c.dx, centre.y + c.dy}, client), c.outside);
    }
}

TEST(BuildImage, BuildWithACompositorClearsItsListsAndKeepsOtherIconKinds)
{
    CFinalDraw renderer;
    for (int kind = 1; kind <= 6; ++kind)
        renderer.GetNavIconList().Add(new CDrawSingleIcon(nullptr, CChartPoint(47, -122), kind, false, 0));
    renderer.GetRunwayIndexList() = {1, 2};
    auto* tile = new CTextureTile;
    tile->SetInUse(1);
    renderer.AddBackgroundTile(tile);

    SView view(3, CChartPoint(47, -122), 200, 100, 0);
    view.builder->SetRenderer(&renderer);
    view.builder->Build();

    ASSERT_EQ(renderer.GetNavIconList().GetSize(), 1);
    EXPECT_EQ(static_cast<CDrawSingleIcon*>(renderer.GetNavIconList().GetAt(0))->GetKind(), 6);
    EXPECT_TRUE(renderer.GetRunwayIndexList().empty());
    EXPECT_EQ(tile->GetInUse(), 0);   // left for the next frame to sweep
    EXPECT_EQ(renderer.GetTilesMarkedBy(), view.builder->GetBuildSerial());
}

// A 2000 x 1400 window's build drawn through a compositor, told first
// what it may let go, with the probe above among its layers.
struct SComposedBuild {
    CFinalDraw renderer;
    SView view{3, CChartPoint(47, -122), 2000, 1400, 0};
    CResidentPagesProbe* probe = new CResidentPagesProbe;

    explicit SComposedBuild(const std::function<void(CBuildImageBase&)>& tell)
    {
        view.builder->SetRenderer(&renderer);
        tell(*view.builder);
        view.builder->AddLayer(probe);
        view.builder->Build();
    }
};

// A window that draws its build through the compositor alone reads only the
// main picture's size: a picture of up to 11 MB that holds no memory, not
// even while the build runs, and that the warm-up does not make ahead. One
// that reads the picture has it filled before the layers draw.
TEST(BuildImage, AWindowDrawnByItsCompositorKeepsNoMainPixels)
{
    for (const bool letGo : {false, true}) {
        SCOPED_TRACE(letGo);
        const SComposedBuild build([letGo](CBuildImageBase& builder) {
            if (letGo)
                builder.LetMainPictureBeSizeOnly();
        });
        const SView& view = build.view;
        const CGDImage& main = *view.builder->GetMainImage();
        EXPECT_EQ(main.GetWidth(), 2000);
        EXPECT_EQ(view.builder->GetPictureSizes().size(), letGo ? 1u : 2u);
        const long pages = ResidentPixelPages(main);
        const long all = WholePixelPages(main);
        if (letGo) {
            EXPECT_EQ(pages, 0);
            EXPECT_EQ(build.probe->mainPages, 0);
        } else {
            EXPECT_GE(pages, all);
            EXPECT_GE(build.probe->mainPages, all);
        }
    }
}

// A window that reads no item under the pointer has a tip picture of its
// size alone, which the weather flags' hit picture takes: it holds no
// memory while the build runs nor after, the warm-up does not make it, and
// the window reads no items from it. One that reads items keeps them.
TEST(BuildImage, AWindowThatReadsNoItemsKeepsNoTipPixels)
{
    for (const bool letGo : {false, true}) {
        SCOPED_TRACE(letGo);
        const SComposedBuild build([letGo](CBuildImageBase& builder) {
            if (letGo)
                builder.LetTipPictureBeSizeOnly();
        });
        const SView& view = build.view;
        const CGDImage& tips = *view.builder->GetTipImage();
        EXPECT_EQ(tips.GetWidth(), 2000);
        EXPECT_EQ(tips.GetHeight(), view.builder->GetMainImage()->GetHeight());
        EXPECT_EQ(view.builder->GetPictureSizes().size(), letGo ? 1u : 2u);
        if (letGo) {
            EXPECT_EQ(ResidentPixelPages(tips), 0);
            EXPECT_EQ(build.probe->tipPages, 0);
            EXPECT_EQ(view.builder->GetTipHits(), nullptr);
            EXPECT_EQ(view.builder->GetTipsToDraw(), nullptr);
        } else {
            EXPECT_GE(ResidentPixelPages(tips), WholePixelPages(tips));
            EXPECT_GE(build.probe->tipPages, WholePixelPages(tips));
            EXPECT_EQ(view.builder->GetTipHits(), &tips);
        }
    }
}

// Paints item footprints of each shape a row of the tip picture holds: at
// either end of a row, one pixel, a whole row, two items side by side.
class CTipPainter : public CBaseLayer {
public:
    void Draw(CGDImage*, int) override
    {
        CGDImage* tips = GetOwner()->GetTipsToDraw();
        const int width = tips->GetWidth();
        for (int x = 0; x < width; ++x) {
            if (x < 40 || x >= width - 30)
                tips->SetPixel(x, 3, x < 40 ? 0 : 1);
            tips->SetPixel(x, 9, 3);
        }
        tips->SetPixel(500, 7, 2);
        for (int y = 100; y < 140; ++y)
            for (int x = 700; x < 760; ++x)
                tips->SetPixel(x, y, x < 730 ? 4 : 5);
    }
};

// A window that reads the items only from the finished build keeps them as
// runs: each pixel, and each point beside the picture, tells the item the
// picture tells, while the picture, painted during the build, keeps its
// size alone and holds no memory once built.
TEST(BuildImage, TipsKeptAsRunsTellTheItemsThePictureTells)
{
    const auto paintedBy = [](bool asRuns) {
        return [asRuns](CBuildImageBase& builder) {
            if (asRuns)
                builder.KeepTipsAsRuns();
            builder.AddLayer(new CTipPainter);
        };
    };
    const SComposedBuild pictureBuild(paintedBy(false));
    const SComposedBuild runsBuild(paintedBy(true));
    const CBuildImageBase& picture = *pictureBuild.view.builder;
    const CBuildImageBase& runs = *runsBuild.view.builder;
    const CGDImage& painted = *picture.GetTipImage();
    const CGDImage& sizeOnly = *runs.GetTipImage();
    ASSERT_EQ(sizeOnly.GetWidth(), painted.GetWidth());
    ASSERT_EQ(sizeOnly.GetHeight(), painted.GetHeight());
    EXPECT_GE(runsBuild.probe->tipPages, WholePixelPages(sizeOnly));
    EXPECT_EQ(ResidentPixelPages(sizeOnly), 0);
    EXPECT_EQ(runs.GetTipHits(), nullptr);
    EXPECT_EQ(picture.GetTipHits(), &painted);

    long differing = 0;
    for (int y = -1; y <= painted.GetHeight(); ++y) {
        for (int x = -1; x <= painted.GetWidth(); ++x) {
            const bool inside = x >= 0 && y >= 0 && x < painted.GetWidth() && y < painted.GetHeight();
            const int told = inside ? painted.GetPixel(x, y) : CBuildImageBase::kNoTip;
            differing += runs.TipIndexAt({x, y}) != told || picture.TipIndexAt({x, y}) != told;
        }
    }
    EXPECT_EQ(differing, 0);
    const POINT items[] = {{0, 3}, {painted.GetWidth() - 1, 3}, {500, 7}, {1000, 9}, {729, 120}, {730, 120}};
    for (int item = 0; item < 6; ++item)
        EXPECT_EQ(runs.TipIndexAt(items[item]), item);
    EXPECT_EQ(runs.TipIndexAt({501, 7}), CBuildImageBase::kNoTip);
}

// The application's main thread: records the build-done messages.
class CBuildDoneQueue : public IApplication {
public:
    CBuildDoneQueue() { AfxSetApp(this); }
    ~CBuildDoneQueue() override { AfxSetApp(nullptr); }
    int Notify(int, void*) override { return 0; }
    // How long the build thread goes on after it has posted: a thread
    // taken off its core right after the post on a busy machine. Set before
    // the first build starts.
    void SetLingerAfterPost(std::chrono::milliseconds linger) { m_linger = linger; }

    // The owners of the messages posted so far; waits up to 10 s for count.
    std::vector<LPARAM> WaitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_posted.wait_for(lock, std::chrono::seconds(10), [&] { return m_owners.size() >= count; });
        return m_owners;
    }

protected:
    bool Post(UINT message, WPARAM wParam, LPARAM lParam, PayloadDeleter) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (message == WM_MAP_BUILD_DONE && wParam == 0)
                m_owners.push_back(lParam);
            m_posted.notify_all();
        }
        std::this_thread::sleep_for(m_linger);
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::vector<LPARAM> m_owners;
    std::chrono::milliseconds m_linger{0};
};

TEST(BuildImageThread, BuildPostsItsDoneMessageOnceToItsOwner)
{
    CBuildDoneQueue app;
    int window = 0;
    SView view(3, CChartPoint(47, -122), 400, 300, 1);
    CBuildImageThread thread;
    ASSERT_TRUE(thread.Start(std::move(view.builder), &window));
    EXPECT_TRUE(thread.IsPending());
    // One build at a time.
    SView second(3, CChartPoint(47, -122), 400, 300, 1);
    EXPECT_FALSE(thread.Start(std::move(second.builder), &window));

    EXPECT_EQ(app.WaitFor(1), std::vector<LPARAM>{reinterpret_cast<LPARAM>(&window)});
    std::unique_ptr<CBuildImageBase> built = thread.Finish(3);
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->IsBuilt());
    EXPECT_FALSE(thread.IsPending());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(app.WaitFor(1).size(), 1u);
}

TEST(BuildImageThread, WhatFollowsTheBuildRunsOnItsThreadBeforeTheDoneMessage)
{
    // The window is told only once the build's first frame is drawn ahead.
    CBuildDoneQueue app;
    int window = 0;
    SView view(3, CChartPoint(47, -122), 400, 300, 1);
    std::atomic<bool> followed{false};
    std::thread::id followedOn;
    bool builtFirst = false;
    CBuildImageThread thread;
    ASSERT_TRUE(thread.Start(std::move(view.builder), &window, [&](CBuildImageBase& built) {
        builtFirst = built.IsBuilt();
        followedOn = std::this_thread::get_id();
        // Long enough for a message posted too early to be waited for first.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        followed = true;
    }));
    app.WaitFor(1);
    EXPECT_TRUE(followed);
    ASSERT_NE(thread.Finish(3), nullptr);
    EXPECT_TRUE(builtFirst);
    EXPECT_NE(followedOn, std::this_thread::get_id());
}

TEST(BuildImageThread, TheDoneMessageWaitsOnlyForTheThreadToEnd)
{
    // The window's thread finishes the build at its message, when the build
    // thread may not have ended yet: it waits for that end, not for the
    // next tick of a clock (a tenth of a second held at every build). The
    // fastest of five, against a bound short of that tick, so that a
    // window's thread kept off its core on a busy machine does not count.
    constexpr auto kLinger = std::chrono::milliseconds(10);
    CBuildDoneQueue app;
    app.SetLingerAfterPost(kLinger);
    int window = 0;
    auto fastest = std::chrono::steady_clock::duration::max();
    for (std::size_t i = 1; i <= 5; ++i) {
        SView view(3, CChartPoint(47, -122), 400, 300, 0);
        CBuildImageThread thread;
        ASSERT_TRUE(thread.Start(std::move(view.builder), &window));
        app.WaitFor(i);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_NE(thread.Finish(3), nullptr);
        fastest = std::min(fastest, std::chrono::steady_clock::now() - start);
    }
    EXPECT_LT(fastest, std::chrono::milliseconds(90));
}

TEST(BuildImageThread, OnlyABuildOfAnotherLevelIsThrownAway)
{
    CBuildDoneQueue app;
    int window = 0;
    struct Case { int zoom; bool shown; };
    const Case cases[] = {{3, true}, {4, false}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom);
        SView view(3, CChartPoint(47, -122), 400, 300, 0);
        CBuildImageThread thread;
        ASSERT_TRUE(thread.Start(std::move(view.builder), &window));
        app.WaitFor(i + 1);
        EXPECT_EQ(thread.Finish(c.zoom) != nullptr, c.shown);
        // A second message for the same build finds nothing to show.
        EXPECT_EQ(thread.Finish(3), nullptr);
    }
}

} // namespace

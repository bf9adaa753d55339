// A map hidden with its window or tab holds no GL context, and draws the
// same pixels once shown again.

#include "FinalDraw.h"
#include "HeldReceiver.h"
#include "MapWndFixture.h"
#include "MovingMapCtrl.h"
#include "RegistryProfile.h"
#include "ScratchFolder.h"

#include <QImage>
#include <QWidget>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

// The map as its window shows it, composed anew.
QImage Shown(CMapWnd& map)
{
    return map.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels two pictures of one size differ in.
int DifferingPixels(const CGDImage& a, const CGDImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            differing += a.GetPixel(x, y) == b.GetPixel(x, y) ? 0 : 1;
    return differing;
}

} // namespace

TEST_F(MapWndFixture, AMapHiddenWithItsWindowHoldsNoContextAndDrawsTheSameWhenShownAgain)
{
    QWidget window;
    window.resize(400, 300);
    map->setParent(&window);
    map->show();
    window.show();
    ASSERT_TRUE(PaintAndWaitForImage());
    const QImage before = Shown(*map);
    ASSERT_TRUE(ShowsSomething(before));
    const std::unique_ptr<CGDImage> pictureBefore(map->RenderToImage());
    ASSERT_TRUE(pictureBefore);

    window.hide();
    EXPECT_FALSE(map->GetRenderer()->HasContext());
    EXPECT_EQ(map->GetShownBuilder(), nullptr);

    window.show();
    ASSERT_TRUE(PaintAndWaitForImage());
    EXPECT_TRUE(map->GetRenderer()->HasContext());
    EXPECT_EQ(Shown(*map), before);
    const std::unique_ptr<CGDImage> pictureAfter(map->RenderToImage());
    ASSERT_TRUE(pictureAfter);
    EXPECT_EQ(DifferingPixels(*pictureBefore, *pictureAfter), 0);
    // The fixture deletes the map itself.
    map->setParent(nullptr);
}

// Hidden, the map holds its last frame packed (its settings hold none);
// shown again, its first frame is that picture, never black, while it
// builds, whether it was hidden with its build done (after a zoom) or during
// a build that ended while it was hidden.
TEST_F(MapWndFixture, AMapShownAgainShowsItsLastPictureAtOnceAndHoldsItPackedWhileHidden)
{
    const struct {
        const char* what;
        bool hiddenDuringABuild;
    } ways[] = {
        {"hidden after a zoom", false},
        {"hidden during a build", true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        for (const int level : {5, 4}) {
            map->SetZoomLevel(level, false, true);
            ASSERT_TRUE(PaintAndWaitForImage());
        }
        const QImage before = Shown(*map);
        ASSERT_TRUE(ShowsSomething(before));
        if (way.hiddenDuringABuild) {
            map->OnAppNotify(NOTIFY_MAPS_REDRAW, nullptr);
            map->repaint();
            ASSERT_TRUE(map->IsBuildPending());
        }
        map->hide();
        ASSERT_TRUE(WaitForTheBuild());
        QTest::qWait(50);
        EXPECT_EQ(map->GetLastFrame(), nullptr);
        EXPECT_EQ(settings->GetMapSnapshot(), nullptr);
        EXPECT_GT(map->GetPackedFrameBytes(), 0u);
        EXPECT_LT(map->GetPackedFrameBytes(), std::size_t(map->width()) * map->height() * 4 / 4);

        map->show();
        const QImage first = Shown(*map);
        EXPECT_TRUE(map->IsBuildPending()) << "the first paint builds";
        EXPECT_TRUE(ShowsSomething(first)) << "black where the chart was";
        EXPECT_EQ(first, before);
        EXPECT_EQ(map->GetPackedFrameBytes(), 0u);
        ASSERT_TRUE(PaintAndWaitForImage());
        EXPECT_EQ(Shown(*map), before);
    }
}

// A kept picture would mislead where it no longer shows the view: with the
// receiver on (the aircraft, traffic and terrain colours drawn where they
// were), or the window resized, moved, changed or given other weather while
// hidden. Shown again,
// the map is black until its build is done, then draws the view anew.
TEST_F(MapWndFixture, AMapShownAgainNeverShowsAPictureOfAnotherViewOrOfLiveData)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-map-hidden-live");
    CRegistryProfile profile((folder / "gps.ini").string());
    std::unique_ptr<CMovingMapCtrl> gps;
    // Over the view's own centre: only the live data differ, not the view.
    const auto receiverOn = [&] {
        gps = std::make_unique<CMovingMapCtrl>(profile);
        auto receiver = std::make_shared<CHeldReceiver>();
        receiver->SetPosition(settings->GetCenter());
        gps->OpenReceiver(receiver);
        g_pMovingMapCtrl = gps.get();
    };
    const auto receiverOff = [&] {
        g_pMovingMapCtrl = nullptr;
        if (gps)
            gps->CloseDevice();
        gps.reset();
    };
    // Off whatever is found: the tests after this one would read it gone.
    const std::shared_ptr<void> offAtTheEnd(nullptr, [&](void*) { receiverOff(); });
    const struct {
        const char* what;
        std::function<void()> beforeHiding;
        std::function<void()> whileHidden;
    } ways[] = {
        {"receiver on", receiverOn, [] {}},
        {"receiver turned on while hidden", [] {}, receiverOn},
        {"resized while hidden", [] {}, [this] { map->resize(360, 260); }},
        {"moved while hidden", [] {}, [this] { map->CenterOn(CChartPoint(39.4, -95.6)); }},
        {"settings changed while hidden", [] {}, [this] { map->OnAppNotify(NOTIFY_MAP_SETTINGS_CHANGED, nullptr); }},
        {"weather taken back while hidden", [] {}, [this] { map->OnAppNotify(NOTIFY_SHOW_NEXRAD, nullptr); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        map->resize(400, 300);
        way.beforeHiding();
        map->OnAppNotify(NOTIFY_MAPS_REDRAW, nullptr);
        ASSERT_TRUE(PaintAndWaitForImage());
        ASSERT_TRUE(ShowsSomething(Shown(*map)));
        map->hide();
        way.whileHidden();
        map->show();
        const QImage first = Shown(*map);
        EXPECT_TRUE(map->IsBuildPending()) << "the first paint builds";
        EXPECT_FALSE(ShowsSomething(first)) << "a picture of another view or of live data";
        EXPECT_EQ(first.pixel(0, 0), qRgb(0, 0, 0));
        EXPECT_EQ(map->GetPackedFrameBytes(), 0u);
        ASSERT_TRUE(PaintAndWaitForImage());
        EXPECT_TRUE(ShowsSomething(Shown(*map)));
        receiverOff();
    }
    RemoveScratchFolder(folder);
}

// A build running when the map is hidden is thrown away; shown again, the
// map builds and draws the view as it would have.
TEST_F(MapWndFixture, AMapHiddenDuringItsBuildDrawsTheSameWhenShownAgain)
{
    map->SetZoomLevel(4, false, true);
    ASSERT_TRUE(PaintAndWaitForImage());
    const QImage expected = Shown(*map);
    ASSERT_TRUE(ShowsSomething(expected));
    map->SetZoomLevel(5, false, true);
    ASSERT_TRUE(PaintAndWaitForImage());

    map->SetZoomLevel(4, false, true);
    map->repaint();
    EXPECT_TRUE(map->IsBuildPending());
    map->hide();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !map->IsBuildPending(); }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(map->GetShownBuilder(), nullptr);
    EXPECT_FALSE(map->GetRenderer()->HasContext());

    map->show();
    ASSERT_TRUE(PaintAndWaitForImage());
    EXPECT_EQ(Shown(*map), expected);
}

// A picture asked of a hidden map (a report's) is drawn as one asked of a
// shown map that builds anew.
TEST_F(MapWndFixture, AHiddenMapStillRendersItsPicture)
{
    ASSERT_TRUE(PaintAndWaitForImage());
    // 671 and 670 throw the picture away and keep the context.
    map->OnAppNotify(671, nullptr);
    map->OnAppNotify(670, nullptr);
    const std::unique_ptr<CGDImage> shown(map->RenderToImage());
    ASSERT_TRUE(shown);
    map->hide();
    ASSERT_FALSE(map->GetRenderer()->HasContext());
    const std::unique_ptr<CGDImage> hidden(map->RenderToImage());
    ASSERT_TRUE(hidden);
    EXPECT_EQ(DifferingPixels(*shown, *hidden), 0);
}

// A map hidden, or its cockpit page left (GL drawing stopped), while its
// build thread draws ahead (under the compositor's lock, for half a second at
// the widest levels of a nation's data) goes on at once, as a page or tab
// switch must; the build's message then drops what the map had. Shown
// again, after the build or still during it, the map draws the view as it
// would have.
TEST_F(MapWndFixture, AMapLeftWhileItsBuildDrawsAheadGoesOnAtOnce)
{
    const struct {
        const char* what;
        std::function<void(CMapWnd&)> leave;
        std::function<void(CMapWnd&)> back;
    } ways[] = {
        {"hidden", [](CMapWnd& map) { map.hide(); }, [](CMapWnd& map) { map.show(); }},
        {"page left", [](CMapWnd& map) { map.OnAppNotify(671, nullptr); },
         [](CMapWnd& map) { map.OnAppNotify(670, nullptr); }},
    };
    ASSERT_TRUE(PaintAndWaitForImage());
    const QImage expected = Shown(*map);
    ASSERT_TRUE(ShowsSomething(expected));
    for (const auto& way : ways) {
        for (const bool backDuringTheBuild : {false, true}) {
            SCOPED_TRACE(std::string(way.what) + (backDuringTheBuild ? ", back during the build" : ", back after it"));
            CHeldDrawingAhead held(*map->GetRenderer());
            ASSERT_TRUE(BuildHeldAtItsDrawingAhead(held));
            way.leave(*map);
            if (backDuringTheBuild)
                way.back(*map);
            EXPECT_TRUE(held.IsHeld()) << "the window's thread waited for the drawing ahead";
            held.LetGo();
            ASSERT_TRUE(WaitForTheBuild());
            EXPECT_EQ(map->GetShownBuilder() != nullptr, backDuringTheBuild) << "the build thrown away";
            if (!backDuringTheBuild)
                way.back(*map);
            ASSERT_TRUE(PaintAndWaitForImage());
            EXPECT_EQ(Shown(*map), expected);
        }
    }
}

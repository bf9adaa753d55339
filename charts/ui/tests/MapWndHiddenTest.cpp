// A map hidden with its window or tab holds no GL context, and draws the
// same pixels once shown again.

#include "FinalDraw.h"
#include "MapWndFixture.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

namespace {

// The map as its window shows it, composed anew.
QImage Shown(CMapWnd& map)
{
    return map.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether a picture shows anything: the grid at least, not one colour.
bool ShowsSomething(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
    return false;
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

// Hidden, the map holds no picture of its last frame either, nor do its
// settings; shown again, it is black until its build is done.
TEST_F(MapWndFixture, AHiddenMapHoldsNoFrameAndIsBlackUntilItsBuildIsDone)
{
    ASSERT_TRUE(PaintAndWaitForImage());
    ASSERT_NE(map->GetLastFrame(), nullptr);
    ASSERT_EQ(settings->GetMapSnapshot(), map->GetLastFrame());
    map->hide();
    EXPECT_EQ(map->GetLastFrame(), nullptr);
    EXPECT_EQ(settings->GetMapSnapshot(), nullptr);

    map->show();
    const QImage first = Shown(*map);
    EXPECT_TRUE(map->IsBuildPending()) << "the first paint builds";
    EXPECT_FALSE(ShowsSomething(first));
    EXPECT_EQ(first.pixel(0, 0), qRgb(0, 0, 0));
    ASSERT_TRUE(PaintAndWaitForImage());
    EXPECT_TRUE(ShowsSomething(Shown(*map)));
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

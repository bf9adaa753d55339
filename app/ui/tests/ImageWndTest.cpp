// The image window lays an image out at a zoom or fitted, steps its zoom,
// and follows a drag; the plate window labels plates not drawn to scale.

#include "GDImage.h"
#include "GDImageWnd.h"
#include "NotifyCodes.h"
#include "NotifyRecorder.h"
#include "PlateWnd.h"
#include "WinApp.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Zoom arithmetic is checked through the static Fit and StepIndex, without a window; the fixture's
// tests then send mouse events and notifications to a shown plate window over a 1000 x 1000 page.
// The step numbers StepIndex returns are also what the zoom handler is told.
TEST(ImageWnd, FitsTheImageToTheClient)
{
    struct SCase {
        int mode, rotation, width, height, percent;
    };
    // A 500 x 1000 page in a 400 x 600 client.
    const SCase cases[] = {
        {CGDImageWnd::kFitWhole, 0, 300, 600, 60},    // the height fits
        {CGDImageWnd::kFitWidth, 0, 400, 800, 80},
        {CGDImageWnd::kFitHeight, 0, 300, 600, 60},
        {CGDImageWnd::kFitWhole, 90, 200, 400, 40},   // turned, 600 x 1200 is too wide
        {CGDImageWnd::kFitHeight, 270, 600, 1200, 120},
        {CGDImageWnd::kFitWhole, 180, 300, 600, 60},
        {150, 90, 750, 1500, 150},
    };
    for (const SCase& c : cases) {
        // At 90 degrees the page's 1000 side lies across the 400 client, 40 percent, and its 500
        // side against 600, 120 percent; the whole fit takes the smaller, giving 200 x 400. Width
        // and height stay those of the unturned page.
        const CGDImageWnd::SLayout layout = CGDImageWnd::Fit(500, 1000, 400, 600, c.mode, c.rotation);
        EXPECT_EQ(layout.width, c.width) << c.mode << " at " << c.rotation;
        EXPECT_EQ(layout.height, c.height) << c.mode << " at " << c.rotation;
        EXPECT_EQ(layout.percent, c.percent) << c.mode << " at " << c.rotation;
    }
}

TEST(ImageWnd, ZoomStepsStopAtTheirEnds)
{
    struct SCase {
        int mode, in, out;
    };
    // Indices count the zoom steps, 25 being 0, 100 being 3 and 200 being 6, with -1 for no step.
    // A fitted mode steps to 100 either way, and 60, which is no step, goes nowhere.
    const SCase cases[] = {{25, 1, -1}, {100, 4, 2}, {200, -1, 5}, {CGDImageWnd::kFitWhole, 3, 3},
                           {CGDImageWnd::kFitHeight, 3, 3}, {60, -1, -1}};
    for (const SCase& c : cases) {
        EXPECT_EQ(CGDImageWnd::StepIndex(c.mode, true), c.in) << c.mode;
        EXPECT_EQ(CGDImageWnd::StepIndex(c.mode, false), c.out) << c.mode;
    }
}

class ImageWndShown : public ::testing::Test {
protected:
    void SetUp() override
    {
        page.FillAll(0x336699);
        window.resize(300, 300);
        window.SetImage(&page, CGDImageWnd::kKeepZoom);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Declared before the window, so the window given its address is destroyed first.
    CGDImage page{1000, 1000};
    CPlateWnd window;
};

TEST_F(ImageWndShown, DraggingMovesTheImageWithThePointer)
{
    // Starting at 100 leaves room to move: the pointer goes 30 right, so the position drops to 70.
    window.ScrollTo(100, 100);
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(&window, QPoint(80, 50));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(80, 50));
    EXPECT_EQ(window.GetHorzPosition(), 70);
    EXPECT_EQ(window.GetVertPosition(), 100);
    EXPECT_EQ(window.GetMouseMode(), CGDImageWnd::kModePan);
    EXPECT_EQ(window.GetFollowMode(), CPlateWnd::kFollowOff);
}

TEST_F(ImageWndShown, ClicksZoomOneStepAndTellTheHost)
{
    std::vector<int> told;
    window.SetZoomChangedHandler([&told](int index) { told.push_back(index); });
    window.SetMouseMode(CGDImageWnd::kModeZoomOut);
    for (int click = 0; click < 4; ++click)
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
    // 100 -> 75 -> 50 -> 25, then nothing further.
    EXPECT_EQ(told, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(window.GetLayout().percent, 25);
}

TEST_F(ImageWndShown, ZoomChoiceFitsAndTellsTheMaps)
{
    CWinApp app;
    NotifyRecorder recorder;
    app.SetNotifyReceiver(&recorder);
    // The choice travels in the pointer value itself. Choice 9 leaves the zoom at 100, and as the
    // one map notification counted below covers both calls, a refused choice must stay silent.
    window.OnAppNotify(NOTIFY_APPROACH_ZOOM, reinterpret_cast<void*>(std::intptr_t{9}));
    EXPECT_EQ(window.GetZoomMode(), 100);
    window.OnAppNotify(NOTIFY_APPROACH_ZOOM, reinterpret_cast<void*>(std::intptr_t{7}));
    EXPECT_EQ(window.GetZoomMode(), CGDImageWnd::kFitWhole);
    EXPECT_EQ(recorder.Count(NOTIFY_MAP_VIEW_CHANGED), 1);
    app.SetNotifyReceiver(nullptr);
}

} // namespace

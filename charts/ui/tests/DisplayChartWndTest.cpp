// The scanned chart display window over the sample Seattle chart: the kept
// picture, the scales, the hand and its lost release, the right-click menu,
// GPS following and the trip.

#include "ChartGlobals.h"
#include "ChartRouteOverlay.h"
#include "DisplayChartWnd.h"
#include "GreatCircle.h"
#include "MapViewRules.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "NotifyRecorder.h"
#include "QzPaths.h"
#include "RasterChart.h"
#include "RasterChartFixture.h"
#include "RasterList.h"
#include "RegistryProfile.h"
#include "RendererGlobals.h"
#include "ScratchFolder.h"
#include "ScrollBarWheel.h"
#include "WinApp.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace {

const CChartPoint kSeattleTacoma(47.44988888, -122.31177777);

class DisplayChartWnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<CWinApp>();
        app->SetNotifyReceiver(&receiver);
        charts.LoadCharts(std::string(qz::SourceDir()) + "/data/US/");
        theRasterList = &charts;
        window.resize(416, 316);   // a client of 400 x 300 beside the scroll bars
        window.show();
        window.ShowChartAt(kSeattleTacoma, CRasterList::kSectional);
        ASSERT_NE(window.GetChart(), nullptr);
    }
    void TearDown() override
    {
        g_pMovingMapCtrl = nullptr;
        gps.reset();
        theRasterList = nullptr;
        RemoveScratchFolder(folder);
    }

    // The chart pixel in the middle of the client area.
    SImagePoint ViewCentre() const
    {
        return {window.GetHorizontalPosition() + 200, window.GetVerticalPosition() + 150};
    }

    QScrollBar* Bar(Qt::Orientation orientation)
    {
        for (QScrollBar* bar : window.findChildren<QScrollBar*>())
            if (bar->orientation() == orientation)
                return bar;
        return nullptr;
    }

    // A mouse event as the window system delivers it.
    void SendMouse(QEvent::Type type, POINT at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPointF point(at.x, at.y);
        QMouseEvent event(type, point, window.mapToGlobal(point), button, held, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    }

    // The GPS control with the aircraft at the position (its last known one).
    void PlaceAircraft(const CChartPoint& position)
    {
        profile.WriteProfileString("MovingMap", "LastKnownLat", std::to_string(position.GetLatitude()));
        profile.WriteProfileString("MovingMap", "LastKnownLng", std::to_string(position.GetLongitude()));
        gps = std::make_unique<CMovingMapCtrl>(profile);
        g_pMovingMapCtrl = gps.get();
    }

    NotifyRecorder receiver;
    std::unique_ptr<CWinApp> app;
    CRasterList charts;
    CDisplayChartWnd window;
    const std::filesystem::path folder = MakeScratchFolder("DisplayChartWnd");
    CRegistryProfile profile{(folder / "profile.ini").string()};
    std::unique_ptr<CMovingMapCtrl> gps;
};

TEST_F(DisplayChartWnd, ShowsThePositionInTheMiddle)
{
    const SImagePoint pixel = window.GetChart()->PointToPixel(kSeattleTacoma, 0);
    EXPECT_EQ(ViewCentre().x, pixel.x);
    EXPECT_EQ(ViewCentre().y, pixel.y);
}

TEST_F(DisplayChartWnd, KeptPictureServesScrollsOfUpTo300Pixels)
{
    window.OnScroll(Qt::Vertical, kScrollThumbPosition, 0);
    window.UpdateChartImage();
    const RECT built = window.GetImageRect();
    EXPECT_EQ(built.top, -300);
    EXPECT_EQ(built.bottom, 600);

    window.OnScroll(Qt::Vertical, kScrollThumbPosition, 300);
    window.UpdateChartImage();
    EXPECT_EQ(window.GetImageRect().top, built.top);
    // While the thumb is dragged the picture stays; released, it follows.
    window.OnScroll(Qt::Vertical, kScrollThumbTrack, 301);
    window.UpdateChartImage();
    EXPECT_EQ(window.GetImageRect().top, built.top);
    window.OnScroll(Qt::Vertical, kScrollThumbPosition, 301);
    window.UpdateChartImage();
    EXPECT_EQ(window.GetImageRect().top, 1);
    EXPECT_EQ(window.GetChartImage()->GetHeight(), 900);
}

// Hidden with its tab or the main window, the window holds no picture of
// the chart; shown again, it paints the same view as before.
TEST_F(DisplayChartWnd, AHiddenWindowHoldsNoPictureAndPaintsTheSameViewWhenShownAgain)
{
    const QImage before = window.grab().toImage();
    ASSERT_NE(window.GetChartImage(), nullptr);
    window.hide();
    EXPECT_EQ(window.GetChartImage(), nullptr);
    window.show();
    EXPECT_EQ(window.grab().toImage(), before);
    EXPECT_NE(window.GetChartImage(), nullptr);
}

// Clicks on a scroll bar's arrows or page area are whole steps, as the
// released thumb and the wheel over the bar are: once the view leaves the
// kept picture a new one is cut.
TEST_F(DisplayChartWnd, ScrollBarStepsPastTheKeptPictureCutANewOne)
{
    QScrollBar* vertical = Bar(Qt::Vertical);
    ASSERT_NE(vertical, nullptr);
    const auto repeat = [vertical](QAbstractSlider::SliderAction action, int times) {
        return [vertical, action, times] {
            for (int i = 0; i < times; ++i)
                vertical->triggerAction(action);
        };
    };
    const struct {
        const char* step;
        std::function<void()> move;
    } steps[] = {
        {"page up", repeat(QAbstractSlider::SliderPageStepSub, 1)},
        {"line down", repeat(QAbstractSlider::SliderSingleStepAdd, 14)},
        {"wheel up", [vertical] { WheelBy(vertical, -301); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        window.UpdateChartImage();
        const RECT built = window.GetImageRect();
        step.move();
        ASSERT_NE(window.GetVerticalPosition(), built.top + 300) << "the bar moved";
        window.UpdateChartImage();
        EXPECT_EQ(window.GetImageRect().top, window.GetVerticalPosition() - 300);
    }
}

// A notch of the wheel over the chart's scroll bar steps as the arrows do,
// once for each line the system scrolls a notch, both ways.
TEST_F(DisplayChartWnd, ANotchOfTheWheelOverAScrollBarStepsAsTheArrowsDo)
{
    QScrollBar* vertical = Bar(Qt::Vertical);
    ASSERT_NE(vertical, nullptr);
    const int lines = QApplication::wheelScrollLines() * kScrollLineStep;
    vertical->setValue(vertical->minimum());
    ASSERT_GT(vertical->maximum() - vertical->value(), lines);
    EXPECT_EQ(NotchMoves(vertical), std::make_pair(lines, -lines));
}

// A drag whose release never reaches the window (a modal dialog took the
// mouse, the window hidden by a change of scale, the release let go
// elsewhere) ends where it got to: the chart no longer follows the mouse
// moving with no button held, a held thumb is let go, and the next scale
// cuts its own picture, as after a release.
TEST_F(DisplayChartWnd, ADragWhoseReleaseIsLostEndsWhereItGotTo)
{
    const struct {
        const char* what;
        std::function<void()> start;
        int dx, dy;
    } drags[] = {
        // The hand up and to the left takes the chart with it.
        {"the hand",
         [&] {
             SendMouse(QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton, Qt::LeftButton);
             SendMouse(QEvent::MouseMove, {160, 120}, Qt::NoButton, Qt::LeftButton);
         },
         40, 30},
        {"the horizontal thumb",
         [&] {
             QScrollBar* bar = Bar(Qt::Horizontal);
             bar->setSliderDown(true);
             bar->setSliderPosition(bar->sliderPosition() + 40);
         },
         40, 0},
    };
    const struct {
        const char* what;
        std::function<void()> lose;
    } losses[] = {
        {"a modal dialog opened",
         [&] {
             QDialog dialog(&window);
             dialog.setModal(true);
             dialog.show();
             QApplication::processEvents();
         }},
        {"the window hidden and shown again",
         [&] {
             window.hide();
             window.show();
         }},
        {"only the mouse back with no button held", [] {}},
    };
    for (const auto& drag : drags) {
        for (const auto& loss : losses) {
            SCOPED_TRACE(std::string(drag.what) + ", " + loss.what);
            window.SetZoomLevel(0);
            window.ShowChartAt(kSeattleTacoma, CRasterList::kSectional);
            const SImagePoint start = ViewCentre();
            drag.start();
            ASSERT_TRUE(window.IsScrolling());
            loss.lose();
            SendMouse(QEvent::MouseMove, {100, 250}, Qt::NoButton, Qt::NoButton);
            EXPECT_EQ(ViewCentre().x, start.x + drag.dx);
            EXPECT_EQ(ViewCentre().y, start.y + drag.dy);
            EXPECT_FALSE(window.IsScrolling());
            EXPECT_FALSE(Bar(Qt::Horizontal)->isSliderDown());
            window.SetZoomLevel(1);
            window.UpdateChartImage();
            EXPECT_EQ(window.GetImageRect().left, window.GetHorizontalPosition() - 300);
            EXPECT_EQ(window.GetImageRect().top, window.GetVerticalPosition() - 300);
            Bar(Qt::Horizontal)->setSliderDown(false);
        }
    }
}

// An arrow or a page area held when a modal dialog opens: the bar would go
// on stepping the chart, under the dialog and after it, to the chart's edge.
// The steps end where the dialog found them.
TEST_F(DisplayChartWnd, AScrollBarArrowOrPageHeldWhenAModalDialogOpensStopsStepping)
{
    for (const SSteppingBarPart& held : kSteppingBarParts) {
        SCOPED_TRACE(held.what);
        window.ShowChartAt(kSeattleTacoma, CRasterList::kSectional);
        const SHeldBarValues values = HoldBarPartWhileADialogOpens(Bar(Qt::Horizontal), held.part, &window);
        ASSERT_GT(values.pressed, values.start);
        EXPECT_EQ(values.underDialog, values.dialogOpened);
        EXPECT_EQ(values.afterDialog, values.dialogOpened);
    }
}

// A scale chosen while the hand holds the chart (the scale list worked from
// the keyboard): the kept picture is of the old scale, and shown at the new
// scale's place it put the wrong chart under the hand until the release.
// The new scale cuts its own picture at once, and the drag goes on over it.
TEST_F(DisplayChartWnd, AScaleChosenDuringADragCutsItsOwnPicture)
{
    SendMouse(QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, {160, 120}, Qt::NoButton, Qt::LeftButton);
    window.UpdateChartImage();
    window.SetZoomLevel(1);
    window.UpdateChartImage();
    const RECT cut = window.GetImageRect();
    EXPECT_EQ(cut.left, window.GetHorizontalPosition() - 300);
    EXPECT_EQ(cut.top, window.GetVerticalPosition() - 300);
    SendMouse(QEvent::MouseMove, {140, 110}, Qt::NoButton, Qt::LeftButton);
    window.UpdateChartImage();
    EXPECT_EQ(window.GetImageRect().left, cut.left);
    EXPECT_EQ(window.GetImageRect().top, cut.top);
    SendMouse(QEvent::MouseButtonRelease, {140, 110}, Qt::LeftButton, Qt::NoButton);
}

TEST_F(DisplayChartWnd, ScalesKeepTheCentreAndTheMenuGreysWhatCannotBeDone)
{
    // The sample chart is taller than the client at zoom index 1, not wider:
    // only the latitude of the middle can stay.
    window.ShowChartAt(CChartPoint(47.8, -122.31), CRasterList::kSectional);
    const CChartPoint before = window.GetChart()->PixelToPoint(ViewCentre(), 0);
    window.SetZoomLevel(1);
    const CChartPoint after = window.GetChart()->PixelToPoint(ViewCentre(), 1);
    EXPECT_NEAR(after.GetLatitude(), before.GetLatitude(), 0.005);

    const auto enabled = [&](int zoom) {
        window.SetZoomLevel(zoom);
        std::unique_ptr<QMenu> menu(window.BuildContextMenu({10, 10}));
        std::vector<bool> states;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                states.push_back(action->isEnabled());
        return states;
    };
    EXPECT_EQ(enabled(0), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(enabled(4), (std::vector<bool>{true, false, false}));

    const struct {
        int from, command, to;
    } steps[] = {{1, CDisplayChartWnd::kCmdZoomIn, 0},
                 {0, CDisplayChartWnd::kCmdZoomIn, 0},
                 {3, CDisplayChartWnd::kCmdZoomOut, 4},
                 {0, CDisplayChartWnd::kCmdZoomOut, 2}};
    for (const auto& step : steps) {
        window.SetZoomLevel(step.from);
        window.OnCommand(step.command);
        EXPECT_EQ(window.GetZoomLevel(), step.to) << step.from;
    }
    EXPECT_EQ(receiver.Count(NOTIFY_MAP_VIEW_CHANGED), 4);

    // The pane's scale notification counts map levels the other way round.
    window.OnAppNotify(CDisplayChartWnd::kNotifyZoom, reinterpret_cast<void*>(std::intptr_t(3)));
    EXPECT_EQ(window.GetZoomLevel(), 1);

    window.OnAppNotify(CDisplayChartWnd::kNotifyMenuOff, nullptr);
    EXPECT_EQ(window.BuildContextMenu({10, 10}), nullptr);
}

TEST_F(DisplayChartWnd, TrackGpsAndFollowModeMoveTheView)
{
    const CChartPoint boeingField(47.53, -122.30);
    PlaceAircraft(boeingField);
    // A press stops following; fixes then leave the view alone.
    window.OnLButtonDown({50, 50});
    window.OnLButtonUp({50, 50});
    EXPECT_EQ(window.GetFollowMode(), 0);
    const SImagePoint parked = ViewCentre();
    window.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    EXPECT_EQ(ViewCentre().x, parked.x);
    EXPECT_EQ(ViewCentre().y, parked.y);

    window.OnCommand(CDisplayChartWnd::kCmdTrackGps);
    EXPECT_EQ(window.GetFollowMode(), 2);
    const SImagePoint aircraft = window.GetChart()->PointToPixel(boeingField, 0);
    EXPECT_EQ(ViewCentre().x, aircraft.x);
    EXPECT_EQ(ViewCentre().y, aircraft.y);

    // In follow mode each fix brings the view along.
    const CChartPoint renton(47.49, -122.21);
    PlaceAircraft(renton);
    window.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    const SImagePoint moved = window.GetChart()->PointToPixel(renton, 0);
    EXPECT_EQ(ViewCentre().x, moved.x);
    EXPECT_EQ(ViewCentre().y, moved.y);

    // The arrow notifications nudge the view by 25 pixels and stop following.
    window.OnAppNotify(CDisplayChartWnd::kNotifyNudgeLeft + 2, nullptr);
    EXPECT_EQ(window.GetFollowMode(), 0);
    EXPECT_NEAR(ViewCentre().x, moved.x + 25, 1);
    EXPECT_NEAR(ViewCentre().y, moved.y, 1);
}

TEST(ChartRouteOverlay, LongLegsAreCutIntoChordsAndFarLabelsLeftOut)
{
    const CChartPoint from(40.0, -100.0);
    const CChartPoint to = GreatCirclePointAtDistance(from, CChartPoint(40.0, -80.0), 400);
    const std::vector<CChartPoint> points = GreatCircleChordPoints(from, to);
    ASSERT_EQ(points.size(), 4u);
    const double lengths[] = {150, 150, 100};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(GreatCircleDistanceNm(points[i], points[i + 1]), lengths[i], 0.01) << i;

    const struct {
        SImagePoint spot;
        bool drawn;
    } spots[] = {{{-150, 0}, true}, {{-151, 0}, false}, {{0, -151}, false}, {{599, 0}, true},
                 {{600, 0}, false}, {{0, 599}, true},   {{0, 600}, false}};
    for (const auto& s : spots)
        EXPECT_EQ(IsRouteLabelSpotDrawn(s.spot, 100, 100), s.drawn) << s.spot.x << "," << s.spot.y;
}

// The pilot's view of a chart across the date line (its grid from 179.5 E
// to 179.5 W, stored as the producer writes it, 180.5 for 179.5 W): the
// cursor's position and a user waypoint added on it read 174.1 E, not the
// chart's own -185.9.
TEST_F(DisplayChartWnd, AChartAcrossTheDateLineGivesThePilotsLongitudes)
{
    WriteRasterChart((folder / "Sectionals").string(), "Aleutian", NorthUpChartIndex("Western Aleutian SEC", 53, 179.5),
                     {});
    CRasterList aleutians;
    aleutians.LoadCharts(folder.string() + "/");
    theRasterList = &aleutians;
    struct SPlaces : CAppNotifyReceiver {
        std::string text;
        CChartPoint waypoint;
        int OnAppNotify(int code, void* data) override
        {
            if (code == NOTIFY_MOUSE_POSITION_TEXT)
                text = *static_cast<const std::string*>(data);
            else if (code == NOTIFY_MAP_CONTEXT_196)
                waypoint = *static_cast<const CChartPoint*>(data);
            return 0;
        }
    } places;
    app->SetNotifyReceiver(&places);
    for (const double longitude : {179.75, -179.75}) {
        SCOPED_TRACE(longitude);
        const CChartPoint place(52.25, longitude);
        window.ShowChartAt(place, CRasterList::kSectional);
        ASSERT_NE(window.GetChart(), nullptr);
        const SImagePoint pixel = window.GetChart()->PointToPixel(place, window.GetZoomLevel());
        const POINT inWindow{pixel.x - window.GetHorizontalPosition(), pixel.y - window.GetVerticalPosition()};
        window.OnMouseMove(inWindow);
        EXPECT_EQ(places.text, place.FormatLatitude(0) + ",  " + place.FormatLongitude(0));
        std::unique_ptr<QMenu> menu(window.BuildContextMenu(inWindow));
        window.OnCommand(CDisplayChartWnd::kCmdAddUserWaypoint);
        EXPECT_NEAR(places.waypoint.GetLatitude(), 52.25, 0.01);
        EXPECT_NEAR(places.waypoint.GetLongitude(), longitude, 0.01);
    }
    app->SetNotifyReceiver(&receiver);
    // The window lets go of the charts of this list before it goes.
    theRasterList = &charts;
    window.ShowChartAt(kSeattleTacoma, CRasterList::kSectional);
}

} // namespace

#include "AppMessages.h"
#include "DuatsStatusWnd.h"
#include "DuatsThread.h"
#include "EventLoopEnds.h"
#include "MainFrame.h"
#include "MainMenu.h"
#include "MousePositionWnd.h"
#include "NavListGlobals.h"
#include "NotifyCodes.h"
#include "NotifyRecorder.h"
#include "QzEngineView.h"
#include "RouteInfoWnd.h"
#include "ShellFixture.h"
#include "SplitWnd.h"
#include "StartupStatusDlg.h"
#include "TabBarWnd.h"
#include "TabConfigBaseObject.h"
#include "TabConfigList.h"
#include "VORList.h"
#include "WinApp.h"

#include <QApplication>
#include <QScreen>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <vector>

namespace {

class MainFrameTest : public ShellFixture {
protected:
    CWinApp app;
};

std::time_t UtcTime(int hour, int minute, int second)
{
    std::tm fields{};
    fields.tm_year = 2024 - 1900;
    fields.tm_mon = 2;
    fields.tm_mday = 14;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return timegm(&fields);
}

TEST_F(MainFrameTest, BuildsItsMenusAndStatusBar)
{
    CMainFrame frame;
    QStringList titles;
    for (QAction* popup : frame.menuBar()->actions())
        titles << popup->text();
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "View", "Chart", "Route", "DUATS", "GPS", "Traffic", "Weather",
                                   "In Flight", "Help"}));
    for (const auto& [id, text] : {std::pair{ID_VIEW_LATLONG, "&Latitude/Longitude"},
                                   std::pair{ID_VIEW_ROUTE_INFO, "Route &Information"},
                                   std::pair{ID_FILE_NEW, "&New\tCtrl+N"}, std::pair{32847u, "Weight && &Balance..."}}) {
        const QList<QAction*> actions = frame.FindMenuActions(id);
        ASSERT_EQ(actions.size(), 1) << id;
        EXPECT_EQ(actions.front()->text().toStdString(), text);
    }
    EXPECT_EQ(frame.FindMenuActions(32792).size(), 2) << "Edit/Delete and Chart/Route List/Delete";

    const char* const panes[] = {"", "   Latitude / Longitude   ", "Distance Route   -", "UTC   Time"};
    for (int pane = 0; pane < CMainFrame::kStatusPaneCount; ++pane)
        EXPECT_EQ(frame.GetPaneText(pane), panes[pane]);
    EXPECT_FALSE(frame.statusBar()->isHidden());
}

TEST_F(MainFrameTest, RestoredWindowFitsTheScreen)
{
    CMainFrame frame;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(frame.geometry())) << "restored from maximised, it is not a 200 x 100 box";
    EXPECT_GE(frame.width(), screen.width() * 3 / 4);
    EXPECT_GE(frame.height(), screen.height() * 3 / 4);
}

TEST_F(MainFrameTest, ClockShowsHourAndMinuteInUtc)
{
    CMainFrame frame;
    const struct {
        int hour, minute, second;
        const char* text;
    } cases[] = {{9, 5, 59, "09:05 UTC"}, {0, 0, 0, "00:00 UTC"}, {23, 59, 59, "23:59 UTC"}};
    for (const auto& c : cases) {
        const std::time_t now = UtcTime(c.hour, c.minute, c.second);
        frame.SetClock([now] { return now; });
        frame.OnTimer(CMainFrame::kClockTimerId);
        EXPECT_EQ(frame.GetPaneText(3), c.text);
    }
}

TEST_F(MainFrameTest, ToolWindowsFloatWhereTheToolsFileSays)
{
    {
        CMainFrame frame;   // no "Local\tools.ini": every default
        const struct {
            CDialogBar* window;
            QPoint at;
            bool visible;
        } expected[] = {{frame.GetMousePositionWnd(), {98, 82}, false},
                        {frame.GetRouteInfoWnd(), {98, 382}, false},
                        {frame.GetDuatsStatusWnd(), {498, 82}, false},
                        {frame.GetStartupStatusDlg(), {168, 101}, true}};
        for (const auto& e : expected) {
            EXPECT_EQ(e.window->pos(), e.at) << e.window->windowTitle().toStdString();
            EXPECT_EQ(e.window->isVisible(), e.visible) << e.window->windowTitle().toStdString();
        }
        EXPECT_EQ(frame.GetMousePositionWnd()->windowTitle(), "Mouse Position");
        EXPECT_EQ(frame.GetDuatsStatusWnd()->GetDlgCtrlID(), 187u);
    }
    std::ofstream(folder / "Local" / "tools.ini")
        << "[ToolWindows]\r\nPositionLeft=300\r\nPositionTop=50\r\nPosition=1\r\nRouteInfo=yes\r\nDuatsStatus=2\r\n";
    CMainFrame frame;
    EXPECT_EQ(frame.GetMousePositionWnd()->pos(), QPoint(298, 32));
    EXPECT_TRUE(frame.GetMousePositionWnd()->isVisible());
    EXPECT_FALSE(frame.GetRouteInfoWnd()->isVisible()) << "a value without digits reads as 0";
    EXPECT_TRUE(frame.GetDuatsStatusWnd()->isVisible());
}

// A tools file written on a larger or a second screen must not leave a
// window where the pilot can never reach it: it comes back just onto the screen.
TEST_F(MainFrameTest, ToolWindowsPlacedOffTheScreenComeBackOntoIt)
{
    std::ofstream(folder / "Local" / "tools.ini")
        << "[ToolWindows]\r\nPositionLeft=5000\r\nPositionTop=300\r\nPosition=1\r\n"
           "RouteInfoLeft=-2000\r\nRouteInfoTop=-900\r\nRouteInfo=1\r\n"
           "DuatsStatLeft=200\r\nDuatsStatTop=99999\r\nDuatsStatus=1\r\n";
    CMainFrame frame;
    // The platform may add a few pixels of frame once a window shows.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    constexpr int kFrameSlack = 10;
    for (CDialogBar* window :
         std::initializer_list<CDialogBar*>{frame.GetMousePositionWnd(), frame.GetRouteInfoWnd(), frame.GetDuatsStatusWnd()})
        EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->windowTitle().toStdString();
    EXPECT_GE(frame.GetMousePositionWnd()->frameGeometry().right(), screen.right() - kFrameSlack) << "moved no further than needed";
    EXPECT_NEAR(frame.GetMousePositionWnd()->pos().y(), 282, kFrameSlack) << "still where the file puts it down";
    EXPECT_LE(frame.GetRouteInfoWnd()->pos().manhattanLength(), kFrameSlack);
    EXPECT_NEAR(frame.GetDuatsStatusWnd()->pos().x(), 198, kFrameSlack);
}

// The Route Information window comes back where the pilot left it, shown or
// hidden as it was, over the tools file's place; and at the same place at
// every start, not a frame's offset further each time.
TEST_F(MainFrameTest, TheRouteInformationWindowKeepsItsPlaceAndShowingOverARestart)
{
    const char* const config = std::getenv("XDG_CONFIG_HOME");
    const std::string savedConfig = config ? config : "";
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    app.SetRegistryKey("Aurifal");
    std::ofstream(folder / "Local" / "tools.ini") << "[ToolWindows]\r\nRouteInfoLeft=100\r\nRouteInfoTop=400\r\n";
    const struct {
        QPoint movedTo;
        bool shown;
    } starts[] = {{{420, 260}, true}, {{420, 260}, true}, {{300, 500}, false}, {{300, 500}, false}};
    {
        CMainFrame frame;
        EXPECT_EQ(frame.GetRouteInfoWnd()->pos(), QPoint(98, 382)) << "the tools file's place, the first time";
        EXPECT_FALSE(frame.GetRouteInfoWnd()->isVisible());
        frame.GetRouteInfoWnd()->move(starts[0].movedTo);
        frame.OnCommand(ID_VIEW_ROUTE_INFO);
        frame.close();
    }
    for (size_t i = 1; i < std::size(starts); ++i) {
        SCOPED_TRACE(i);
        CMainFrame frame;
        EXPECT_EQ(frame.GetRouteInfoWnd()->pos(), starts[i - 1].movedTo);
        EXPECT_EQ(frame.GetRouteInfoWnd()->isVisible(), starts[i - 1].shown);
        if (starts[i].movedTo != starts[i - 1].movedTo)
            frame.GetRouteInfoWnd()->move(starts[i].movedTo);
        if (starts[i].shown != starts[i - 1].shown)
            frame.OnCommand(ID_VIEW_ROUTE_INFO);
        frame.close();
    }
    if (config)
        ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

// The windows shown, in turn.
class CShowRecorder : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown.push_back(object);
        return false;
    }
    std::vector<QObject*> shown;
};

// Tool windows shown at start go on the screen after the frame, so that the
// window system stacks them above it.
TEST_F(MainFrameTest, ToolWindowsShownAtStartComeOnTheScreenAfterTheFrame)
{
    std::ofstream(folder / "Local" / "tools.ini") << "[ToolWindows]\r\nPosition=1\r\nRouteInfo=1\r\n";
    CMainFrame frame;
    CShowRecorder recorder;
    const std::vector<QObject*>& shown = recorder.shown;
    const std::vector<QWidget*> watched{&frame, frame.GetMousePositionWnd(), frame.GetRouteInfoWnd()};
    for (QWidget* window : watched)
        window->installEventFilter(&recorder);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QTest::qWait(50);
    const auto frameShown = std::find(shown.begin(), shown.end(), static_cast<QObject*>(&frame));
    ASSERT_NE(frameShown, shown.end());
    for (QWidget* window : {watched[1], watched[2]}) {
        EXPECT_TRUE(window->isVisible()) << window->windowTitle().toStdString();
        EXPECT_NE(std::find(frameShown, shown.end(), static_cast<QObject*>(window)), shown.end())
            << window->windowTitle().toStdString();
    }
}

TEST_F(MainFrameTest, MousePositionGoesToThePaneAndTheToolWindow)
{
    CMainFrame frame;
    CMousePositionWnd* window = frame.GetMousePositionWnd();
    const struct {
        const char* text;
        const char* top;      // the window's lines afterwards
        const char* bottom;
    } cases[] = {
        {"N 40 12.34,  W 100 01.00", "N 40 12.34", "W 100 01.00"},
        {"no comma at all", "N 40 12.34", "W 100 01.00"},
        {"a, b, c", "N 40 12.34", "W 100 01.00"},
        {" S 10 , E 20 ", "S 10", "E 20"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;   // as the maps send it
        app.Notify(NOTIFY_MOUSE_POSITION_TEXT, &text);
        EXPECT_EQ(frame.GetPaneText(1), c.text);
        EXPECT_EQ(window->GetTopLine(), c.top) << c.text;
        EXPECT_EQ(window->GetBottomLine(), c.bottom) << c.text;
    }
}

TEST_F(MainFrameTest, LatitudeLongitudeCommandTogglesTheWindowAndItsCheck)
{
    CMainFrame frame;
    for (bool shown : {true, false, true}) {
        frame.RouteCommand(ID_VIEW_LATLONG);
        EXPECT_EQ(frame.GetMousePositionWnd()->isVisible(), shown);
        EXPECT_EQ(frame.RouteUpdateCommandUI(ID_VIEW_LATLONG).GetCheck(), shown ? 1 : 0);
    }
    frame.RouteCommand(ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(frame.statusBar()->isHidden());
}

TEST_F(MainFrameTest, AnswersItsEventsAndWindowMessages)
{
    NotifyRecorder view;
    app.SetNotifyReceiver(&view);
    CMainFrame frame;
    frame.show();
    app.Notify(NOTIFY_SHOW_DUATS_STATUS, nullptr);
    EXPECT_TRUE(frame.GetDuatsStatusWnd()->isVisible());
    app.Notify(NOTIFY_HIDE_DUATS_STATUS, nullptr);
    EXPECT_FALSE(frame.GetDuatsStatusWnd()->isVisible());
    app.Notify(NOTIFY_REDRAW_STATUS, const_cast<char*>("Distance: 123.4"));
    EXPECT_EQ(frame.GetPaneText(2), "Distance: 123.4");
    app.Notify(NOTIFY_HIDE_STARTUP_STATUS, nullptr);
    EXPECT_FALSE(frame.GetStartupStatusDlg()->isVisible());

    std::string status = "Logging on";
    frame.SendMessage(WM_APP_DUATS_STATUS, reinterpret_cast<WPARAM>(status.c_str()), 0);
    status = "changed by the session afterwards";
    EXPECT_EQ(frame.GetDuatsStatusWnd()->GetStatusText(), "Logging on");
    const char* bytes = "Received 512 Bytes";
    frame.PostMessage(WM_APP_DUATS_BYTES, reinterpret_cast<WPARAM>(bytes), 0);
    frame.PostMessage(WM_APP_EXIT_INFLIGHT, 0, 0);
    EXPECT_EQ(frame.GetDuatsStatusWnd()->GetProgressText(), "");
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(frame.GetDuatsStatusWnd()->GetProgressText(), "Received 512 Bytes");
    EXPECT_EQ(view.codes.back(), NOTIFY_LEAVE_INFLIGHT);
    app.SetNotifyReceiver(nullptr);
}

// Closing the main window ends the program, whatever window comes up just
// after: the DUATS status that a session's news, waiting in the queue, shows
// as the pilot closes, left up or put away as the session ends.
TEST_F(MainFrameTest, ClosingTheMainWindowEndsTheProgramWhateverIsShownJustAfter)
{
    const struct {
        const char* after;
        bool statusShown;
        bool statusPutAway;
    } cases[] = {
        {"nothing", false, false},
        {"the DUATS status, left up", true, false},
        {"the DUATS status, put away", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        CMainFrame frame;
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        QTimer::singleShot(0, &frame, [&] {
            frame.close();
            if (c.statusShown)
                app.Notify(NOTIFY_SHOW_DUATS_STATUS, nullptr);
            if (c.statusPutAway)
                QTimer::singleShot(100, &frame, [this] { app.Notify(NOTIFY_HIDE_DUATS_STATUS, nullptr); });
        });
        // The program's event loop, ended by the close or, when nothing
        // ends it, by the test; the bound goes with the case.
        EXPECT_TRUE(EndsWithin(5000, [this] { app.Run(); })) << "the close ended the program";
    }
}

// A main window closed while the program's loop does not turn (before it
// starts, or in a test) leaves the loops after it turning: a dialog shown
// next waits for its answer.
TEST_F(MainFrameTest, AMainWindowClosedOutsideTheProgramsLoopLeavesLaterLoopsTurning)
{
    {
        CMainFrame frame;
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        frame.close();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(AnEventLoopTurns());
}

// The navigation lists' arrival starts one DUATS thread; without a current
// pilot it waits idle. The view ends it when it goes.
TEST_F(MainFrameTest, TheViewStartsTheDuatsThreadOnceTheNavigationListsCome)
{
    CMainFrame frame;
    CQzEngineView* view = frame.GetView();
    EXPECT_EQ(view->GetDuatsThread(), nullptr);
    view->OnAppNotify(NOTIFY_VOR_LIST_LOADED, nullptr);
    const CDuatsThread* thread = view->GetDuatsThread();
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(CCoreThread::IsRunning(thread));
    view->OnAppNotify(NOTIFY_VOR_LIST_LOADED, nullptr);
    EXPECT_EQ(view->GetDuatsThread(), thread) << "one thread for the run";
}

// At a start the navigation lists come in the first stage, before the main
// window exists and can hear of them: the view made after them starts the
// thread by itself, so the last fetch is read back and a new one asked for.
TEST_F(MainFrameTest, TheViewMadeAfterTheNavigationListsStartsTheDuatsThread)
{
    CVORList vors(folder.string() + "/", nullptr);   // an empty set is a set
    theVORList = &vors;
    {
        CMainFrame frame;
        frame.InitialUpdateFrame();
        const CDuatsThread* thread = frame.GetView()->GetDuatsThread();
        ASSERT_NE(thread, nullptr);
        EXPECT_TRUE(CCoreThread::IsRunning(thread));
    }
    theVORList = nullptr;
}

// The whole main window drawn off screen: the tab strip sits under the menu
// bar with the selected tab filled, the first panel below it, and the status
// bar along the bottom with the clock's text.
TEST_F(MainFrameTest, ScreenshotShowsTheTabStripAndStatusBar)
{
    CMainFrame frame;
    QPalette palette = frame.palette();
    const QColor face(200, 220, 240);
    const QColor window(250, 250, 250);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, Qt::black);
    frame.setPalette(palette);
    frame.resize(900, 650);
    frame.InitialUpdateFrame();
    frame.show();
    QApplication::processEvents();

    const QImage shot = frame.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(900, 650));
    CQzEngineView* view = frame.GetView();
    CTabBarWnd* strip = view->GetTabBar();
    const QPoint stripAt = strip->mapTo(&frame, QPoint(0, 0));
    EXPECT_EQ(stripAt.y(), frame.menuBar()->height()) << "the strip is the view's top row";
    EXPECT_EQ(strip->width(), view->width());

    const QRect selected = strip->tabRect(0).translated(stripAt);
    const QRect other = strip->tabRect(1).translated(stripAt);
    EXPECT_EQ(QColor(shot.pixel(selected.right() - 3, selected.bottom() - 3)), face);
    EXPECT_EQ(QColor(shot.pixel(other.right() - 3, other.bottom() - 3)), window);
    auto hasInk = [&](const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(shot.pixel(x, y)) < 100)
                    return true;
        return false;
    };
    EXPECT_TRUE(hasInk(selected.adjusted(20, 0, 0, 0))) << "the caption is drawn";

    const CSplitWnd* panel = view->GetTabList()->GetTab(0)->GetSplitWnd();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->mapTo(&frame, QPoint(0, 0)).y(), stripAt.y() + CQzEngineView::kPanelTop);

    const QRect status = frame.statusBar()->geometry();
    EXPECT_EQ(status.bottom(), shot.height() - 1);
    EXPECT_GT(status.height(), 10);
    EXPECT_GE(status.top(), view->mapTo(&frame, QPoint(0, view->height())).y());
    const QWidget* clock = frame.statusBar()->findChild<QWidget*>("StatusPane3");
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(hasInk(QRect(clock->mapTo(&frame, QPoint(0, 0)), clock->size()))) << "UTC   Time";
}

} // namespace

// The quick plan and the route wizard in the running main window over the
// Washington data: a pilot plans Seattle to Bellingham from the chart tab and
// opens the wizard from the Route menu; both checked on screenshots.

#include "AirportList.h"
#include "AppGlobals.h"
#include "DataFileAccess.h"
#include "EntireRouteList.h"
#include "FakeMessageBox.h"
#include "IconList.h"
#include "MainFrame.h"
#include "MapWindowGlobals.h"
#include "NavListGlobals.h"
#include "QuickPlanDlg.h"
#include "QzEngineView.h"
#include "RegistryProfile.h"
#include "RouteBuildCommands.h"
#include "RouteFile.h"
#include "RouteWizardDlg.h"
#include "ShellFixture.h"
#include "ShellGlobals.h"
#include "SplitWnd.h"
#include "TabChartLeftPane.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Drives the quick plan and the route wizard through a real main window, from typed text and
// clicks to the trip they change. The fixture owns the trip, the airports, the icons and the faked
// message box, and lends them to the program through globals. These have to be installed before
// the window is built and cleared after it is gone. Modal questions are prepared in advance:
// message box answers are queued, and the wizard is worked from a timer that fires while it blocks
// the test.
const std::string kSampleRoot = std::string(QZ_SOURCE_DIR) + "/data/";

// Unlike a test that installs airports for itself, this fixture has them in place for the window's
// whole life.
class RoutePlanningWindowTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        auto box = std::make_unique<CFakeMessageBox>();
        // Kept because the application becomes the owner in the next line, while the tests still
        // queue answers and read the questions.
        boxes = box.get();
        app.SetMessageBox(std::move(box));
        theAirportList = &airports;
        g_pIcons = &icons;
        ShellGlobals().icons = &icons;
        // An assertion that fails here ends SetUp with no window made. TearDown still runs, and
        // resetting the empty pointer there does nothing.
        ASSERT_EQ(CRouteFile::Load(kSampleRoot + "SeattleToEverett.dts", trip, pending), CRouteFile::ELoad::Read);
        ShellGlobals().route = &trip;
        frame = std::make_unique<CMainFrame>();
        // Takes the GL context from the window just made and has to be done before the views are
        // first updated.
        SetMapWindowGlobals(frame->GetSharedGLContext());
        frame->resize(1000, 700);
        frame->InitialUpdateFrame();
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    void TearDown() override
    {
        // Destroyed before the globals are cleared, so that the panes do not close over null
        // pointers.
        frame.reset();
        ClearMapWindowGlobals();
        ShellGlobals().route = nullptr;
        ShellGlobals().icons = nullptr;
        g_pIcons = nullptr;
        theAirportList = nullptr;
        icons.DeleteAll();
        ShellFixture::TearDown();
    }
    // Null when the splitter or the expected pane is not found. The pane belongs to the window and
    // must not be deleted by the caller.
    CQuickPlanDlg* QuickPlan() const
    {
        auto* panel = frame->GetView()->findChild<CSplitWnd*>(QStringLiteral("Panel"));
        auto* left = panel ? dynamic_cast<CTabChartLeftPane*>(panel->GetFirstPane()) : nullptr;
        return left ? left->GetQuickPlan() : nullptr;
    }
    // Replaces an edit's text as a pilot would: the old identifier is cleared, the new one typed
    // key by key, and the edit is then left. The edit has to exist, as it is used without a check.
    void Enter(QWidget* pane, int id, const QString& text)
    {
        auto* edit = pane->findChild<QLineEdit*>(QString::number(id));
        edit->clear();
        QTest::keyClicks(edit, text);
        // Typing alone does not finish the entry: leaving the edit does, and this event stands in
        // for the Tab key.
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &left);
    }
    QImage Shot(QWidget* widget, const char* name) const
    {
        // Converted to one fixed pixel format, so colours are counted alike on every platform.
        const QImage shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shot.save(QString::fromStdString((folder / name).string()));
        return shot;
    }
    static int Colours(const QImage& shot)
    {
        // Equal colours collapse in the set, so an empty pane gives 1 whatever its size. Every
        // fourth pixel is looked at, which is enough to tell drawn from blank.
        std::set<QRgb> seen;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2)
                seen.insert(shot.pixel(x, y));
        return static_cast<int>(seen.size());
    }

    CWinApp app;
    CFakeMessageBox* boxes = nullptr;
    // Has to stay above the airports, which take its address.
    const CDataFileAccess access{kSampleRoot};
    CAirportList airports{kSampleRoot, &access};
    CIconList icons{kSampleRoot + "Services/Quazel/images/images.dat"};
    CRegistryProfile profile{(folder / "profile.ini").string()};
    CEntireRouteList trip{profile, nullptr};
    std::string pending;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(RoutePlanningWindowTest, TheQuickPlanReplacesTheTripFromTheChartTab)
{
    CQuickPlanDlg* pane = QuickPlan();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->isVisible());
    EXPECT_EQ(pane->findChild<QLineEdit*>(QString::number(CQuickPlanDlg::kDepartureId))->text().toStdString(),
              trip.GetWaypointAt(0)->GetIdent()) << "the pane shows the trip's departure";

    Enter(pane, CQuickPlanDlg::kDepartureId, "SEA");
    Enter(pane, CQuickPlanDlg::kDestinationId, "BLI");
    // The answer must be waiting before the click, which does not return until the question has
    // been answered.
    boxes->Answer(IDYES);
    QTest::mouseClick(pane->findChild<QPushButton*>(QString::number(CQuickPlanDlg::kPlanItId)), Qt::LeftButton);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, CQuickPlanDlg::kReplaceRoute);
    // The two typed airports replace the loaded points: the plan is not appended to the old trip.
    ASSERT_EQ(trip.GetWaypointCount(), 2);
    EXPECT_EQ(trip.GetWaypointAt(0)->GetIdent(), "KSEA");
    EXPECT_EQ(trip.GetWaypointAt(1)->GetIdent(), "KBLI");
    EXPECT_EQ(pane->findChild<QLineEdit*>(QString::number(CQuickPlanDlg::kDestinationId))->text(), "KBLI");
    const QImage shot = Shot(pane, "quick-plan.png");
    EXPECT_GT(Colours(shot), 4) << "the pane draws its edits, names and buttons";
}

TEST_F(RoutePlanningWindowTest, TheRouteWizardOpensFromTheRouteMenuOnTheTrip)
{
    QAction* entry = nullptr;
    for (QAction* popup : frame->menuBar()->actions()) {
        // The menus are never opened, so the signal that refreshes their entries is sent by hand
        // before they are searched.
        emit popup->menu()->aboutToShow();
        for (QAction* action : popup->menu()->actions())
            entry = action->data().toUInt() == CRouteBuildCommands::kRouteWizardCommand ? action : entry;
    }
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    QImage shot;
    bool nextEnabled = false;
    // Names itself so that it can set the timer again. Its captured locals stay alive because the
    // trigger below returns only after the wizard has closed.
    std::function<void()> inspect = [&] {
        auto* wizard = dynamic_cast<CRouteWizardDlg*>(QApplication::activeModalWidget());
        if (!wizard || !wizard->isVisible()) {
            // Tries again in 10 ms while the wizard is not yet visible, as a grab before that
            // could miss its layout.
            QTimer::singleShot(10, inspect);
            return;
        }
        nextEnabled = wizard->findChild<QPushButton*>(QString::number(CRouteWizardDlg::kNextId))->isEnabled();
        shot = Shot(wizard, "route-wizard.png");
        QTest::mouseClick(wizard->findChild<QPushButton*>(QString::number(IDCANCEL)), Qt::LeftButton);
    };
    // The zero timer waits for an event loop, and the next one to run is the wizard's own.
    QTimer::singleShot(0, inspect);
    const int pointsBefore = trip.GetWaypointCount();
    entry->trigger();

    EXPECT_TRUE(nextEnabled) << "the trip's departure and destination fill the plan page";
    // The picture is still null if the wizard never appeared, and its size and colours would then
    // mean nothing.
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(shot.width(), 300);
    EXPECT_GT(Colours(shot), 4);
    EXPECT_EQ(trip.GetWaypointCount(), pointsBefore) << "Cancel leaves the trip";
}

} // namespace

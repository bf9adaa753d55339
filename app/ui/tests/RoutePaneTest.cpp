// The sample route in the running main window: the chart tab's route list
// shows its points and the insertion mark, selects by dragging, deletes and
// lands through the view from its menu and answers the Chart menu's route
// list entries, Route/Edit Route List opens its navigation log, the quick
// plan above the list replaces the trip and Route/Route Wizard opens on it;
// all checked on screenshots.

#include "AirportList.h"
#include "AppGlobals.h"
#include "DataFileAccess.h"
#include "Edition.h"
#include "EntireRouteList.h"
#include "FakeMessageBox.h"
#include "IconList.h"
#include "MainFrame.h"
#include "MapWindowGlobals.h"
#include "ModalAnswer.h"
#include "NavListGlobals.h"
#include "NotifyCodes.h"
#include "QuickPlanDlg.h"
#include "QzEngineView.h"
#include "RegistryProfile.h"
#include "RouteBuildCommands.h"
#include "RouteFile.h"
#include "RouteListBox.h"
#include "RouteListCommands.h"
#include "RouteListDlg.h"
#include "RouteListShowDlg.h"
#include "RouteWizardDlg.h"
#include "SampleDataRoot.h"
#include "ShellFixture.h"
#include "ShellGlobals.h"
#include "SplitWnd.h"
#include "TabChartLeftPane.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <set>

namespace {

// The Washington airports of the sample data, installed while it lives.
struct InstalledAirports {
    // The members are built before this body runs, so the global points to a finished list.
    InstalledAirports() { theAirportList = &airports; }
    // The pointer is cleared before the members are destroyed. It goes back to null and not to an
    // earlier list, so two of these must not overlap.
    ~InstalledAirports() { theAirportList = nullptr; }
    // Declared before the airports, which are given its address and have to be destroyed first.
    const CDataFileAccess access{kSampleRoot};
    CAirportList airports{kSampleRoot, &access};
};

// How many colours a screenshot holds, every second pixel of every second row.
int Colours(const QImage& shot)
{
    // The set drops repeated colours, so a pane left blank counts as one however large it is. A
    // shot of 100 by 100 pixels is sampled at 2500 points.
    std::set<QRgb> seen;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            seen.insert(shot.pixel(x, y));
    return static_cast<int>(seen.size());
}

// Holds the sample trip and the main window that shows it. The tests reach the panes through the
// window, work them with mouse and keys, and then compare the trip with what is drawn.
class RoutePaneTest : public ShellFixture {
protected:
    // The icons and the trip go into the globals before the window is built over them. A failed
    // assertion here skips the test body but still runs TearDown, which therefore has to cope with
    // a window that was never made.
    void SetUp() override
    {
        ShellFixture::SetUp();
        g_pIcons = &icons;
        ShellGlobals().icons = &icons;
        ASSERT_EQ(CRouteFile::Load(kSampleRoot + "SeattleToEverett.dts", trip, pending), CRouteFile::ELoad::Read);
        ShellGlobals().route = &trip;
        frame = std::make_unique<CMainFrame>();
        // Needs the window's shared GL context, so it comes after the window is made, and before
        // its views get their first update.
        SetMapWindowGlobals(frame->GetSharedGLContext());
        frame->resize(1000, 700);
        frame->InitialUpdateFrame();
        frame->show();
        // The mouse positions and screenshots of the tests rely on a window that is laid out and
        // on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    void TearDown() override
    {
        // The window goes first, while the trip and the icons its panes use are still installed.
        // Clearing the globals before it would leave it to close over null pointers.
        frame.reset();
        ClearMapWindowGlobals();
        ShellGlobals().route = nullptr;
        ShellGlobals().icons = nullptr;
        g_pIcons = nullptr;
        icons.DeleteAll();
        // One test switches the edition, and the global would carry that over into the tests that
        // follow.
        g_nEdition = savedEdition;
        ShellFixture::TearDown();
    }
    // Finds the list by way of the splitter named "Panel" and its first pane. Gives null when the
    // splitter is missing or the pane is of another type, so callers assert on the result before
    // using it. The list belongs to the window.
    CRouteListBox* RouteList() const
    {
        auto* panel = frame->GetView()->findChild<CSplitWnd*>(QStringLiteral("Panel"));
        auto* left = panel ? dynamic_cast<CTabChartLeftPane*>(panel->GetFirstPane()) : nullptr;
        return left ? left->GetRouteList()->GetListBox() : nullptr;
    }
    QImage Shot(QWidget* widget, const char* name) const
    {
        // RGB32 makes the pixels opaque, so they compare equal to plain qRgb values such as the
        // white in Inked.
        const QImage shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shot.save(QString::fromStdString((folder / name).string()));
        return shot;
    }
    // Pixels of a row band that are not the background's white.
    static int Inked(const QImage& shot, int row)
    {
        int inked = 0;
        // With rows 16 pixels high, row 1 covers y 16 to 31. The band has to lie inside the
        // screenshot.
        for (int y = row * CRouteListRows::kRowHeight; y < (row + 1) * CRouteListRows::kRowHeight; ++y)
            for (int x = 0; x < shot.width(); ++x)
                inked += shot.pixel(x, y) != qRgb(255, 255, 255);
        return inked;
    }

    CWinApp app;
    CIconList icons{kSampleRoot + "Services/Quazel/images/images.dat"};
    CRegistryProfile profile{(folder / "profile.ini").string()};
    // Built on the profile above it, so the profile has to stay declared first.
    CEntireRouteList trip{profile, nullptr};
    std::string pending;
    std::unique_ptr<CMainFrame> frame;
    // Read while the fixture is constructed, before a test can change the global.
    const int savedEdition = g_nEdition;
};

TEST_F(RoutePaneTest, TheRouteListShowsTheSampleRouteAndADragSelects)
{
    CRouteListBox* list = RouteList();
    ASSERT_NE(list, nullptr);
    const int points = trip.GetWaypointCount();
    ASSERT_GE(points, 3);
    // The extra row is the insertion mark: three points make four rows.
    EXPECT_EQ(list->count(), points + 1);
    const QImage before = Shot(list->viewport(), "route-pane.png");
    // The bound includes the row after the last point, which holds the insertion mark.
    for (int row = 0; row <= points; ++row)
        EXPECT_GT(Inked(before, row), 20) << "row " << row << " shows its point or the insertion mark";
    EXPECT_EQ(Inked(before, points + 1), 0) << "nothing below the insertion row";

    const int x = 40;
    // Rows are 16 pixels high here, so y 8 is the middle of the first row and 24 the middle of the
    // second. The drag starts and ends well inside its rows.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, {x, 8});
    QTest::mouseMove(list->viewport(), {x, 16 + 8});
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, {x, 16 + 8});
    EXPECT_TRUE(trip.GetWaypointAt(0)->IsSelected());
    EXPECT_TRUE(trip.GetWaypointAt(1)->IsSelected());
    EXPECT_FALSE(trip.GetWaypointAt(2)->IsSelected());
    const QImage after = Shot(list->viewport(), "route-pane-selected.png");
    const QRgb highlight = list->palette().color(QPalette::Highlight).rgb();
    // Five pixels from the right edge is taken as clear of the row's text, so the pixel shows the
    // row's background. The third row, at y 40, proves that the highlight stops where the drag
    // did.
    EXPECT_EQ(after.pixel(list->viewport()->width() - 5, 8), highlight);
    EXPECT_EQ(after.pixel(list->viewport()->width() - 5, 16 + 8), highlight);
    EXPECT_NE(after.pixel(list->viewport()->width() - 5, 32 + 8), highlight);
}

TEST_F(RoutePaneTest, TheRouteListsMenuDeletesAndLandsThroughTheView)
{
    CRouteListBox* list = RouteList();
    ASSERT_NE(list, nullptr);
    // Set before the menus are built, as what they offer can depend on the edition. TearDown puts
    // the old value back.
    g_nEdition = EDITION_AURIFAL_PLUS;
    // The entry of that text in the menu a right click on the row opens.
    const auto entry = [&](int row, const QString& text) {
        // The click comes first because the menu acts on the row it lands on. Row 1 is hit at y 24
        // when rows are 16 pixels high.
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, {40, row * CRouteListRows::kRowHeight + 8});
        QMenu* menu = list->BuildContextMenu();
        QAction* found = nullptr;
        // A missing menu is treated as one without actions, so the result is null in both cases
        // and the caller's assertion reports it.
        for (QAction* action : menu ? menu->actions() : QList<QAction*>{})
            found = action->text() == text ? action : found;
        return found;
    };

    // Makes the point an airport, whatever the sample file says, so that landing there is
    // possible.
    trip.GetWaypointAt(1)->SetType(CWaypoint::kAirport);
    QAction* land = entry(1, QStringLiteral("Land"));
    ASSERT_NE(land, nullptr);
    ASSERT_TRUE(land->isEnabled());
    land->trigger();
    EXPECT_TRUE(trip.IsLegEndPoint(1));
    // The menu is built afresh because the entry's text follows the trip: once the point ends a
    // leg, "Land" has become "Don't Land".
    QAction* dontLand = entry(1, QStringLiteral("Don't Land"));
    ASSERT_NE(dontLand, nullptr);
    dontLand->trigger();
    EXPECT_FALSE(trip.IsLegEndPoint(1));

    const int points = trip.GetWaypointCount();
    // Taken before the deletion, after which the point at index 2 moves down to index 1.
    const std::string next = trip.GetWaypointAt(2)->GetIdent();
    QAction* remove = entry(1, QStringLiteral("Delete"));
    ASSERT_NE(remove, nullptr);
    ASSERT_TRUE(remove->isEnabled());
    remove->trigger();
    EXPECT_EQ(trip.GetWaypointCount(), points - 1);
    EXPECT_EQ(trip.GetWaypointAt(1)->GetIdent(), next);
    // One point fewer plus the insertion row gives the old number of points: with three points
    // before, two remain and the list has three rows.
    EXPECT_EQ(list->count(), points) << "the list shows the shorter trip";
}

TEST_F(RoutePaneTest, TheChartMenusRouteListEntriesActOnTheSelectedPoint)
{
    CRouteListBox* list = RouteList();
    ASSERT_NE(list, nullptr);
    // Nothing is selected yet, so inserting before a point and locating one have no point to act
    // on, while inserting after is still offered.
    EXPECT_TRUE(frame->RouteUpdateCommandUI(CRouteListCommands::kInsertAfterCommand).IsEnabled());
    EXPECT_FALSE(frame->RouteUpdateCommandUI(CRouteListCommands::kInsertBeforeCommand).IsEnabled());
    EXPECT_FALSE(frame->RouteUpdateCommandUI(CRouteListCommands::kLocateCommand).IsEnabled());

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, {40, CRouteListRows::kRowHeight + 8});
    ASSERT_TRUE(trip.GetWaypointAt(1)->IsSelected());
    ASSERT_TRUE(frame->RouteUpdateCommandUI(CRouteListCommands::kInsertBeforeCommand).IsEnabled());
    EXPECT_TRUE(frame->RouteUpdateCommandUI(CRouteListCommands::kLocateCommand).IsEnabled());
    ASSERT_TRUE(frame->RouteCommand(CRouteListCommands::kInsertBeforeCommand));
    // The selected point has index 1. Inserting before it puts the mark at 1 and pushes the point
    // back, inserting after it puts the mark at 2.
    EXPECT_EQ(trip.GetInsertIndex(), 1);
    ASSERT_TRUE(frame->RouteCommand(CRouteListCommands::kInsertAfterCommand));
    EXPECT_EQ(trip.GetInsertIndex(), 2);
}

TEST_F(RoutePaneTest, EditRouteListOpensTheSampleRoutesNavigationLog)
{
    QAction* entry = nullptr;
    for (QAction* menu : frame->menuBar()->actions()) {
        if (menu->text() != "Route")
            continue;
        // Sent by hand because the menu is never opened here, and its entries are brought up to
        // date when it is about to show.
        Q_EMIT menu->menu()->aboutToShow();
        for (QAction* action : menu->menu()->actions())
            entry = action->data().toUInt() == 32870 ? action : entry;
    }
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    // Shows that the checks below ran at all: without a dialog they would be skipped silently and
    // the test would pass.
    bool shown = false;
    // Has to be prepared before the entry is triggered, as the trigger does not return until the
    // dialog has closed.
    AnswerNextModal([&](QWidget* modal) {
        shown = true;
        auto* dialog = dynamic_cast<CRouteListShowDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Route List");
        const QTableWidget* log = dialog->GetLog();
        // Three points give five rows. Row 1 carries both the first point's identifier and the
        // distance of the first segment.
        EXPECT_EQ(log->rowCount(), 2 * trip.GetWaypointCount() - 1);
        EXPECT_EQ(log->item(1, 0)->text().toStdString(), trip.GetWaypointAt(0)->GetIdent());
        EXPECT_NE(log->item(1, 10)->text(), "0.0") << "the first segment has its distance";
        const QImage shot = Shot(dialog, "navigation-log.png");
        const QRect cell = log->visualItemRect(log->item(1, 0)).translated(log->mapTo(dialog, QPoint(0, 0)));
        int inked = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                inked += qGray(shot.pixel(x, y)) < 100;
        EXPECT_GT(inked, 10) << "the first point's identifier is drawn";
        // Ends the modal dialog, which lets the trigger below return.
        dialog->close();
    });
    entry->trigger();
    EXPECT_TRUE(shown);
}

// The quick plan above the route list plans Seattle to Bellingham, and the
// Route menu opens the route wizard on the trip.
TEST_F(RoutePaneTest, TheQuickPlanReplacesTheTripFromTheChartTab)
{
    InstalledAirports installed;
    auto box = std::make_unique<CFakeMessageBox>();
    // The application takes over the box in the next line, so a plain pointer is kept to queue
    // answers and read what was shown.
    CFakeMessageBox* boxes = box.get();
    app.SetMessageBox(std::move(box));
    auto* panel = frame->GetView()->findChild<CSplitWnd*>(QStringLiteral("Panel"));
    auto* left = panel ? dynamic_cast<CTabChartLeftPane*>(panel->GetFirstPane()) : nullptr;
    CQuickPlanDlg* pane = left ? left->GetQuickPlan() : nullptr;
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->isVisible());
    EXPECT_EQ(pane->findChild<QLineEdit*>(QString::number(CQuickPlanDlg::kDepartureId))->text().toStdString(),
              trip.GetWaypointAt(0)->GetIdent()) << "the pane shows the trip's departure";

    for (const auto& [id, text] : {std::pair{CQuickPlanDlg::kDepartureId, "SEA"}, {CQuickPlanDlg::kDestinationId, "BLI"}}) {
        auto* edit = pane->findChild<QLineEdit*>(QString::number(id));
        edit->clear();
        QTest::keyClicks(edit, text);
        // Stands in for the pilot tabbing away, which makes the pane take over the typed
        // identifier. The event is delivered before sendEvent returns, so it can live on the
        // stack.
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &left);
    }
    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    boxes->Answer(IDYES);
    QTest::mouseClick(pane->findChild<QPushButton*>(QString::number(CQuickPlanDlg::kPlanItId)), Qt::LeftButton);
    // Exactly one question: a second would mean that the plan asked again or reported an error.
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, CQuickPlanDlg::kReplaceRoute);
    ASSERT_EQ(trip.GetWaypointCount(), 2);
    // "SEA" was typed, and the planned trip holds the airport's full identifier. The pane shows
    // the full form afterwards too.
    EXPECT_EQ(trip.GetWaypointAt(0)->GetIdent(), "KSEA");
    EXPECT_EQ(trip.GetWaypointAt(1)->GetIdent(), "KBLI");
    EXPECT_EQ(pane->findChild<QLineEdit*>(QString::number(CQuickPlanDlg::kDestinationId))->text(), "KBLI");
    const QImage shot = Shot(pane, "quick-plan.png");
    EXPECT_GT(Colours(shot), 4) << "the pane draws its edits, names and buttons";
}

// Escape typed anywhere in the chart tab's left column (an edit of the quick
// plan, the route list, the tab strip between them) must not close the
// column: nothing on screen would bring the route back.
TEST_F(RoutePaneTest, EscapeAnywhereInTheLeftColumnLeavesItInPlace)
{
    auto* panel = frame->GetView()->findChild<CSplitWnd*>(QStringLiteral("Panel"));
    auto* left = panel ? dynamic_cast<CTabChartLeftPane*>(panel->GetFirstPane()) : nullptr;
    ASSERT_NE(left, nullptr);
    // Escape reaches the column by a different child each time, so one guarded widget does not
    // prove the others.
    const std::pair<const char*, QWidget*> targets[] = {
        {"departure", left->GetQuickPlan()->findChild<QLineEdit*>(QString::number(CQuickPlanDlg::kDepartureId))},
        {"route list", RouteList()},
        {"tab strip", left->GetTabs()->tabBar()},
    };
    for (const auto& [what, target] : targets) {
        ASSERT_NE(target, nullptr) << what;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_TRUE(left->isVisible()) << what;
        EXPECT_TRUE(left->GetQuickPlan()->isVisible()) << what;
        EXPECT_TRUE(RouteList()->isVisible()) << what;
        // Brings the column back if Escape did hide it, so that one failure does not spoil the
        // check of the next target.
        left->show();
    }
}

TEST_F(RoutePaneTest, TheRouteWizardOpensFromTheRouteMenuOnTheTrip)
{
    QAction* entry = nullptr;
    for (QAction* popup : frame->menuBar()->actions()) {
        Q_EMIT popup->menu()->aboutToShow();
        // Matched by command number, so the test does not depend on the entry's wording or on
        // which menu holds it.
        for (QAction* action : popup->menu()->actions())
            entry = action->data().toUInt() == CRouteBuildCommands::kRouteWizardCommand ? action : entry;
    }
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    InstalledAirports installed;
    QImage shot;
    bool nextEnabled = false;
    // A named std::function, because it passes itself to the timer again. It captures locals by
    // reference, which works since the trigger below blocks until the wizard is gone.
    std::function<void()> inspect = [&] {
        auto* wizard = dynamic_cast<CRouteWizardDlg*>(QApplication::activeModalWidget());
        // The wizard may not be up when the timer first fires, so this looks again every 10 ms
        // until it is visible.
        if (!wizard || !wizard->isVisible()) {
            QTimer::singleShot(10, inspect);
            return;
        }
        nextEnabled = wizard->findChild<QPushButton*>(QString::number(CRouteWizardDlg::kNextId))->isEnabled();
        shot = Shot(wizard, "route-wizard.png");
        // Cancel ends the modal loop. Without this click the trigger below would never return.
        QTest::mouseClick(wizard->findChild<QPushButton*>(QString::number(IDCANCEL)), Qt::LeftButton);
    };
    // Scheduled before the trigger so that it fires inside the wizard's own event loop.
    QTimer::singleShot(0, inspect);
    const int pointsBefore = trip.GetWaypointCount();
    entry->trigger();

    // It starts as false, so this also fails when the wizard was never inspected.
    EXPECT_TRUE(nextEnabled) << "the trip's departure and destination fill the plan page";
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(shot.width(), 300);
    EXPECT_GT(Colours(shot), 4);
    EXPECT_EQ(trip.GetWaypointCount(), pointsBefore) << "Cancel leaves the trip";
}

} // namespace

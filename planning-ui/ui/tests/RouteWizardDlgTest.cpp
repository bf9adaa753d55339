// The route wizard over the Washington data: endpoints typed with the list of
// matches, fuel stops added by identifier or found along the last leg, and
// "Finish" putting the working trip in the trip's place.

#include "AircraftList.h"
#include "Edition.h"
#include "GreatCircle.h"
#include "NotifyCodes.h"
#include "NotifyRecorder.h"
#include "RouteWizardDlg.h"
#include "RouteWizardFuelStopDlg.h"
#include "RouteWizardLegLineWnd.h"
#include "RouteWizardPlanWnd.h"
#include "RouteWizardSidStarDlg.h"
#include "TripDialogFixture.h"
#include "WashingtonLists.h"
#include "WaypointDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include <functional>

namespace {

// Steps the route wizard through its pages over Washington data and checks both its working trip
// and the real one. Open creates and shows the wizard without a modal loop, so a test can type,
// click and look between steps. Endpoints go in on the plan page, stops on the fuel stop page,
// which the basic edition skips, and altitudes on the last page, where Finish puts the working
// trip in the trip's place. The wizard refers to the trip, so it must be destroyed first. The
// fixture saves and restores the edition and the waypoint dialogs, which are shared by the whole
// process.
class RouteWizardDlgTest : public TripDialogTest {
protected:
    void SetUp() override
    {
        TripDialogTest::SetUp();
        // Copies the whole set of dialog functions, so a test may replace one of them and TearDown
        // puts all of them back.
        m_savedDialogs = WaypointDialogs();
        m_nSavedEdition = g_nEdition;
        // This edition includes the fuel stop page. The test of the basic edition changes the
        // value again before calling Open.
        g_nEdition = EDITION_AURIFAL_PLUS;
    }
    void TearDown() override
    {
        // The wizard goes first, while the trip it was built on still exists.
        wizard.reset();
        WaypointDialogs() = m_savedDialogs;
        g_nEdition = m_nSavedEdition;
        TripDialogTest::TearDown();
    }
    void Open()
    {
        // Assigning here destroys a wizard left from an earlier call, so a test can open one after
        // another.
        wizard = std::make_unique<CRouteWizardDlg>(*trip, SPilotChoice{}, nullptr);
        wizard->Create();
        wizard->show();
    }
    QWidget* Page(int id) const
    {
        // Any page other than the plan page is taken to be the fuel stop page, so controls of the
        // last page have to be reached through GetSidStarPage instead.
        QWidget* page = wizard->GetPage() == CRouteWizardDlg::kPlanPage
                            ? static_cast<QWidget*>(wizard->GetPlanPage())
                            : static_cast<QWidget*>(wizard->GetFuelStopPage());
        return Control(page, id);
    }
    static void FocusOn(QWidget* control)
    {
        // Sends the event straight to the control, so the test does not depend on the desktop
        // making its window active. The handlers have run when sendEvent returns, but the real
        // keyboard focus has not moved.
        QFocusEvent entered(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(control, &entered);
    }
    QPushButton* Next() const { return Control<QPushButton>(wizard.get(), CRouteWizardDlg::kNextId); }
    // Takes the list as a parameter so that the working trip and the real trip are described in
    // the same way and can be compared.
    std::vector<std::string> LegTitles(CEntireRouteList& of) const
    {
        std::vector<std::string> titles;
        for (int i = 0; i < of.GetSize(); ++i)
            titles.push_back(of.GetLegAt(i)->GetTitle());
        return titles;
    }
    // Types the endpoints on the plan page, leaving each edit by the next control.
    void TypeEndpoints(const char* departure, const char* destination)
    {
        // Typing alone leaves the list of matches open. It is the focus entering the next control
        // that makes the wizard take the first match.
        Type(wizard->GetPlanPage(), CRouteWizardPlanWnd::kDepartureId, departure);
        FocusOn(Page(CRouteWizardPlanWnd::kDestinationId));
        Type(wizard->GetPlanPage(), CRouteWizardPlanWnd::kDestinationId, destination);
        FocusOn(Page(CRouteWizardPlanWnd::kAircraftId));
    }

    // Declared before the wizard so that it is destroyed after it, since members go in reverse
    // order.
    WashingtonLists lists;
    std::unique_ptr<CRouteWizardDlg> wizard;

private:
    SWaypointDialogs m_savedDialogs;
    int m_nSavedEdition = 0;
};

TEST_F(RouteWizardDlgTest, TypedEndpointsTakeTheFirstMatchWhenTheListIsLeft)
{
    Open();
    EXPECT_FALSE(Next()->isEnabled()) << "an empty trip has no endpoints";
    Type(wizard->GetPlanPage(), CRouteWizardPlanWnd::kDepartureId, "SEA");
    const auto* list = Control<QListWidget>(wizard->GetPlanPage(), CRouteWizardPlanWnd::kCandidatesId);
    ASSERT_TRUE(list->isVisible());
    // SEA matches three entries, and the airport KSEA has to come first because leaving the list
    // takes the first.
    EXPECT_EQ(list->count(), 3);
    EXPECT_TRUE(list->item(0)->text().startsWith("KSEA ("));
    EXPECT_EQ(wizard->GetPlanPage()->GetMode(), CRouteWizardPlanWnd::kDepartureList);

    FocusOn(Page(CRouteWizardPlanWnd::kDestinationId));
    EXPECT_FALSE(list->isVisible());
    ASSERT_NE(wizard->GetPlanPage()->GetDeparture(), nullptr);
    EXPECT_EQ(wizard->GetPlanPage()->GetDeparture()->GetIdent(), "KSEA");
    // One endpoint is settled and the destination is still missing, so Next stays disabled.
    EXPECT_FALSE(Next()->isEnabled());

    // Picking the second match of the destination's list takes it at once.
    Type(wizard->GetPlanPage(), CRouteWizardPlanWnd::kDestinationId, "PAINE");
    // Changing the current row emits the list's signal, which takes PAE without any focus change.
    Control<QListWidget>(wizard->GetPlanPage(), CRouteWizardPlanWnd::kCandidatesId)->setCurrentRow(1);
    EXPECT_EQ(wizard->GetPlanPage()->GetDestination()->GetIdent(), "PAE");
    EXPECT_EQ(Control<QLineEdit>(wizard->GetPlanPage(), CRouteWizardPlanWnd::kDestinationId)->text(), "PAE");
    EXPECT_TRUE(Next()->isEnabled());

    // A row already current when the list takes the focus is taken once the
    // list has had it for a moment.
    Type(wizard->GetPlanPage(), CRouteWizardPlanWnd::kDestinationId, "PAINE");
    auto* destinations = Control<QListWidget>(wizard->GetPlanPage(), CRouteWizardPlanWnd::kCandidatesId);
    {
        // Row 0 becomes current without a signal, which sets up a list that already has a current
        // row when it gets the focus. With the signal, the row would be taken here and the delay
        // would not be tested.
        const QSignalBlocker quiet(destinations);
        destinations->setCurrentRow(0);
    }
    FocusOn(destinations);
    // Directly after the focus arrives the old destination still stands, which shows that the row
    // is not taken too early.
    EXPECT_EQ(wizard->GetPlanPage()->GetDestination()->GetIdent(), "PAE");
    // Runs the event loop until the delayed choice is made, for at most 1000 ms. A plain
    // comparison would fail, since the timer needs the loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return wizard->GetPlanPage()->GetDestination()->GetIdent() == "KPAE"; }, 1000));
    EXPECT_FALSE(destinations->isVisible());
}

TEST_F(RouteWizardDlgTest, StopsMakeLegsAndFinishReplacesTheTrip)
{
    Open();
    TypeEndpoints("KSEA", "KBLI");
    ASSERT_TRUE(Next()->isEnabled());
    QTest::mouseClick(Next(), Qt::LeftButton);
    ASSERT_EQ(wizard->GetPage(), CRouteWizardDlg::kFuelStopPage);
    EXPECT_EQ(LegTitles(wizard->GetWorkingTrip()), std::vector<std::string>{"KSEA -> KBLI"});
    EXPECT_TRUE(Page(CRouteWizardFuelStopDlg::kNoStopsId)->isVisible());

    Type(wizard->GetFuelStopPage(), CRouteWizardFuelStopDlg::kAddStopTextId, "KPAE");
    // Return in the edit adds the stop, splitting KSEA -> KBLI in two at KPAE.
    QTest::keyClick(Page(CRouteWizardFuelStopDlg::kAddStopTextId), Qt::Key_Return);
    EXPECT_EQ(LegTitles(wizard->GetWorkingTrip()), (std::vector<std::string>{"KSEA -> KPAE", "KPAE -> KBLI"}));
    EXPECT_FALSE(Page(CRouteWizardFuelStopDlg::kNoStopsId)->isVisible());
    EXPECT_EQ(wizard->GetFuelStopPage()->GetGrid()->item(0, 0)->text(), "KPAE");
    // The stops have changed the working trip alone.
    EXPECT_EQ(trip->GetSize(), 0) << "the trip waits for Finish";
    // Moses Lake's wide letters and its name show whole.
    Type(wizard->GetFuelStopPage(), CRouteWizardFuelStopDlg::kAddStopTextId, "KMWH");
    QTest::keyClick(Page(CRouteWizardFuelStopDlg::kAddStopTextId), Qt::Key_Return);
    QTableWidget* grid = wizard->GetFuelStopPage()->GetGrid();
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(1, 0)->text(), "KMWH");
    // The cast is needed because QTableView declares sizeHintForColumn protected, while it is
    // public in QAbstractItemView.
    for (int column = 0; column < 2; ++column)
        EXPECT_GE(grid->columnWidth(column), static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(column))
            << column;
    // Remove works on the selected row. Taking KMWH off again leaves the two legs that the rest of
    // the test expects.
    grid->selectRow(1);
    QTest::mouseClick(Control<QPushButton>(wizard->GetFuelStopPage(), CRouteWizardFuelStopDlg::kRemoveId),
                      Qt::LeftButton);

    QTest::mouseClick(Next(), Qt::LeftButton);
    ASSERT_EQ(wizard->GetPage(), CRouteWizardDlg::kSidStarPage);
    EXPECT_EQ(Next()->text(), "Finish");
    // One line for each leg, in order, so index 1 below is KPAE -> KBLI.
    ASSERT_EQ(wizard->GetSidStarPage()->GetLines().size(), 2u);
    Type(wizard->GetSidStarPage()->GetLines()[1], CRouteWizardLegLineWnd::kAltitudeId, "5500");
    wizard->GetWorkingTrip().GetLegAt(0)->SetSidName("GONE");   // "(None)" on its line takes it off
    // Attached just before Finish, so that the comparison below holds the codes of that one click.
    NotifyRecorder heard;
    app->SetNotifyReceiver(&heard);
    QTest::mouseClick(Next(), Qt::LeftButton);
    app->SetNotifyReceiver(nullptr);
    // The wizard has closed but the fixture still owns it, so its result can be read.
    EXPECT_EQ(wizard->result(), IDOK);
    EXPECT_EQ(LegTitles(*trip), (std::vector<std::string>{"KSEA -> KPAE", "KPAE -> KBLI"}));
    EXPECT_EQ(trip->GetLegAt(1)->GetAltitude(), 5500);
    EXPECT_EQ(trip->GetLegAt(0)->GetSidName(), "");
    // The order is part of the check: the change is reported first and the finished plan last.
    EXPECT_EQ(heard.codes, (std::vector<int>{NOTIFY_ROUTE_CHANGED, NOTIFY_PLANNING_FINISHED, NOTIFY_SHOW_ROUTE,
                                             NOTIFY_ROUTE_PLANNED}));
}

// A stop of a long name shows whole in the stops grid, without scrolling
// sideways: the grid grows with its columns.
TEST_F(RouteWizardDlgTest, ALongStopNameShowsWholeInTheStopsGrid)
{
    Open();
    TypeEndpoints("KSEA", "KBLI");
    QTest::mouseClick(Next(), Qt::LeftButton);
    ASSERT_EQ(wizard->GetPage(), CRouteWizardDlg::kFuelStopPage);
    Type(wizard->GetFuelStopPage(), CRouteWizardFuelStopDlg::kAddStopTextId, "KBFI");
    QTest::keyClick(Page(CRouteWizardFuelStopDlg::kAddStopTextId), Qt::Key_Return);
    QTableWidget* grid = wizard->GetFuelStopPage()->GetGrid();
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 1)->text(), "BOEING FLD/KING COUNTY INTL");
    // Lets pending layout work finish, so the widths measured next are the final ones.
    QCoreApplication::processEvents();
    // A scroll range of 0 means that the columns fit the grid.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << "the name is seen only by scrolling";
    // The left edge of the name column plus its width is its right edge, which must lie within the
    // visible part.
    EXPECT_LE(grid->columnViewportPosition(1) + grid->columnWidth(1), grid->viewport()->width());
}

TEST_F(RouteWizardDlgTest, FindStopSearchesAlongTheLastLegAndReportsAMissingAircraft)
{
    std::vector<CChartPoint> asked;
    // Stands in for the airport chooser: it records the centre it was asked about and answers KPAE
    // without opening a window. TearDown puts the real one back.
    WaypointDialogs().chooseAirportNear = [&](const CChartPoint& centre, QWidget*) -> CWaypoint* {
        asked.push_back(centre);
        return lists.airports.FindFirstByPrefix("KPAE");
    };
    // A pilot with no aircraft profile at all.
    CAircraftList fleet(At("empty/"));
    // The fixture's trip is replaced by one made over the empty fleet, so that it starts without
    // an aircraft.
    trip = std::make_unique<CEntireRouteList>(*profile, &fleet);
    ASSERT_EQ(trip->GetAircraft(), nullptr);
    Open();
    TypeEndpoints("KSEA", "KBLI");
    QTest::mouseClick(Next(), Qt::LeftButton);
    CRouteWizardFuelStopDlg* page = wizard->GetFuelStopPage();
    // Taken before a stop splits the leg, as the full KSEA to KBLI distance is needed at the end.
    const double legNm = wizard->GetWorkingTrip().GetLegAt(0)->GetTotalDistance();

    // Searching by time and by distance exclude each other, so the distance edit must be disabled.
    Click(page, CRouteWizardFuelStopDlg::kByTimeId);
    EXPECT_FALSE(Control(page, CRouteWizardFuelStopDlg::kDistanceId)->isEnabled());
    Type(page, CRouteWizardFuelStopDlg::kTimeId, "0015");   // 30 nm at 120 kt
    QTest::mouseClick(Control<QPushButton>(page, CRouteWizardFuelStopDlg::kFindStopId), Qt::LeftButton);
    // The time cannot be turned into a distance without an airspeed, so the search stops at this
    // message and the chooser is not called.
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{CFuelStopPlan::kNoAircraft});

    wizard->GetWorkingTrip().SetAircraft(&aircraft);
    QTest::mouseClick(Control<QPushButton>(page, CRouteWizardFuelStopDlg::kFindStopId), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    const CChartPoint start = wizard->GetWorkingTrip().GetLegAt(0)->GetWaypointAt(0)->GetPosition();
    // The search centre lies on the leg at the distance flown: 15 minutes at 120 kt is 120 x 0.25
    // = 30 nm from KSEA.
    EXPECT_NEAR(GreatCircleDistanceNm(start, asked[0]), 30, 0.01);
    EXPECT_EQ(LegTitles(wizard->GetWorkingTrip()), (std::vector<std::string>{"KSEA -> KPAE", "KPAE -> KBLI"}));
    // The label shows whole miles, so the expected distance is formatted with no decimals before
    // comparing.
    EXPECT_EQ(Control<QLabel>(page, CRouteWizardFuelStopDlg::kFinalLegId)->text(),
              QString::number(wizard->GetWorkingTrip().GetLegAt(1)->GetTotalDistance(), 'f', 0));

    // The next search runs from the stop, along a leg shorter than the distance.
    Type(page, CRouteWizardFuelStopDlg::kTimeId, "0130");
    QTest::mouseClick(Control<QPushButton>(page, CRouteWizardFuelStopDlg::kFindStopId), Qt::LeftButton);
    // The count stays at 1 because a distance beyond the end of the leg is refused before the
    // chooser is asked.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(ShownTexts().back(), CFuelStopPlan::kNotFound);
    // Guards the figures above: if even the full leg is shorter than 180 nm, the remaining part is
    // too.
    EXPECT_GT(180, legNm);

    page->GetGrid()->selectRow(0);
    QTest::mouseClick(Control<QPushButton>(page, CRouteWizardFuelStopDlg::kRemoveId), Qt::LeftButton);
    // Removing the stop joins its two legs again into the original one.
    EXPECT_EQ(LegTitles(wizard->GetWorkingTrip()), std::vector<std::string>{"KSEA -> KBLI"});
    EXPECT_TRUE(Control(page, CRouteWizardFuelStopDlg::kNoStopsId)->isVisible());
    // Both are released here because the fleet is local and is destroyed at the end of the body,
    // before TearDown runs.
    wizard.reset();
    trip.reset();   // before the fleet it was made over
}

// "Next >>" pressed straight after typing an endpoint plans to what was
// typed, never to the point the edit held before, which its name still shows.
TEST_F(RouteWizardDlgTest, NextPlansToTheEndpointJustTyped)
{
    // A new trip still gives a leg at index 0 to fill, so the wizard opens with both endpoints
    // already set.
    CRouteList* leg = trip->GetLegAt(0);
    leg->Add(lists.airports.FindFirstByPrefix("KSEA"));
    leg->Add(lists.airports.FindFirstByPrefix("KPAE"));
    Open();
    // Unlike TypeEndpoints, nothing moves the focus afterwards, so the click on Next has to settle
    // the typed text itself.
    Type(wizard->GetPlanPage(), CRouteWizardPlanWnd::kDestinationId, "KBLI");
    // Enabled in spite of the unsettled text, so a wizard that ignored the edit would go on and
    // plan to KPAE.
    ASSERT_TRUE(Next()->isEnabled());
    QTest::mouseClick(Next(), Qt::LeftButton);
    ASSERT_EQ(wizard->GetPage(), CRouteWizardDlg::kFuelStopPage);
    EXPECT_EQ(LegTitles(wizard->GetWorkingTrip()), std::vector<std::string>{"KSEA -> KBLI"});
    // The name beside the edit must have followed the new destination as well.
    EXPECT_EQ(Control<QLabel>(wizard->GetPlanPage(), CRouteWizardPlanWnd::kDestinationNameId)->text().toStdString(),
              wizard->GetPlanPage()->GetDestination()->GetName());
}

TEST_F(RouteWizardDlgTest, TheBasicEditionGoesStraightToTheLegsAndBack)
{
    // Set before Open. TearDown restores the value saved by SetUp.
    g_nEdition = EDITION_AURIFAL;
    CRouteList* leg = trip->GetLegAt(0);
    leg->Add(lists.airports.FindFirstByPrefix("KSEA"));
    leg->Add(lists.airports.FindFirstByPrefix("KBLI"));
    Open();
    EXPECT_TRUE(Next()->isEnabled()) << "the trip's endpoints fill the page";
    EXPECT_EQ(Control<QLineEdit>(wizard->GetPlanPage(), CRouteWizardPlanWnd::kDepartureId)->text(), "KSEA");
    QTest::mouseClick(Next(), Qt::LeftButton);
    // The page after the plan page is the one for the legs, and Back below must skip the fuel
    // stops in the same way.
    EXPECT_EQ(wizard->GetPage(), CRouteWizardDlg::kSidStarPage);
    QTest::mouseClick(Control<QPushButton>(wizard.get(), CRouteWizardDlg::kPrevId), Qt::LeftButton);
    EXPECT_EQ(wizard->GetPage(), CRouteWizardDlg::kPlanPage);
    QTest::mouseClick(Control<QPushButton>(wizard.get(), IDCANCEL), Qt::LeftButton);
    EXPECT_EQ(wizard->result(), IDCANCEL);
    // Cancel leaves the trip with the leg it had before the wizard opened.
    EXPECT_EQ(LegTitles(*trip), std::vector<std::string>{"KSEA -> KBLI"});
}

// Escape on any page cancels the whole wizard: the page itself stays in its
// place, so the wizard is never left standing with an empty body.
TEST_F(RouteWizardDlgTest, EscapeOnAPageCancelsTheWizardAndKeepsThePage)
{
    CRouteList* leg = trip->GetLegAt(0);
    leg->Add(lists.airports.FindFirstByPrefix("KSEA"));
    leg->Add(lists.airports.FindFirstByPrefix("KBLI"));
    // Functions and not pointers, because each pass makes a new wizard and its controls do not
    // exist until Open has run. The plan page stays the current one throughout, so the last two
    // send the key to pages that are not showing.
    const std::function<QWidget*()> focusedControls[] = {
        [this] { return Page(CRouteWizardPlanWnd::kDepartureId); },
        [this] { return static_cast<QWidget*>(wizard->GetFuelStopPage()); },
        [this] { return static_cast<QWidget*>(wizard->GetSidStarPage()); },
    };
    for (const auto& focused : focusedControls) {
        Open();
        QWidget* control = focused();
        QTest::keyClick(control, Qt::Key_Escape);
        // isHidden asks whether the page itself was hidden, so it stays false when just the wizard
        // around it closes. isVisible would be false in both cases and could not tell them apart.
        EXPECT_FALSE(wizard->GetPlanPage()->isHidden()) << "the page shown hid itself";
        EXPECT_FALSE(wizard->isVisible()) << "the wizard stays open";
        EXPECT_EQ(wizard->result(), IDCANCEL);
    }
    EXPECT_EQ(LegTitles(*trip), std::vector<std::string>{"KSEA -> KBLI"});
}

} // namespace

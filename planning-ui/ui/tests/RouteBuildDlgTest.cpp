// The plain-language router and the winds router over the Washington data.

#include "FakeWinds.h"
#include "NavLogTable.h"
#include "NotifyCodes.h"
#include "NotifyRecorder.h"
#include "PlainLanguageDlg.h"
#include "PlainLanguagePrefs.h"
#include "RouterRouteBuilder.h"
#include "RouterWindsDlg.h"
#include "TripDialogFixture.h"
#include "TripPlanner.h"
#include "WashingtonLists.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

namespace {

// Exercises the plain-language dialog, the planner beneath it and the winds router over Washington
// data, then checks the trip they leave behind. The dialog tests queue a lambda with
// AnswerNextModal and then call DoModal, so the typing, clicking and checking happen while the
// dialog is open. One test calls the planner directly with a table of texts, and the winds tests
// click on a dialog that is not run modally. Results are read from the waypoint identifiers, the
// notify codes and the messages shown. The notify receiver, theAirwayList and theRouteBuilder are
// shared pointers, so a test that changes one resets it before its local objects go.
class RouteBuildDlgTest : public TripDialogTest {
protected:
    // Reads through the trip's own index, not one leg's, so a comparison covers the whole trip in
    // flying order and fails on an extra, missing or misplaced point.
    std::vector<std::string> Idents() const
    {
        std::vector<std::string> idents;
        for (int i = 0; i < trip->GetWaypointCount(); ++i)
            idents.push_back(trip->GetWaypointAt(i)->GetIdent());
        return idents;
    }

    // GoogleTest makes a new fixture object for each test, so the lists stand before the body
    // starts and outlive the dialogs that are local to it.
    WashingtonLists lists;
};

TEST_F(RouteBuildDlgTest, PlainLanguageReplacesTheTripAtItsAltitudeAndKeepsTheText)
{
    // Two legs to begin with, so that the later size of 1 shows the plan replaced the trip and was
    // not added to it.
    AddLeg({"KAAA", "KBBB"});
    AddLeg({"KBBB", "KCCC"});
    // The typed text names no altitude, so the planned leg has to take over this 7500.
    trip->GetLegAt(0)->SetAltitude(7500, false);
    // Declared outside the inner block because the typed text is read from it after the first
    // dialog is destroyed, and the second dialog starts from it.
    CPlainLanguagePrefs prefs;
    NotifyRecorder heard;
    app->SetNotifyReceiver(&heard);
    {
        CPlainLanguageDlg dialog(*trip, &prefs);
        // This has to be queued before DoModal, which does not return until something closes the
        // dialog.
        AnswerNextModal([](QWidget* modal) {
            Type(modal, CPlainLanguageDlg::kRouteId, "KSEA SEA V23 PAE KPAE");
            QTest::mouseClick(Control<QPushButton>(modal, IDOK), Qt::LeftButton);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    // Detached here so that the second dialog's plan adds nothing to the codes compared below, and
    // no pointer to the local recorder remains.
    app->SetNotifyReceiver(nullptr);
    // Five words give four points: V23 says how to get from SEA to PAE and is not a waypoint
    // itself.
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "SEA", "PAE", "KPAE"}));
    EXPECT_EQ(trip->GetSize(), 1);
    EXPECT_EQ(trip->GetLegAt(0)->GetAltitude(), 7500);
    EXPECT_EQ(prefs.GetText(), "KSEA SEA V23 PAE KPAE");
    // The vectors are compared whole, so the order counts and a repeated notification would fail
    // too.
    EXPECT_EQ(heard.codes, (std::vector<int>{NOTIFY_ROUTE_CHANGED, NOTIFY_ROUTE_PLANNED}));

    // Before the airways have loaded OK tells the pilot so and stays open on
    // the text, the trip unchanged; once they are in, OK plans it.
    CAirwayList* const airways = theAirwayList.exchange(nullptr);
    // Built on the same prefs, so its edit opens with the text that the first dialog kept.
    CPlainLanguageDlg again(*trip, &prefs);
    AnswerNextModal([&](QWidget* modal) {
        EXPECT_EQ(Control<QLineEdit>(modal, CPlainLanguageDlg::kRouteId)->text(), "KSEA SEA V23 PAE KPAE");
        Type(modal, CPlainLanguageDlg::kRouteId, "KSEA KBLI");
        QTest::mouseClick(Control<QPushButton>(modal, IDOK), Qt::LeftButton);
        EXPECT_TRUE(modal->isVisible());
        EXPECT_EQ(ShownTexts(), std::vector<std::string>{CTripPlanner::kAirwaysNotLoaded});
        EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "SEA", "PAE", "KPAE"}));
        EXPECT_EQ(Control<QLineEdit>(modal, CPlainLanguageDlg::kRouteId)->text(), "KSEA KBLI");
        // The list goes back while the dialog is still open, so the second OK works on the same
        // text with only the airways changed. It also leaves the shared pointer as later tests
        // expect it.
        theAirwayList = airways;
        QTest::mouseClick(Control<QPushButton>(modal, IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(again.DoModal(), IDOK);
    // With no airway or navaid typed between them, the two airports are joined directly.
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "KBLI"}));
    EXPECT_EQ(prefs.GetText(), "KSEA KBLI");
}

// Airways typed with an altitude were chosen for it, their minimum altitudes
// at or below it: the leg is flown there, not at the trip's old altitude,
// which stays only for a text that names no altitude.
TEST_F(RouteBuildDlgTest, PlainLanguageFliesTheAltitudeTypedWithTheAirways)
{
    // Collects what the builder reports. It must still be empty after all four texts, so a plan
    // that succeeds with a complaint fails the test.
    std::vector<std::string> told;
    CRouterRouteBuilder builder{[&](const std::string& text) { told.push_back(text); }};
    // The shared pointer refers to a local object, so it is cleared after the loop, before the
    // builder is destroyed.
    theRouteBuilder = &builder;
    struct SCase {
        const char* text;
        int altitudeFt;
    };
    // The first two texts carry an altitude after the V and are expected at 6000 and 8000. The
    // last two carry none and must keep the 4500 set before each plan.
    const SCase cases[] = {
        {"KSEA *V-6000 KBLI", 6000},
        {"KSEA *V-8000 KBLI", 8000},
        {"KSEA SEA V23 PAE KPAE", 4500},
        {"KSEA *V KBLI", 4500},
    };
    AddLeg({"KAAA", "KBBB"});
    for (const SCase& c : cases) {
        // Set again on each pass because the plan before it changed the leg: after the second text
        // it stands at 8000, and the third would inherit that instead of 4500.
        trip->GetLegAt(0)->SetAltitude(4500, false);
        // An empty result means the text was planned; otherwise the result holds the reason.
        EXPECT_TRUE(CTripPlanner::PlanFromText(*trip, c.text, nullptr).empty()) << c.text;
        const CRouteList& leg = *trip->GetLegAt(0);
        // A direct leg would have just its two ends, so more than two points shows that airways
        // were really used.
        EXPECT_GT(leg.GetWaypointCount(), 2) << c.text;
        EXPECT_EQ(leg.GetAltitude(), c.altitudeFt) << c.text;
        // The altitude has to reach each point as well as the leg, since the points carry a
        // planned altitude of their own.
        for (int i = 0; i < leg.GetWaypointCount(); ++i)
            EXPECT_EQ(leg.GetWaypointAt(i)->GetPlannedAltitude(), c.altitudeFt) << c.text << " " << i;
    }
    theRouteBuilder = nullptr;
    EXPECT_TRUE(told.empty());
}

// Nothing is planned from part of a text: the words that name nothing are
// shown, the trip and the kept altitude stay, and the dialog stays open on
// the text for the pilot to correct.
TEST_F(RouteBuildDlgTest, PlainLanguageNamesTheWordsItCannotUseAndLeavesTheTrip)
{
    AddLeg({"KAAA", "KBBB"});
    // Passes true where the other tests pass false: the check inside the lambda expects to find
    // 7500 in the profile under StartUp, Altitude.
    trip->GetLegAt(0)->SetAltitude(7500, true);
    CPlainLanguagePrefs prefs;
    NotifyRecorder heard;
    app->SetNotifyReceiver(&heard);
    CPlainLanguageDlg dialog(*trip, &prefs);
    // One lambda carries both attempts, since the refused text leaves the same dialog open for the
    // corrected one.
    AnswerNextModal([&](QWidget* modal) {
        Type(modal, CPlainLanguageDlg::kRouteId, "fly from Seattle to Bellingham at 5500");
        QTest::mouseClick(Control<QPushButton>(modal, IDOK), Qt::LeftButton);
        EXPECT_TRUE(modal->isVisible());
        // The words are listed in capitals and in typed order. Seattle is not among them, while
        // Bellingham is refused because eight airports share the city and the text does not say
        // which is meant.
        EXPECT_EQ(ShownTexts(), std::vector<std::string>{
                                    "These words of the route name no airport, navaid, fix, user waypoint or airway "
                                    "that could be used: FLY, FROM, TO, BELLINGHAM, AT, 5500.\n\nBELLINGHAM is a "
                                    "city of several airports (WA93, 93WA, WA90, 0W7, WN73, KBLI, WT15, 58WT): type "
                                    "the identifier of the one meant.\n\nThe route was not changed. "
                                    "Correct the text, or remove those words."});
        EXPECT_EQ(Idents(), (std::vector<std::string>{"KAAA", "KBBB"}));
        EXPECT_EQ(profile->GetProfileInt("StartUp", "Altitude", -1), 7500);
        EXPECT_TRUE(heard.codes.empty());
        EXPECT_EQ(Control<QLineEdit>(modal, CPlainLanguageDlg::kRouteId)->text(),
                  "fly from Seattle to Bellingham at 5500");

        Type(modal, CPlainLanguageDlg::kRouteId, "KSEA SEA V23 HUH KBLI");
        QTest::mouseClick(Control<QPushButton>(modal, IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    app->SetNotifyReceiver(nullptr);
    // PAE was not typed: it comes from following V23 between SEA and HUH.
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "SEA", "PAE", "HUH", "KBLI"}));
    EXPECT_EQ(trip->GetLegAt(0)->GetAltitude(), 7500);
    // Still the one message from the first attempt, so the corrected text was planned without a
    // complaint.
    EXPECT_EQ(ShownTexts().size(), 1u);
}

// OK on an empty or blank text never replaces the trip with nothing.
TEST_F(RouteBuildDlgTest, PlainLanguageKeepsTheTripWhenNothingIsTyped)
{
    AddLeg({"KAAA", "KBBB"});
    CPlainLanguagePrefs prefs;
    NotifyRecorder heard;
    app->SetNotifyReceiver(&heard);
    CPlainLanguageDlg dialog(*trip, &prefs);
    AnswerNextModal([&](QWidget* modal) {
        // The blank text is three spaces, so a test for an empty string alone would let it
        // through.
        for (const QString& text : {QString(), QStringLiteral("   ")}) {
            Type(modal, CPlainLanguageDlg::kRouteId, text);
            QTest::mouseClick(Control<QPushButton>(modal, IDOK), Qt::LeftButton);
            EXPECT_TRUE(modal->isVisible());
            EXPECT_EQ(Idents(), (std::vector<std::string>{"KAAA", "KBBB"})) << text.toStdString();
        }
        // Neither OK closed the dialog, so Cancel is what lets DoModal return.
        QTest::mouseClick(Control<QPushButton>(modal, IDCANCEL), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    app->SetNotifyReceiver(nullptr);
    // One message for each of the two texts.
    EXPECT_EQ(ShownTexts(), std::vector<std::string>(2, CTripPlanner::kNeedRouteText));
    EXPECT_TRUE(heard.codes.empty());
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KAAA", "KBBB"}));
}

TEST_F(RouteBuildDlgTest, TheWindsRouterListsARouteForEachAltitude)
{
    AddLeg({"KAAA", "KBBB"});
    // The null second argument leaves the dialog without winds, and column 1 is expected to be
    // blank in each row below.
    CRouterWindsDlg dialog(*trip, nullptr);
    Type(&dialog, CRouterWindsDlg::kDepartureId, "KSEA");
    // A lone K does not settle on a destination, so the first click must give the message about
    // endpoints instead of a grid.
    Type(&dialog, CRouterWindsDlg::kDestinationId, "K");
    QTest::mouseClick(Control<QPushButton>(&dialog, CRouterWindsDlg::kPlanItId), Qt::LeftButton);
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{CTripPlanner::kNeedEndpoints});

    Type(&dialog, CRouterWindsDlg::kDestinationId, "KBLI");
    QTest::mouseClick(Control<QPushButton>(&dialog, CRouterWindsDlg::kPlanItId), Qt::LeftButton);
    const QTableWidget* grid = dialog.GetGrid();
    // Asserted, not just expected, because the loop would pass without checking anything on an
    // empty grid, and item() gives null outside the columns.
    ASSERT_GT(grid->rowCount(), 0);
    ASSERT_EQ(grid->columnCount(), 5);
    int previousFt = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const int altitudeFt = grid->item(row, 0)->text().toInt();
        // Starting from 0, each altitude must be above the last: 3000 then 4000 passes, while 4000
        // twice fails, so no altitude is listed two times.
        EXPECT_GT(altitudeFt, previousFt);
        EXPECT_TRUE(altitudeFt >= 3000 && altitudeFt <= 17000 && altitudeFt % 1000 == 0) << altitudeFt;
        previousFt = altitudeFt;
        EXPECT_TRUE(grid->item(row, 1)->text().isEmpty());
        EXPECT_FALSE(grid->item(row, 2)->text().isEmpty()) << row;
        EXPECT_GT(grid->item(row, 3)->text().toDouble(), 70) << "KSEA to KBLI is some 70 nm direct";
        // The pattern wants hours, a colon and exactly two digits of minutes: 0:45 matches, 0:5
        // and 45 do not.
        EXPECT_TRUE(QRegularExpression("^\\d+:\\d\\d$").match(grid->item(row, 4)->text()).hasMatch())
            << grid->item(row, 4)->text().toStdString();
    }
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KAAA", "KBBB"})) << "the trip is left alone";
}

// Into a north wind stronger than the airspeed no altitude gets to KBLI: no
// row may give a time that counts the stretches it cannot fly as free.
TEST_F(RouteBuildDlgTest, TheWindsRouterGivesNoTimeWhereTheRouteCannotBeFlown)
{
    AddLeg({"KAAA", "KBBB"});
    FakeWinds headwind;
    // A wind from 360 at 200 kt is nearly on the nose, as KBLI lies north of KSEA.
    headwind.Add(47.6, -122.4, 360, 200);
    CRouterWindsDlg dialog(*trip, &headwind);
    Type(&dialog, CRouterWindsDlg::kDepartureId, "KSEA");
    Type(&dialog, CRouterWindsDlg::kDestinationId, "KBLI");
    QTest::mouseClick(Control<QPushButton>(&dialog, CRouterWindsDlg::kPlanItId), Qt::LeftButton);
    const QTableWidget* grid = dialog.GetGrid();
    // Altitudes that cannot be flown still have their rows, with the time replaced, so an empty
    // grid would be a failure here.
    ASSERT_GT(grid->rowCount(), 0);
    for (int row = 0; row < grid->rowCount(); ++row)
        EXPECT_EQ(grid->item(row, 4)->text().toStdString(), CNavLogTable::kNoFigure) << row;
}

} // namespace

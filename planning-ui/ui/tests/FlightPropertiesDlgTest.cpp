// "Flight Properties": two rows a leg, typed values reaching the legs only on
// OK, and another aircraft rewriting the altitude and fuel cells.

#include "AircraftList.h"
#include "AircraftMainDlg.h"
#include "FlightProperties.h"
#include "FlightPropertiesDlg.h"
#include "NotifyCodes.h"
#include "NotifyRecorder.h"
#include "Pilot.h"
#include "PilotInfoDlg.h"
#include "PilotList.h"
#include "PlanningDialogFixture.h"
#include "ProfileFiles.h"
#include "TripFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Edits the flight properties of a two-leg trip through the dialog's grid and checks what reaches
// the legs, the settings, the aircraft and the pilots. Two header rows come first, then two rows a
// leg, so leg 0 starts at row 2 and leg 1 at row 4. Cells are filled in while DoModal waits, and
// the trip is read after it returns. OK writes the cells to the legs if all of them can be read,
// and Cancel leaves the legs' values alone. The dialogs opened from here for an aircraft or a
// pilot keep their own changes even when this one is cancelled.
class FlightPropertiesDlgTest : public PlanningDialogTest {
protected:
    void SetUp() override
    {
        PlanningDialogTest::SetUp();
        // The aircraft files must exist before the list is built on their folder. This one has the
        // altitude and fuel that the test of another aircraft expects to find in the cells.
        WriteWholeFile(At("docs/Aircraft/a.acft"), "<Aircraft><BasicData><Registration>N9</Registration>"
                                                   "<Description>Archer</Description><FuelOnBoard>48</FuelOnBoard>"
                                                   "<Altitude>9500</Altitude></BasicData></Aircraft>");
        WriteProfileFile(At("docs/Aircraft/b.acft"), "Skyhawk", "N123");
        list = std::make_unique<CAircraftList>(FolderAt("docs"));
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
        trip = std::make_unique<CEntireRouteList>(*profile, list.get());
        // Index 1 is the Skyhawk, so the Archer at index 0 is left as the other aircraft to change
        // to.
        trip->SetAircraft(list->GetAircraft(1));
        // The longitude runs on over both legs: 0 and 0.5 for the first, 1.0 and 1.5 for the
        // second.
        double lon = 0;
        for (int leg = 0; leg < 2; ++leg) {
            for (const char* ident : {"KAAA", "KBBB"}) {
                trip->GetLegAt(leg)->Add(Airport(ident, 0, lon));
                lon += 0.5;
            }
        }
    }
    // Sets the cell's text directly, without opening an editor; the cell must already have an
    // item. This name hides the base class's Type, so tests that type into a line edit call
    // PlanningDialogTest::Type in full.
    static void Type(QTableWidget* grid, int row, int column, const char* text)
    {
        grid->item(row, column)->setText(QString::fromLatin1(text));
    }

    // Members are destroyed in reverse order, so the trip goes before the settings and the
    // aircraft list it was built on.
    std::unique_ptr<CAircraftList> list;
    std::unique_ptr<CRegistryProfile> profile;
    std::unique_ptr<CEntireRouteList> trip;
};

TEST_F(FlightPropertiesDlgTest, TypedValuesReachTheLegsOnOk)
{
    CFlightPropertiesDlg dialog(*trip, nullptr, list.get(), *profile);
    AnswerNextModal([&](QWidget*) {
        QTableWidget* grid = dialog.GetGrid();
        // Two header rows and two rows for each of the two legs. The leg's name in column 0 covers
        // both of its rows.
        ASSERT_EQ(grid->rowCount(), 6);
        EXPECT_EQ(grid->item(2, 0)->text(), "KAAA -> KBBB");
        EXPECT_EQ(grid->rowSpan(2, 0), 2);
        EXPECT_EQ(grid->columnSpan(3, 1), 2) << "remarks span two columns";
        Type(grid, 2, 1, "ifr");
        // Hundreds for this leg and full feet for the other: 85 and 8500 must both give 8500 ft.
        Type(grid, 2, 4, "85");
        Type(grid, 2, 6, "3");
        Type(grid, 3, 1, "Picnic");
        // A flight type that is not known is no error: OK goes through and the leg gets -1.
        Type(grid, 4, 1, "SVFR");
        Type(grid, 4, 4, "8500");
        Click(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(trip->GetLegAt(0)->GetFlightType(), 1);
    EXPECT_EQ(trip->GetLegAt(0)->GetAltitude(), 8500);
    EXPECT_EQ(trip->GetLegAt(0)->GetSouls(), 3);
    EXPECT_EQ(trip->GetLegAt(0)->GetRemarks(), "Picnic");
    EXPECT_EQ(trip->GetLegAt(1)->GetFlightType(), -1);
    EXPECT_EQ(trip->GetLegAt(1)->GetAltitude(), 8500) << "from 1000 on the value is feet";
    // The first leg's 3 is not what is kept; the last leg's untouched 0 is. The default of -1
    // tells a stored 0 from a missing entry.
    EXPECT_EQ(profile->GetProfileInt("StartUp", "Souls", -1), 0) << "the last leg's persons on board stay";
}

// OK without an edit keeps every leg's altitude, one between two hundreds too.
TEST_F(FlightPropertiesDlgTest, OkWithoutAnEditKeepsTheAltitudes)
{
    // Whole hundreds show without their zeros, 4500 as "45". 4550 would lose 50 ft that way, so it
    // shows in full and is read back as feet.
    const struct {
        int feet;
        const char* shown;
    } cases[] = {{4500, "45"}, {4550, "4550"}, {12500, "125"}, {10010, "10010"}};
    for (const auto& c : cases) {
        trip->GetLegAt(0)->SetAltitude(c.feet, true);
        CFlightPropertiesDlg dialog(*trip, nullptr, list.get(), *profile);
        AnswerNextModal([&](QWidget*) {
            EXPECT_EQ(dialog.GetGrid()->item(2, 4)->text().toStdString(), c.shown);
            Click(&dialog, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(trip->GetLegAt(0)->GetAltitude(), c.feet);
    }
}

// OK without touching a leg's altitude leaves its cruise altitude and the
// crossing altitudes typed for its points as they were, also where the cell
// shows hundreds that cut some feet off (750 shown as 7).
TEST_F(FlightPropertiesDlgTest, OkWithoutAnAltitudeEditKeepsTheCrossingAltitudes)
{
    // Below 1000 a typed number means hundreds, so 750 cannot be shown in feet. Reading its "7"
    // back would give 700 ft, so a cell nobody touched must not be read back into the leg.
    const struct {
        int feet;
        double crossingFt;
    } cases[] = {{4500, 6000}, {750, 1200}, {50, 3000}};
    for (const auto& c : cases) {
        trip->GetLegAt(0)->SetAltitude(c.feet, true);
        // Point 1 gets an altitude of its own while point 0 keeps the leg's, so an OK that rewrote
        // all points would show here.
        trip->GetLegAt(0)->GetWaypointAt(1)->SetPlannedAltitude(c.crossingFt);
        CFlightPropertiesDlg dialog(*trip, nullptr, list.get(), *profile);
        AnswerNextModal([&](QWidget*) {
            // Persons on board are changed so that OK has something to write, which shows that the
            // leg as a whole is not skipped.
            Type(dialog.GetGrid(), 2, 6, "2");
            Click(&dialog, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(trip->GetLegAt(0)->GetAltitude(), c.feet);
        EXPECT_EQ(trip->GetLegAt(0)->GetWaypointAt(0)->GetPlannedAltitude(), c.feet);
        EXPECT_EQ(trip->GetLegAt(0)->GetWaypointAt(1)->GetPlannedAltitude(), c.crossingFt) << c.feet;
        EXPECT_EQ(trip->GetLegAt(0)->GetSouls(), 2) << "the other cells still reach the leg";
    }
    // A typed altitude still sets the leg and every point.
    CFlightPropertiesDlg dialog(*trip, nullptr, list.get(), *profile);
    AnswerNextModal([&](QWidget*) {
        // The last case left 50 ft on the leg and 3000 ft at point 1; both must now read 8500.
        Type(dialog.GetGrid(), 2, 4, "85");
        Click(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(trip->GetLegAt(0)->GetAltitude(), 8500);
    EXPECT_EQ(trip->GetLegAt(0)->GetWaypointAt(1)->GetPlannedAltitude(), 8500);
}

// A cell that holds no value of its field is refused by name, the cell gets
// the focus, and nothing of the trip changes until every cell reads.
TEST_F(FlightPropertiesDlgTest, CellsThatAreNoValuesAreRefusedAndChangeNothing)
{
    // 21474837 is the first number whose hundredfold, 2147483700, no longer fits a 32-bit int.
    // "inf" and "nan" are words a number parser may accept, and nan passes a plain test for below
    // zero because comparing it gives false. An empty altitude is refused too, unlike an empty
    // flight type.
    const struct {
        int row, column;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {2, 4, "abc", CFlightProperties::kBadAltitude},      {4, 4, "99999999", CFlightProperties::kBadAltitude},
        {2, 4, "-45", CFlightProperties::kBadAltitude},      {4, 4, "", CFlightProperties::kBadAltitude},
        {2, 4, "21474837", CFlightProperties::kBadAltitude}, {2, 5, "inf", CFlightProperties::kBadFuel},
        {4, 5, "nan", CFlightProperties::kBadFuel},          {2, 5, "-10", CFlightProperties::kBadFuel},
        {2, 5, "lots", CFlightProperties::kBadFuel},         {4, 6, "two", CFlightProperties::kBadSouls},
        {2, 6, "-1", CFlightProperties::kBadSouls},
    };
    const int altitudeBefore = trip->GetLegAt(0)->GetAltitude();
    const double fuelBefore = trip->GetLegAt(1)->GetFuelOnBoard();
    for (const auto& c : cases) {
        // The boxes add up over all cases, so the count before shows that this OK brought exactly
        // one refusal.
        const size_t shownBefore = boxes->Shown().size();
        CFlightPropertiesDlg dialog(*trip, nullptr, list.get(), *profile);
        AnswerNextModal([&](QWidget*) {
            QTableWidget* grid = dialog.GetGrid();
            // A good value goes in along with the bad one. The flight type must still be -1 at the
            // end, which fails if the first leg is written before a bad cell of the second is
            // found.
            Type(grid, 2, 1, "ifr");
            Type(grid, c.row, c.column, c.typed);
            Click(&dialog, IDOK);
            EXPECT_TRUE(dialog.isVisible()) << c.typed;
            EXPECT_EQ(grid->currentRow(), c.row) << c.typed;
            EXPECT_EQ(grid->currentColumn(), c.column) << c.typed;
            // The refusal leaves the dialog open for another try, so the test has to close it
            // itself.
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.typed;
        ASSERT_EQ(ShownTexts().size(), shownBefore + 1) << c.typed;
        EXPECT_EQ(ShownTexts().back(), c.refusal) << c.typed;
        EXPECT_EQ(trip->GetLegAt(0)->GetFlightType(), -1) << c.typed;
        EXPECT_EQ(trip->GetLegAt(0)->GetAltitude(), altitudeBefore) << c.typed;
        EXPECT_EQ(trip->GetLegAt(1)->GetFuelOnBoard(), fuelBefore) << c.typed;
    }
}

TEST_F(FlightPropertiesDlgTest, AnotherAircraftRewritesTheCellsAndCancelKeepsTheTrip)
{
    CFlightPropertiesDlg dialog(*trip, nullptr, list.get(), *profile);
    AnswerNextModal([&](QWidget*) {
        auto* aircraft = Control<QComboBox>(&dialog, CFlightPropertiesDlg::kAircraftId);
        EXPECT_EQ(aircraft->currentText(), "Skyhawk  (N123)");
        aircraft->setCurrentIndex(0);
        // The handler is called directly: an index set by code is not a pick by the user, for
        // which alone Qt emits activated.
        dialog.OnAircraftChange();
        // Both legs take the new aircraft's figures: 9500 ft shows as "95" and its fuel with one
        // decimal.
        for (const int row : {2, 4}) {
            EXPECT_EQ(dialog.GetGrid()->item(row, 4)->text(), "95");
            EXPECT_EQ(dialog.GetGrid()->item(row, 5)->text(), "48.0");
        }
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(trip->GetAircraft(), list->GetAircraft(1));
}

// A pilot without a middle initial reads "Ann Lee", not with two blanks.
TEST(FlightPropertiesText, APilotWithoutAMiddleInitialHasOneBlank)
{
    CPilot ann;
    ann.SetFirstName("Ann");
    ann.SetLastName("Lee");
    EXPECT_EQ(CFlightProperties::PilotLine(ann), "Ann Lee");
    ann.SetMiddleInitial("B");
    EXPECT_EQ(CFlightProperties::PilotLine(ann), "Ann B Lee");
}

TEST(FlightPropertiesText, PilotsAndFlightTypes)
{
    CPilot nobody;
    EXPECT_EQ(CFlightProperties::PilotLine(nobody), "[No Name Entered]");
    // Upper and lower case do not matter, but the whole text must match: "VFR/IFR" is no type
    // although it starts with one. Type -1 turns back into an empty text, so a blank cell stays
    // blank.
    for (const auto& [text, type] : {std::pair{"dvfr", 2}, {"IFR", 1}, {"Vfr", 0}, {"", -1}, {"VFR/IFR", -1}})
        EXPECT_EQ(CFlightProperties::FlightTypeFromText(text), type) << text;
    EXPECT_EQ(CFlightProperties::FlightTypeText(-1), "");
}

} // namespace

namespace {

// The trip flies with the profile the pilot edits from here: its figures
// follow the new performance at once, even when the pilot then cancels the
// flight's properties, which change nothing else.
TEST_F(FlightPropertiesDlgTest, EditingTheTripsAircraftRecomputesItsLog)
{
    NotifyRecorder heard;
    // The recorder is a local of this test, so the application must let go of it again at the end,
    // before it is destroyed.
    app->SetNotifyReceiver(&heard);
    trip->SetWinds(nullptr);
    ASSERT_EQ(trip->GetLegAt(0)->GetPointAt(0)->GetGroundSpeed(), 0) << "the profile has no speed yet";
    CFlightPropertiesDlg dialog(*trip, nullptr, list.get(), *profile);
    AnswerNextModal([&](QWidget*) {
        // The editor's answer is queued from within the outer one and before the click on Edit,
        // because that click does not return until the editor is closed.
        AnswerNextModal([&](QWidget* editor) {
            auto* tabs = Control<QTabWidget>(editor, CAircraftMainDlg::kTabsId);
            tabs->setCurrentIndex(1);
            PlanningDialogTest::Type(tabs->widget(1), 1183, "120");
            Click(editor, IDOK);
        });
        Click(&dialog, CFlightPropertiesDlg::kEditAircraftId);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(list->GetAircraft(1)->GetTAS(), 120);
    EXPECT_GT(trip->GetLegAt(0)->GetPointAt(0)->GetGroundSpeed(), 100);
    // Both legs are recomputed, yet the change is announced once.
    EXPECT_EQ(heard.Count(NOTIFY_ROUTE_CHANGED), 1);
    app->SetNotifyReceiver(nullptr);
}

// "Edit Pilot" opens the pilot's details on the pilot chosen; OK there
// saves the pilots at once, in their order by name, and the box shows the
// application's current pilot again.
TEST_F(FlightPropertiesDlgTest, EditPilotSavesThePilotsAndChoosesTheCurrentOneAgain)
{
    const auto firstNames = [](const CPilotList& pilots) {
        std::vector<std::string> names;
        for (int i = 0; i < pilots.GetSize(); ++i)
            names.push_back(pilots.GetPilot(i)->GetFirstName());
        return names;
    };
    CPilotList pilots(FolderAt("pilots"));
    // The list holds a pilot before any is added; that one becomes Ann.
    pilots.GetPilot(0)->SetFirstName("Ann");
    auto* bob = new CPilot;
    bob->SetFirstName("Bob");
    bob->SetLastName("Baker");
    bob->SetId(1);
    pilots.Add(bob);
    pilots.Save();
    // Kept by pointer, because an index no longer names the same pilot once the list is sorted
    // again.
    CPilot* ann = pilots.GetPilot(0);
    CFlightPropertiesDlg dialog(*trip, &pilots, list.get(), *profile);
    dialog.SetCurrentPilot(ann, {});
    AnswerNextModal([&](QWidget*) {
        auto* chosen = Control<QComboBox>(&dialog, CFlightPropertiesDlg::kPilotId);
        EXPECT_TRUE(Control<QPushButton>(&dialog, CFlightPropertiesDlg::kEditPilotId)->isEnabled());
        // Bob is picked for editing while Ann stays the application's current pilot, so the two
        // can be told apart when the editor closes.
        chosen->setCurrentIndex(1);
        AnswerNextModal([&](QWidget* editor) {
            EXPECT_EQ(Control<QLineEdit>(editor, CPilotInfoDlg::kLastNameId)->text(), "Baker");
            PlanningDialogTest::Type(editor, CPilotInfoDlg::kFirstNameId, "Al");
            Click(editor, IDOK);
        });
        Click(&dialog, CFlightPropertiesDlg::kEditPilotId);
        // Bob is now "Al", which sorts before "Ann", so he moves from index 1 to 0. The box must
        // also go back to Ann, now at index 1.
        EXPECT_EQ(chosen->itemText(0), QString::fromStdString(CFlightProperties::PilotLine(*bob)));
        EXPECT_EQ(chosen->currentText(), QString::fromStdString(CFlightProperties::PilotLine(*ann)));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(firstNames(pilots), (std::vector<std::string>{"Al", "Ann"}));
    // A second list on the same folder reads what is on disk, so the new name was saved although
    // the outer dialog was cancelled.
    CPilotList saved(FolderAt("pilots"));
    EXPECT_EQ(firstNames(saved), (std::vector<std::string>{"Al", "Ann"}));
    saved.DeleteAll();
    pilots.DeleteAll();
}

} // namespace

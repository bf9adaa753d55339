// The online flight planner's dialog and its Add in the command window,
// driven as a pilot would.

#include "AircraftList.h"
#include "AircraftMainDlg.h"
#include "DFlightPlanner.h"
#include "DUATSCommandDlg.h"
#include "DuatsFlightPlannerDlg.h"
#include "DuatsUiFixture.h"
#include "EntireRouteList.h"
#include "ModalAnswer.h"
#include "PendingList.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

using Dlg = CDuatsFlightPlannerDlg;

// Runs the planner dialog with real keys and clicks against real objects. SetUp saves two aircraft
// files and loads them into a list; each test then hands that list and the trip either to a
// request shown in the dialog directly, or to a command window whose Add opens the dialog as a
// modal. What the pilot entered is read back from the request, the profile, the message box record
// and the trip. Index 1 of the list is the aircraft whose registration the planner accepts, so
// tests that need Connect to succeed choose it.
class DuatsFlightPlannerDlgTest : public DuatsUiTest {
protected:
    void SetUp() override
    {
        // The base goes first: the scratch folder and m_folders used below are its members.
        DuatsUiTest::SetUp();
        const auto folder = m_scratch / "docs" / "Aircraft";
        std::filesystem::create_directories(folder);
        // Listed by description: the foreign registration comes first.
        SaveAircraft(folder / "abcd.acft", "Archer", "A-BCD");
        SaveAircraft(folder / "n123ab.acft", "Skyhawk", "N123AB");
        m_aircraftList = std::make_unique<CAircraftList>((m_scratch / "docs").string());
        // A fatal check, since the tests dereference GetAircraft(1) without testing it.
        ASSERT_EQ(m_aircraftList->GetSize(), 2);
        // A borrowed pointer: m_aircraftList keeps ownership and must live as long as a window
        // uses these folders.
        m_folders.aircraftList = m_aircraftList.get();
    }
    // Save takes no path, so the file path has to be set before it. A failed ASSERT leaves only
    // this helper; the size check in SetUp then stops the test.
    static void SaveAircraft(const std::filesystem::path& path, const char* description, const char* registration)
    {
        CAircraft aircraft;
        aircraft.SetFilePath(path.string());
        aircraft.SetDescription(description);
        aircraft.SetRegistration(registration);
        ASSERT_TRUE(aircraft.Save());
    }
    // Null when the id is not a combo box. Callers use the result at once, so pass only combo ids.
    static QComboBox* Combo(CDialog* dialog, int id) { return qobject_cast<QComboBox*>(dialog->GetDlgItem(id)); }
    // The "-" default tells a key that was never written from one stored empty.
    std::string Setting(const char* key) const { return m_profile->GetProfileString("Settings", key, "-"); }

    std::unique_ptr<CAircraftList> m_aircraftList;
};

// Connect refuses each bad field in turn with its message and the focus
// there; the request and the profile keep their values until every field
// passes, then take them all.
TEST_F(DuatsFlightPlannerDlgTest, ConnectRefusesBadFieldsInOrderAndThenStoresTheRequest)
{
    CDFlightPlanner request(m_profile.get(), m_aircraftList.get(), m_trip.get());
    // The loop below compares against this value after each refusal, so the test is pointless if
    // it differs at the start.
    ASSERT_EQ(request.GetDeparture(), "KSEA");
    Dlg dialog(m_aircraftList.get());
    dialog.SetRequest(&request);
    dialog.Create();
    dialog.show();
    EXPECT_EQ(Combo(&dialog, Dlg::kAircraftListId)->currentText().toStdString(), "Archer  (A-BCD)");
    EXPECT_EQ(Combo(&dialog, Dlg::kAircraftListId)->itemText(1).toStdString(), "Skyhawk  (N123AB)");

    struct SStep {
        std::function<void()> change;
        const char* message;
        int focusId;
    };
    // The steps depend on their order: each repairs what was refused before and leaves the next
    // fault in place. "FL65" fails as a number; "0" is a number, so the check moves on and stops
    // at Archer's A-BCD; choosing index 1 clears that, and only then is the 0 refused as an
    // altitude. A step that is moved or dropped changes the message the following ones get.
    const SStep steps[] = {
        {[&] { Type(&dialog, Dlg::kAltitudeId, "FL65"); }, "Please enter an integer.", Dlg::kAltitudeId},
        {[&] { Type(&dialog, Dlg::kAltitudeId, "0"); }, "Invalid aircraft registration number.", Dlg::kAircraftListId},
        {[&] { Combo(&dialog, Dlg::kAircraftListId)->setCurrentIndex(1); }, "Invalid altitude has been entered.",
         Dlg::kAltitudeId},
        {[&] {
             Type(&dialog, Dlg::kAltitudeId, "65");
             Type(&dialog, Dlg::kDepartureId, "");
         },
         "No departure has been entered.", Dlg::kDepartureId},
        {[&] {
             Type(&dialog, Dlg::kDepartureId, "kbfi");
             Type(&dialog, Dlg::kDestinationId, "");
         },
         "No destination has been entered.", Dlg::kDestinationId},
        {[&] {
             // The online profile must be chosen here, because its number is checked only for that
             // choice.
             Type(&dialog, Dlg::kDestinationId, "KSLE");
             Click(&dialog, Dlg::kOnlineProfileId);
             Type(&dialog, Dlg::kProfileNumberId, "6");
         },
         "Invalid DUATS profile number.", Dlg::kProfileNumberId},
        {[&] {
             Type(&dialog, Dlg::kProfileNumberId, "3");
             Type(&dialog, Dlg::kAircraftIdId, "a42");
         },
         "Invalid aircraft registration.", Dlg::kAircraftIdId},
        {[&] {
             Type(&dialog, Dlg::kAircraftIdId, "n42");
             Type(&dialog, Dlg::kDepartTimeId, "14:30");
         },
         "Invalid departure time.", Dlg::kDepartTimeId},
        {[&] { Type(&dialog, Dlg::kDepartTimeId, ""); }, "Invalid departure time.", Dlg::kDepartTimeId},
    };
    for (const SStep& step : steps) {
        step.change();
        // Counted after the change, so only a box raised by Return is taken for the refusal.
        const size_t shownBefore = m_pBox->Shown().size();
        QTest::keyClick(&dialog, Qt::Key_Return);
        // Fatal, because back() on the next line needs at least one box.
        ASSERT_EQ(m_pBox->Shown().size(), shownBefore + 1) << step.message;
        EXPECT_EQ(m_pBox->Shown().back().text, step.message);
        EXPECT_TRUE(dialog.isVisible()) << step.message;
        EXPECT_EQ(dialog.focusWidget(), dialog.GetDlgItem(step.focusId)) << step.message;
        // Fields that already passed must not leak out: from the sixth step on the departure reads
        // kbfi in the dialog, yet the request still says KSEA and the profile has no entry.
        EXPECT_EQ(request.GetDeparture(), "KSEA") << step.message;
        EXPECT_EQ(Setting("Departure"), "-") << step.message;
    }

    // The word is accepted where an empty time was refused, and comes out as NONE in the command
    // line.
    Type(&dialog, Dlg::kDepartTimeId, "none");
    const size_t shownBefore = m_pBox->Shown().size();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(m_pBox->Shown().size(), shownBefore);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(request.GetAircraftId(), "N42");
    // Compares pointers: the request refers to the list's own aircraft, not to a copy.
    EXPECT_EQ(request.GetAircraft(), m_aircraftList->GetAircraft(1));
    // The typed n42 is upper-cased while kbfi stays as typed; the profile number 3 and altitude 65
    // close the line.
    EXPECT_EQ(request.GetCommandLine(), "#LOG\\kbfi\\KSLE\\NONE\\*a\\N42\\3\\65\\");
    // Kept at once for the next planner and the other windows.
    EXPECT_EQ(Setting("Departure"), "kbfi");
    EXPECT_EQ(Setting("Destination"), "KSLE");
    // The -1 default cannot be mistaken for a stored 0.
    EXPECT_EQ(m_profile->GetProfileInt("Settings", "ProfileType", -1), 1);
    EXPECT_EQ(m_profile->GetProfileInt("Settings", "ProfileNumber", -1), 3);
    // The aircraft is remembered by its file path, even though the online profile was the one
    // chosen.
    EXPECT_EQ(m_profile->GetProfileString("StartUp", "AircraftFile", ""),
              m_aircraftList->GetAircraft(1)->GetFilePath());
}

// The user route shows only with user-defined routing; the profile fields
// open with their own radio button; a local profile's number is not checked.
TEST_F(DuatsFlightPlannerDlgTest, RoutingAndProfileChoicesShowTheirFields)
{
    CDFlightPlanner request(m_profile.get(), m_aircraftList.get(), m_trip.get());
    // Set beforehand so that Connect at the end is not refused for the first aircraft's
    // registration.
    request.SetAircraft(m_aircraftList->GetAircraft(1));
    Dlg dialog(m_aircraftList.get());
    dialog.SetRequest(&request);
    dialog.Create();
    dialog.show();
    QComboBox* routing = Combo(&dialog, Dlg::kRoutingId);
    ASSERT_EQ(routing->count(), 5);
    // isVisible is false for every child of a hidden dialog, so this check means something only
    // after show().
    EXPECT_FALSE(dialog.GetDlgItem(Dlg::kUserRouteId)->isVisible());
    // The constant serves both as the row in the combo box and as the value GetRouting returns.
    routing->setCurrentIndex(CDFlightPlanner::kUserRoute);
    EXPECT_TRUE(dialog.GetDlgItem(Dlg::kUserRouteId)->isVisible());
    EXPECT_TRUE(dialog.GetDlgItem(Dlg::kUserRouteLabelId)->isVisible());
    EXPECT_EQ(routing->currentText().toStdString(), "User Defined Routing");

    const int online[] = {Dlg::kProfileNumberId, Dlg::kAircraftIdId, Dlg::kProfileNumberLabelId,
                          Dlg::kAircraftIdLabelId};
    const int local[] = {Dlg::kAircraftListId, Dlg::kAircraftListLabelId};
    // Online is clicked first so that the 6 goes in while its field is enabled. The loop below
    // ends on the local profile, where Connect accepts the same 6 that the online choice refuses.
    Click(&dialog, Dlg::kOnlineProfileId);
    Type(&dialog, Dlg::kProfileNumberId, "6");
    for (const bool chooseOnline : {true, false}) {
        Click(&dialog, chooseOnline ? Dlg::kOnlineProfileId : Dlg::kLocalProfileId);
        for (int id : online)
            EXPECT_EQ(dialog.GetDlgItem(id)->isEnabled(), chooseOnline) << id;
        for (int id : local)
            EXPECT_EQ(dialog.GetDlgItem(id)->isEnabled(), !chooseOnline) << id;
    }

    // Outer blanks are dropped and the three inner ones become one, giving "V23 SEA".
    Type(&dialog, Dlg::kUserRouteId, "  V23   SEA ");
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(m_pBox->Shown().empty());
    EXPECT_EQ(request.GetProfileNumber(), 6);
    EXPECT_EQ(request.GetRouting(), CDFlightPlanner::kUserRoute);
    EXPECT_EQ(request.FormatUserRoute(), "V23 SEA");
}

// The planner runs at once in a session of its own even while other
// requests wait for Connect; Cancel runs nothing.
TEST_F(DuatsFlightPlannerDlgTest, CommandWindowRunsThePlannerAtOnceAndNeverQueuesIt)
{
    // With direct connection off, the immediate run cannot be owed to that setting.
    m_prefs.SetDirectConnect(0);
    CPendingList pending;
    std::vector<std::unique_ptr<CDUATSBase>> ran;
    CDUATSCommandDlg::SContext context;
    context.trip = m_trip.get();
    context.pending = &pending;
    context.folders = m_folders;
    // The window hands over a raw pointer; the unique_ptr built here takes ownership.
    context.runNow = [&](CDUATSBase* request) { ran.emplace_back(request); };
    CDUATSCommandDlg window(context);
    window.Create();
    window.show();
    auto* services = qobject_cast<QListWidget*>(window.GetDlgItem(CDUATSCommandDlg::kServicesId));
    services->setCurrentRow(0);
    ASSERT_EQ(services->currentItem()->text().toStdString(), "Online Flight Planner");
    EXPECT_TRUE(window.GetDlgItem(CDUATSCommandDlg::kAddId)->isEnabled());

    // Cancel comes first, and the single entry in ran afterwards shows that only the OK pass ran a
    // request.
    for (const int button : {IDCANCEL, IDOK}) {
        // The answer is set up before the click, since Add opens the dialog as a modal.
        AnswerNextModal([&](QWidget* modal) {
            auto* dialog = static_cast<CDialog*>(modal);
            EXPECT_EQ(dialog->windowTitle().toStdString(), "Online Flight Planner");
            Combo(dialog, Dlg::kAircraftListId)->setCurrentIndex(1);
            Click(dialog, button);
        });
        Click(&window, CDUATSCommandDlg::kAddId);
    }
    ASSERT_EQ(ran.size(), 1u);
    auto* planner = dynamic_cast<CDFlightPlanner*>(ran.front().get());
    ASSERT_NE(planner, nullptr);
    EXPECT_EQ(planner->GetDeparture(), "KSEA");
    EXPECT_EQ(planner->GetDestination(), "KPDX");
    EXPECT_EQ(planner->GetAircraft(), m_aircraftList->GetAircraft(1));
    EXPECT_EQ(pending.GetSize(), 0);
}

// The trip flies with the profile the pilot edits from the planner: its
// figures follow the new performance at once, even when the planner is then
// cancelled.
TEST_F(DuatsFlightPlannerDlgTest, EditingTheTripsAircraftRecomputesItsLog)
{
    m_trip->SetAircraft(m_aircraftList->GetAircraft(1));
    ASSERT_EQ(m_trip->GetLegAt(0)->GetPointAt(0)->GetGroundSpeed(), 0) << "the profile has no speed yet";
    CDUATSCommandDlg::SContext context;
    context.trip = m_trip.get();
    context.folders = m_folders;
    CDUATSCommandDlg window(context);
    window.Create();
    window.show();
    qobject_cast<QListWidget*>(window.GetDlgItem(CDUATSCommandDlg::kServicesId))->setCurrentRow(0);
    // The answers are nested in the order the dialogs open: the one for the editor is set up
    // inside the planner's, just before Edit is clicked.
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = static_cast<CDialog*>(modal);
        Combo(dialog, Dlg::kAircraftListId)->setCurrentIndex(1);
        AnswerNextModal([&](QWidget* editor) {
            auto* tabs =
                qobject_cast<QTabWidget*>(static_cast<CDialog*>(editor)->GetDlgItem(CAircraftMainDlg::kTabsId));
            ASSERT_NE(tabs, nullptr);
            tabs->setCurrentIndex(1);
            // The control is looked up on the tab's page, not on the editor; its 120 is read back
            // below as the aircraft's TAS.
            Type(tabs->widget(1), 1183, "120");
            Click(editor, IDOK);
        });
        Click(dialog, Dlg::kEditAircraftId);
        // Cancelling here shows that the new figures come from the editor's OK, not from accepting
        // the planner.
        Click(dialog, IDCANCEL);
    });
    Click(&window, CDUATSCommandDlg::kAddId);
    EXPECT_EQ(m_aircraftList->GetAircraft(1)->GetTAS(), 120);
    // A bound rather than an exact 120, as ground speed need not equal true airspeed.
    EXPECT_GT(m_trip->GetLegAt(0)->GetPointAt(0)->GetGroundSpeed(), 100);
}

} // namespace

// The aircraft page on profile files in a scratch folder: Add, Copy, Delete,
// Open and Select, with the trip and the files on disk checked after each.

#include "AircraftList.h"
#include "AircraftListDlg.h"
#include "AircraftMainDlg.h"
#include "AircraftProfiles.h"
#include "EntireRouteList.h"
#include "NotifyCodes.h"
#include "NotifyRecorder.h"
#include "PlanningDialogFixture.h"
#include "ProfileFiles.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "Waypoint.h"

namespace {

// Runs the aircraft page against real profile files under docs/Aircraft in a scratch folder. SetUp
// writes two profiles, then Load builds the list from that folder, the trip on the list, the
// profiles object on both, and the page on top. Tests queue file-chooser, message-box and editor
// answers before pressing a button, then compare the page's rows, the list, the trip and the disk.
// Rows stand in order of description, so row 0 is Archer and row 1 is Skyhawk until a test adds or
// deletes one.
class AircraftListDlgTest : public PlanningDialogTest {
protected:
    void SetUp() override
    {
        PlanningDialogTest::SetUp();
        WriteProfile("a.acft", "Archer", "N9");
        WriteProfile("b.acft", "Skyhawk", "N123");
        Load();
    }
    void TearDown() override
    {
        // Taken down from the top: the page uses the profiles, they use the trip and the list, and
        // the trip uses the list.
        page.reset();
        profiles.reset();
        trip.reset();
        list.reset();
        PlanningDialogTest::TearDown();
    }

    void Load()
    {
        // The old page and trip go before the list and registry they were built on are replaced,
        // so neither is left pointing at a destroyed object.
        page.reset();
        trip.reset();
        list = std::make_unique<CAircraftList>(FolderAt("docs"));
        registry = std::make_unique<CRegistryProfile>(At("profile.ini"));
        trip = std::make_unique<CEntireRouteList>(*registry, list.get());
        profiles = std::make_unique<CAircraftProfiles>(*list, trip.get(), nullptr);
        page = std::make_unique<CAircraftListDlg>(*profiles, FolderAt("docs"));
        // The page is not run as a dialog here, so its rows and button states are set up by hand.
        page->FillList();
        page->UpdateButtons();
    }
    std::string WriteProfile(const std::string& name, const std::string& description,
                             const std::string& registration) const
    {
        const std::string path = At("docs/Aircraft/" + name);
        WriteProfileFile(path, description, registration);
        return path;
    }
    void Choose(int row) const { Control<QListWidget>(page.get(), CAircraftListDlg::kListId)->setCurrentRow(row); }
    // Presses a button whose editor then closes with OK after act, or Cancel.
    void PressAndEdit(int id, bool ok, const std::function<void(QWidget*)>& act = {}) const
    {
        // Queued first, because the click below returns only after the editor has closed.
        AnswerNextModal([ok, act](QWidget* editor) {
            // Calling an empty std::function throws, and act is empty when the caller only wants
            // the editor closed.
            if (act)
                act(editor);
            ok ? Click(editor, IDOK) : QTest::keyClick(editor, Qt::Key_Escape);
        });
        Click(page.get(), id);
    }
    bool IsBold(int row) const
    {
        return Control<QListWidget>(page.get(), CAircraftListDlg::kListId)->item(row)->font().weight() > QFont::Normal;
    }

    // Members are destroyed in reverse order of declaration, so this order also takes the page
    // down first and the list last.
    std::unique_ptr<CAircraftList> list;
    std::unique_ptr<CRegistryProfile> registry;
    std::unique_ptr<CEntireRouteList> trip;
    std::unique_ptr<CAircraftProfiles> profiles;
    std::unique_ptr<CAircraftListDlg> page;
};

TEST_F(AircraftListDlgTest, AddListsANewFileAndCancelLeavesTheDiskAlone)
{
    // No row is chosen yet, so there is nothing to edit.
    EXPECT_FALSE(Control(page.get(), CAircraftListDlg::kEditId)->isEnabled());
    files->Answer(At("docs/Aircraft/Mooney"));
    PressAndEdit(CAircraftListDlg::kAddId, false);
    EXPECT_FALSE(std::filesystem::exists(At("docs/Aircraft/Mooney.acft")));
    EXPECT_EQ(list->GetSize(), 2);

    // The same name is offered again, which works only because the cancelled Add left no file and
    // no list entry.
    files->Answer(At("docs/Aircraft/Mooney"));
    PressAndEdit(CAircraftListDlg::kAddId, true, [](QWidget* editor) { Type(editor, 1169, "N201M"); });
    EXPECT_TRUE(std::filesystem::exists(At("docs/Aircraft/Mooney.acft"))) << "named with the extension";
    // Only the registration was typed. A row without a description shows the placeholder alone,
    // leaving out N201M, and comes first.
    EXPECT_EQ(Lines(page.get(), CAircraftListDlg::kListId),
              (QStringList{"[Empty Description]", "Archer  (N9)", "Skyhawk  (N123)"}));
    ASSERT_EQ(files->Asked().size(), 2u);
    EXPECT_EQ(files->Asked()[0].request.folder, At("docs/Aircraft"));
    // The chooser was asked for a name to save under, not for a file to open.
    EXPECT_FALSE(files->Asked()[0].open);
}

TEST_F(AircraftListDlgTest, CopyOntoAnExistingFileDoesNothingButSaySo)
{
    Choose(0);
    const std::string target = At("docs/Aircraft/b.acft");
    const std::string before = ReadWholeFile(target);
    files->Answer(target);
    // A plain click, with no editor answer queued: the copy has to fail before an editor opens.
    Click(page.get(), CAircraftListDlg::kCopyId);
    EXPECT_EQ(ReadWholeFile(target), before);
    EXPECT_EQ(list->GetSize(), 2);
    ASSERT_EQ(ShownTexts().size(), 1u);
    EXPECT_EQ(ShownTexts()[0], CAircraftListDlg::kCopyFailed + target);
    // The chooser starts from the path of the profile being copied.
    EXPECT_EQ(files->Asked()[0].request.fileName, At("docs/Aircraft/a.acft"));

    // A cancelled copy leaves no file behind; an accepted one is listed.
    files->Answer(At("docs/Aircraft/c.acft"));
    PressAndEdit(CAircraftListDlg::kCopyId, false);
    EXPECT_FALSE(std::filesystem::exists(At("docs/Aircraft/c.acft")));
    files->Answer(At("docs/Aircraft/c.acft"));
    PressAndEdit(CAircraftListDlg::kCopyId, true, [](QWidget* editor) { Type(editor, 1175, "Archer II"); });
    // The copy keeps the source's registration, N9. It lists before Skyhawk although c.acft comes
    // after b.acft, so rows do not follow file names.
    EXPECT_EQ(Lines(page.get(), CAircraftListDlg::kListId),
              (QStringList{"Archer  (N9)", "Archer II  (N9)", "Skyhawk  (N123)"}));
}

// Editing the profile the trip flies with recomputes the trip's log at once;
// editing another one leaves the trip alone.
TEST_F(AircraftListDlgTest, EditingTheTripsProfileRecomputesTheTrip)
{
    NotifyRecorder heard;
    app->SetNotifyReceiver(&heard);
    Choose(1);
    Click(page.get(), CAircraftListDlg::kSelectId);
    trip->GetLegAt(0)->Add(new CWaypoint("KAAA", "A", CChartPoint(47, -122), CWaypoint::kAirport, 0, 0, -1));
    trip->GetLegAt(0)->Add(new CWaypoint("KBBB", "B", CChartPoint(47.5, -122), CWaypoint::kAirport, 0, 0, -1));
    trip->SetWinds(nullptr);
    // The profile has no true airspeed yet, so the leg has no ground speed. Starting from 0 makes
    // the later change plain to see.
    ASSERT_EQ(trip->GetLegAt(0)->GetPointAt(0)->GetGroundSpeed(), 0);
    const auto setTas = [](QWidget* editor) {
        auto* tabs = Control<QTabWidget>(editor, CAircraftMainDlg::kTabsId);
        tabs->setCurrentIndex(1);
        Type(tabs->widget(1), 1183, "120");
    };
    Choose(0);
    // Archer gets the same airspeed first, to show that the edit alone does not touch a trip
    // flying with Skyhawk.
    PressAndEdit(CAircraftListDlg::kEditId, true, setTas);
    EXPECT_EQ(trip->GetLegAt(0)->GetPointAt(0)->GetGroundSpeed(), 0) << "another profile";
    EXPECT_EQ(heard.Count(NOTIFY_ROUTE_CHANGED), 1) << "the Select only";
    Choose(1);
    PressAndEdit(CAircraftListDlg::kEditId, true, setTas);
    // With 120 typed and no winds set, the ground speed should come out near 120; the check leaves
    // room below that.
    EXPECT_GT(trip->GetLegAt(0)->GetPointAt(0)->GetGroundSpeed(), 100);
    EXPECT_EQ(heard.Count(NOTIFY_ROUTE_CHANGED), 2);
    // The recorder is a local object, so it is detached before it goes out of scope.
    app->SetNotifyReceiver(nullptr);
}

TEST_F(AircraftListDlgTest, DeleteTakesTheFileAndTheTripMovesOnButNeverEmptiesTheList)
{
    NotifyRecorder heard;
    app->SetNotifyReceiver(&heard);
    Choose(1);
    Click(page.get(), CAircraftListDlg::kSelectId);
    // Row and list index agree, so row 1 is the list's aircraft 1. The trip's aircraft is the row
    // in bold.
    EXPECT_EQ(trip->GetAircraft(), list->GetAircraft(1));
    EXPECT_TRUE(IsBold(1));
    EXPECT_FALSE(IsBold(0));

    // The answer to the delete question has to be waiting before the button is pressed.
    boxes->Answer(IDYES);
    Choose(1);
    Click(page.get(), CAircraftListDlg::kDeleteId);
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{CAircraftListDlg::kDeleteQuestion});
    EXPECT_FALSE(std::filesystem::exists(At("docs/Aircraft/b.acft")));
    ASSERT_EQ(list->GetSize(), 1);
    // The trip was flying with the deleted profile, so it has to move to the one that remains.
    // That move sends the second route notification.
    EXPECT_EQ(trip->GetAircraft(), list->GetAircraft(0)) << "the trip keeps no deleted profile";
    EXPECT_TRUE(IsBold(0));
    EXPECT_EQ(heard.Count(NOTIFY_ROUTE_CHANGED), 2) << "Select and the trip's new aircraft";

    Choose(0);
    EXPECT_TRUE(Control(page.get(), CAircraftListDlg::kEditId)->isEnabled());
    EXPECT_FALSE(Control(page.get(), CAircraftListDlg::kDeleteId)->isEnabled()) << "one profile left";

    // Takes the selection off but leaves the row current, so the buttons must follow the selection
    // and not the current row.
    Control<QListWidget>(page.get(), CAircraftListDlg::kListId)->currentItem()->setSelected(false);
    for (const int id : {CAircraftListDlg::kSelectId, CAircraftListDlg::kCopyId, CAircraftListDlg::kEditId})
        EXPECT_FALSE(Control(page.get(), id)->isEnabled()) << id << " greys with the row's selection taken off";
    app->SetNotifyReceiver(nullptr);
}

TEST_F(AircraftListDlgTest, OpenAddsAReadableFileOnce)
{
    const std::string outside = At("elsewhere/t.acft");
    WriteWholeFile(outside, "<Aircraft><BasicData><Description>Tiger</Description></BasicData></Aircraft>");
    WriteWholeFile(At("elsewhere/bad.acft"), "<Pilot/>");
    // One answer per press: a good file from outside the aircraft folder, one whose root element
    // is not Aircraft, then the good file again.
    for (const std::string& path : {outside, At("elsewhere/bad.acft"), outside})
        files->Answer(path);
    for (int i = 0; i < 3; ++i)
        Click(page.get(), CAircraftListDlg::kOpenId);
    // Two profiles from SetUp plus one: only the first press added anything. The wrong root and
    // the repeated file are both turned away with the same message.
    EXPECT_EQ(list->GetSize(), 3);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{CAircraftListDlg::kNotCompatible,
                                                      CAircraftListDlg::kNotCompatible}));
}

} // namespace

/*
 * Drives the document through New, Open, Save, the recent files, start-up and the sending of
 * pending commands, mostly on real route files in a scratch folder. Fake file and message boxes
 * stand in for the user: a test gives them their answers before the command that asks, then looks
 * at what was asked. Results are read from the trip, the document's path, title and pending list,
 * the stored recent files and the bytes on disk. Routes are written and read back through a
 * separate route list, so that the document's own trip is not touched by the checking.
 */
#include "DUATSBase.h"
#include "DuatsRequestKinds.h"
#include "EntireRouteList.h"
#include "FakeFileDialog.h"
#include "FakeMessageBox.h"
#include "MainMenu.h"
#include "NotifyCodes.h"
#include "NotifyRecorder.h"
#include "PendingList.h"
#include "QzEngineDoc.h"
#include "RecentFileList.h"
#include "RouteFile.h"
#include "ShellFixture.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <cstdlib>
#include <memory>

namespace {

// Tests look for both values again: type 19 in the pending list after loading, and the aircraft ID
// in the file after saving.
constexpr const char* kCancelCommand =
    "<PendingCommands><Command><Type>19</Type><AircraftID>N123AB</AircraftID></Command></PendingCommands>";

// A pending command that counts its deletion.
class CCountedCommand : public CDUATSBase {
public:
    // Keeps a reference, so the counter has to outlive the command, wherever the command is
    // finally deleted.
    explicit CCountedCommand(int& deleted) : m_deleted(deleted) {}
    ~CCountedCommand() override { ++m_deleted; }
    std::string& GetCommandLine() override { return m_strCommandText; }
    int GetTypeId() const override { return 19; }

private:
    int& m_deleted;
};

// Owns the application, the trip and the document, made in that order because each later one is
// given pointers or references into the earlier ones.
class QzEngineDocTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        CDuatsRequestKinds::RegisterStoredKinds();
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        std::filesystem::create_directories(folder / "Documents" / "FlightPlans");
        // Made after XDG_CONFIG_HOME points into the test's folder, so that the settings of one
        // test, such as its recent files, do not reach another or the user's own.
        app = std::make_unique<CWinApp>();
        app->SetRegistryKey("Aurifal");
        auto dialog = std::make_unique<CFakeFileDialog>();
        // The application takes the fake over in the next step; the plain pointer kept here is
        // good until TearDown resets the application. The message box below is handled the same
        // way.
        files = dialog.get();
        app->SetFileDialog(std::move(dialog));
        auto box = std::make_unique<CFakeMessageBox>();
        boxes = box.get();
        app->SetMessageBox(std::move(box));
        app->SetNotifyReceiver(&recorder);
        trip = std::make_unique<CEntireRouteList>(*app->GetProfile(), nullptr);
        // The first folder is the one with Local/LastRoute.dts in it, the second the one with
        // FlightPlans, where At() points.
        doc = std::make_unique<CQzEngineDoc>(trip.get(), app->GetProfile(), nullptr, folder.string() + "/",
                                             (folder / "Documents").string() + "/");
        doc->SetViewUpdate([this](int hint) { hints.push_back(hint); });
    }
    void TearDown() override
    {
        // The reverse of the order in SetUp: the document works on the trip, and both use the
        // profile that belongs to the application.
        doc.reset();
        trip.reset();
        app.reset();
        ShellFixture::TearDown();
    }

    // Only builds the path and creates nothing, so a name may point into a folder that does not
    // exist. An empty name gives the folder itself with a slash at its end.
    std::string At(const std::string& name) const { return (folder / "Documents" / "FlightPlans" / name).string(); }

    // Appends, since the insert position is the current count. The waypoint is left to the route
    // and is not deleted here.
    static void AddPoint(CEntireRouteList& route, const char* ident, double lat, double lon)
    {
        route.InsertWaypoint(route.GetWaypointCount(),
                             new CWaypoint(ident, ident, CChartPoint(lat, lon), CWaypoint::kAirport, 15, 0, 0));
    }

    // A route file of its own, written without the document.
    std::string WriteRoute(const std::string& name, std::initializer_list<const char*> idents,
                           const std::string& pending = "")
    {
        CEntireRouteList route(*app->GetProfile(), nullptr);
        double lat = 47.4;
        // The latitude grows before it is used, so the first point lies at 47.5, the second at
        // 47.6, and no two points coincide.
        for (const char* ident : idents)
            AddPoint(route, ident, lat += 0.1, -122.3);
        // EXPECT_ and not ASSERT_, which cannot be used in a function that returns a value.
        EXPECT_TRUE(CRouteFile::Save(At(name), route, pending));
        return At(name);
    }

    std::vector<std::string> Idents() const
    {
        std::vector<std::string> idents;
        for (int i = 0; i < trip->GetWaypointCount(); ++i)
            idents.push_back(trip->GetWaypointAt(i)->GetIdent());
        return idents;
    }

    std::unique_ptr<CWinApp> app;
    CFakeFileDialog* files = nullptr;
    CFakeMessageBox* boxes = nullptr;
    NotifyRecorder recorder;
    std::unique_ptr<CEntireRouteList> trip;
    std::unique_ptr<CQzEngineDoc> doc;
    std::vector<int> hints;
};

// A typed name without an extension gets .dts, and one that has an extension keeps it.
TEST_F(QzEngineDocTest, SaveAsNamesTheFileAndSaveWritesThereAgain)
{
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"trip", "trip.dts"}, {"trip.old", "trip.old"}};
    for (const auto& c : cases) {
        // In the second round the route has just been saved, so New must not ask. The check for an
        // empty message box at the end covers this.
        doc->OnFileNew();
        EXPECT_EQ(doc->GetTitle(), CQzEngineDoc::kUnsavedTitle);
        AddPoint(*trip, "KSEA", 47.45, -122.31);
        files->Answer(At(c.typed));
        doc->OnFileSave();   // no file yet: asks where
        ASSERT_TRUE(std::filesystem::exists(At(c.written))) << c.typed;
        EXPECT_EQ(doc->GetPath(), At(c.written));
        EXPECT_EQ(doc->GetTitle(), At(c.written));

        // Changes the route after it has a file, so that the comparison below fails unless the
        // second save really wrote.
        AddPoint(*trip, "KPAE", 47.91, -122.28);
        trip->SetWinds(nullptr);
        const size_t asked = files->Asked().size();
        doc->OnFileSave();
        EXPECT_EQ(files->Asked().size(), asked) << "a named document saves without asking";
        CEntireRouteList read(*app->GetProfile(), nullptr);
        std::string pending;
        ASSERT_EQ(CRouteFile::Load(At(c.written), read, pending), CRouteFile::ELoad::Read);
        // Compares the whole route as text, with no pending commands on either side.
        EXPECT_EQ(CRouteFile::GetXmlText(read, ""), CRouteFile::GetXmlText(*trip, "")) << c.typed;
    }
    const SFileDialogRequest request = files->Asked().front().request;
    EXPECT_EQ(request.filter, "Quazel Flight Plan (*.dts)|*.dts|All Files (*.*)|*.*||");
    EXPECT_EQ(request.folder, (folder / "Documents" / "FlightPlans").string());
    EXPECT_TRUE(boxes->Shown().empty());
}

// A save that fails says why, not only where.
TEST_F(QzEngineDocTest, ASaveThatFailsSaysWhy)
{
    AddPoint(*trip, "KSEA", 47.45, -122.31);
    // The folder "gone" is never created, which is what makes the save fail.
    const std::string path = At("gone/trip.dts");
    files->Answer(path);
    doc->OnFileSaveAs();
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, CQzEngineDoc::kCannotSave + path + "\nThe folder does not exist.");
}

// New, Open and a recent file over a route changed since it was begun ask
// whether to save it first: Yes saves it (and Cancel in the file question
// keeps it), No lets it go, Cancel keeps it. A route unchanged since it was
// saved goes without a word.
TEST_F(QzEngineDocTest, EveryCommandThatReplacesTheRouteAsksBeforeDroppingAChangedOne)
{
    // Shares no waypoint with the KSEA route that each case starts from, so the identifiers alone
    // tell which of the two the trip holds.
    const std::string north = WriteRoute("north.dts", {"KBFI", "KPAE"});
    // The list lives in the profile, so adding through a passing object is enough for the
    // document's recent-file command to find the entry.
    CRecentFileList(app->GetProfile()).Add(north);
    const struct {
        const char* what;
        UINT command;
        std::vector<std::string> replacedBy;
    } commands[] = {
        {"New", ID_FILE_NEW, {}},
        {"Open", ID_FILE_OPEN, {"KBFI", "KPAE"}},
        {"Recent File", ID_FILE_MRU_FILE1, {"KBFI", "KPAE"}},
    };
    // With Yes, a null savedAs cancels the file question. With No and Cancel it means that no file
    // question for saving is expected.
    const struct {
        const char* what;
        int answer;
        const char* savedAs;   // the file question's answer; null: cancelled
        bool replaced;
    } answers[] = {
        {"Yes, saved", IDYES, "kept.dts", true},
        {"Yes, the file question cancelled", IDYES, nullptr, false},
        {"No", IDNO, nullptr, true},
        {"Cancel", IDCANCEL, nullptr, false},
    };
    // Each of the three commands meets each of the four answers, twelve cases in all.
    for (const auto& command : commands) {
        for (const auto& c : answers) {
            SCOPED_TRACE(std::string(command.what) + ": " + c.what);
            if (doc->IsModified())
                boxes->Answer(IDNO);
            // A case that kept its route leaves it changed, so New asks here too and is told No.
            // The answer is given only when the question will come, so that none is left over for
            // the case itself.
            doc->OnFileNew();
            // Removes the file of an earlier case; otherwise the read below could succeed without
            // this case having saved anything.
            std::filesystem::remove(At("kept.dts"));
            AddPoint(*trip, "KSEA", 47.45, -122.31);
            const size_t shown = boxes->Shown().size();
            // Taken before the command, because saving or opening changes the title while the
            // question names the old one.
            const std::string title = doc->GetTitle();
            if (command.command == ID_FILE_OPEN)
                files->Answer(north);
            // Open answered with Yes meets two file questions within one command, where to save
            // and what to open, so all answers have to be ready before OnCommand.
            boxes->Answer(c.answer);
            if (c.savedAs)
                files->Answer(At(c.savedAs));
            else if (c.answer == IDYES)
                files->AnswerCancel();
            ASSERT_TRUE(doc->OnCommand(command.command));
            ASSERT_EQ(boxes->Shown().size(), shown + 1);
            EXPECT_EQ(boxes->Shown().back().text, "Save changes to " + title + "?");
            // The mask leaves only the choice of buttons and drops the icon and default-button
            // bits.
            EXPECT_EQ(boxes->Shown().back().type & MB_TYPEMASK, MB_YESNOCANCEL);
            EXPECT_EQ(Idents(), c.replaced ? command.replacedBy : std::vector<std::string>{"KSEA"});
            if (c.savedAs) {
                CEntireRouteList read(*app->GetProfile(), nullptr);
                std::string pending;
                ASSERT_EQ(CRouteFile::Load(At(c.savedAs), read, pending), CRouteFile::ELoad::Read);
                // One waypoint shows that the old KSEA route was saved, not the two-point route
                // that replaced it.
                EXPECT_EQ(read.GetWaypointCount(), 1);
            }
        }
    }

    doc->OnFileNew();
    // Counted only after New, since the last case ended in Cancel and left a changed route that
    // New may have asked about.
    const size_t shown = boxes->Shown().size();
    AddPoint(*trip, "KPAE", 47.91, -122.28);
    files->Answer(At("saved.dts"));
    doc->OnFileSave();
    files->Answer(north);
    ASSERT_TRUE(doc->OnCommand(ID_FILE_OPEN));
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KBFI", "KPAE"}));
    doc->OnFileNew();
    EXPECT_EQ(trip->GetWaypointCount(), 0);
    EXPECT_EQ(boxes->Shown().size(), shown) << "a saved or opened route goes without a question";
    doc->OnFileNew();
    EXPECT_EQ(boxes->Shown().size(), shown) << "nor does an empty new one";
}

TEST_F(QzEngineDocTest, OpeningAFileLoadsItsTripAndRemembersIt)
{
    const std::string path = WriteRoute("north.dts", {"KSEA", "KBFI", "KPAE"}, kCancelCommand);
    files->Answer(path);
    ASSERT_TRUE(doc->OnCommand(ID_FILE_OPEN));

    EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "KBFI", "KPAE"}));
    EXPECT_EQ(doc->GetTitle(), "north.dts");
    EXPECT_EQ(doc->GetPath(), path);
    ASSERT_EQ(doc->GetPendingList()->GetSize(), 1);
    EXPECT_EQ(doc->GetPendingList()->GetRequest(0)->GetTypeId(), 19);
    EXPECT_EQ(hints, std::vector<int>{CQzEngineDoc::kHintRouteLoaded});
    // The order counts: the change is announced before the request to show the route.
    EXPECT_EQ(recorder.codes, (std::vector<int>{NOTIFY_ROUTE_CHANGED, NOTIFY_SHOW_ROUTE}));

    // Stands in for the menu entry that asks for its state. The digit after "&" is the entry's
    // shortcut.
    CCmdUI first(ID_FILE_MRU_FILE1);
    ASSERT_TRUE(doc->OnUpdateCommandUI(first));
    EXPECT_EQ(*first.GetText(), "&1 " + path);
    EXPECT_TRUE(first.IsEnabled());
    CCmdUI second(ID_FILE_MRU_FILE1 + 1);
    ASSERT_TRUE(doc->OnUpdateCommandUI(second));
    EXPECT_EQ(*second.GetText(), "") << "hidden until there is a second file";

    // Saved again, the pending command goes back with its fields.
    doc->OnFileSave();
    EXPECT_NE(ReadWholeFile(path).find("<AircraftID>N123AB</AircraftID>"), std::string::npos);

    doc->OnFileNew();
    EXPECT_EQ(trip->GetWaypointCount(), 0);
    EXPECT_EQ(doc->GetPendingList()->GetSize(), 0);
    // Opening through the recent entry has to bring back the commands as well as the waypoints,
    // after New has emptied both.
    ASSERT_TRUE(doc->OnCommand(ID_FILE_MRU_FILE1));
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "KBFI", "KPAE"}));
    EXPECT_EQ(doc->GetPendingList()->GetSize(), 1);
}

// A file that fails to open is reported and leaves the document as it was,
// so Save cannot write an empty trip over it or over the open one.
TEST_F(QzEngineDocTest, AFileThatCannotBeReadChangesNothing)
{
    const std::string good = WriteRoute("good.dts", {"KSEA", "KPAE"}, kCancelCommand);
    const std::string whole = ReadWholeFile(WriteRoute("damaged.dts", {"KBFI", "KRNT"}));
    const std::string damaged = At("damaged.dts");
    // Cuts off the end, so the file begins like a proper route and breaks off before it is
    // complete.
    WriteWholeFile(damaged, whole.substr(0, whole.size() - 40));
    const std::string damagedBytes = ReadWholeFile(damaged);

    // Nothing open yet: the failed file must not become the document's.
    files->Answer(damaged);
    doc->OnFileOpen();
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, CQzEngineDoc::kDamaged + damaged);
    EXPECT_TRUE(doc->GetPath().empty());
    files->AnswerCancel();
    doc->OnFileSave();
    // One question came from Open and one from Save. Had the failed file become the document's,
    // Save would have written without asking.
    EXPECT_EQ(files->Asked().size(), 2u) << "Save asks for a name instead of writing the damaged file";
    EXPECT_EQ(ReadWholeFile(damaged), damagedBytes);

    // A latitude that is not a number, and a binary file whose body is noise.
    std::string notANumber = ReadWholeFile(WriteRoute("nan.dts", {"KBFI", "KRNT"}));
    // "<Latitude>" is 10 characters long, so this is the first character of the first waypoint's
    // value. The value up to the next "<" is then replaced by "abc".
    const size_t latitude = notANumber.find("<Latitude>") + 10;
    notANumber.replace(latitude, notANumber.find('<', latitude) - latitude, "abc");
    WriteWholeFile(At("nan.dts"), notANumber);
    WriteWholeFile(At("noise.dts"), std::string("\x8B\xE7\x0E\x02\x5e\x91\x07\xc3\x2a\xd0\x4f\x11\x88\x3b", 14));

    files->Answer(good);
    doc->OnFileOpen();
    doc->OnFileSave();
    // Taken after the document's own save, so the comparisons below are between two saves of the
    // same trip by the same code.
    const std::string goodBytes = ReadWholeFile(good);
    // Drops the notifications from opening the good file; from here on a failed open must send
    // none.
    recorder.codes.clear();
    for (const std::string& bad : {damaged, At("nan.dts"), At("noise.dts")}) {
        const std::string badBytes = ReadWholeFile(bad);
        const std::string title = doc->GetTitle();
        files->Answer(bad);
        doc->OnFileOpen();
        EXPECT_EQ(boxes->Shown().back().text, CQzEngineDoc::kDamaged + bad);
        EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "KPAE"}));
        EXPECT_EQ(doc->GetPath(), good);
        EXPECT_EQ(doc->GetPendingList()->GetSize(), 1);
        EXPECT_EQ(doc->GetTitle(), title);
        EXPECT_TRUE(recorder.codes.empty());
        // Saving right after the failure has to write the trip still open to its own file and
        // leave the bad one alone.
        doc->OnFileSave();
        EXPECT_EQ(ReadWholeFile(good), goodBytes);
        EXPECT_EQ(ReadWholeFile(bad), badBytes);
    }
    // One message from the first damaged file and three from the loop. The saves added none.
    EXPECT_EQ(boxes->Shown().size(), 4u);

    // A recent file since removed: reported, the entry kept.
    std::filesystem::remove(good);
    doc->OnFileMruFile(0);
    ASSERT_EQ(boxes->Shown().size(), 5u);
    EXPECT_EQ(boxes->Shown()[4].text, CQzEngineDoc::kCannotOpen + good);
    // A single entry also shows that none of the files that failed to open was ever remembered.
    EXPECT_EQ(CRecentFileList(app->GetProfile()).GetFiles(), std::vector<std::string>{good});
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "KPAE"}));
}

TEST_F(QzEngineDocTest, TheRecentFilesKeepTheFourNewest)
{
    CRecentFileList recent(app->GetProfile());
    // The fifth path pushes out /a.dts and leaves e, d, c, b. Adding /c.dts again only moves it to
    // the front, giving c, e, d, b, so no other entry is lost.
    for (const char* path : {"/a.dts", "/b.dts", "/c.dts", "/d.dts", "/e.dts", "/c.dts"})
        recent.Add(path);
    EXPECT_EQ(recent.GetFiles(), (std::vector<std::string>{"/c.dts", "/e.dts", "/d.dts", "/b.dts"}));
    // The stored entries count from 1, newest first, so File4 is the oldest one kept.
    EXPECT_EQ(app->GetProfileString("Recent File List", "File4"), "/b.dts");
}

// The menu takes "&" for the mark of its shortcut letter; a file name shows as it is.
TEST_F(QzEngineDocTest, ARecentFileShowsAnAmpersandOfItsNameAsItIs)
{
    const struct {
        const char* path;
        const char* shown;
    } cases[] = {{"/plans/Bob&Sue.dts", "&1 /plans/Bob&&Sue.dts"},
                 {"/R&&R/a&.dts", "&1 /R&&&&R/a&&.dts"},
                 {"/plans/plain.dts", "&1 /plans/plain.dts"}};
    // Each path goes to the front of the list, so the first menu entry is the one of the current
    // case. Every "&" of the name is doubled: the two in "R&&R" become four.
    for (const auto& c : cases) {
        CRecentFileList(app->GetProfile()).Add(c.path);
        CCmdUI first(ID_FILE_MRU_FILE1);
        ASSERT_TRUE(doc->OnUpdateCommandUI(first));
        EXPECT_EQ(*first.GetText(), c.shown);
    }
}

// A route named from a shell in its own folder is remembered where it lies,
// so that its recent-file entry opens it from anywhere, and only once.
TEST_F(QzEngineDocTest, ARouteNamedByARelativePathIsRememberedByItsFullPath)
{
    WriteRoute("north.dts", {"KSEA", "KPAE"});
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(At(""));
    // Asked from the system rather than built with At(), as the two can differ when the scratch
    // folder is reached through a symbolic link.
    const std::string full = (std::filesystem::current_path() / "north.dts").string();
    for (const char* typed : {"north.dts", "./north.dts", "../FlightPlans/north.dts"}) {
        // Emptied each time, so that the waypoints found below come from this opening and not from
        // the one before.
        trip->Clear();
        EXPECT_TRUE(doc->OnOpenDocument(typed));
        EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "KPAE"})) << typed;
        EXPECT_EQ(doc->GetPath(), full) << typed;
    }
    // The working directory belongs to the whole process and has to be put back for later tests.
    // The loop uses only EXPECT_, so a failure there still gets here.
    std::filesystem::current_path(started);
    // Three spellings of one file leave one entry.
    EXPECT_EQ(CRecentFileList(app->GetProfile()).GetFiles(), std::vector<std::string>{full});
}

TEST_F(QzEngineDocTest, StartUpReopensTheLastRouteWithoutItsCommands)
{
    doc->OnNewDocument();
    EXPECT_EQ(doc->GetTitle(), CQzEngineDoc::kNewDocumentTitle);
    EXPECT_EQ(trip->GetWaypointCount(), 0);
    EXPECT_TRUE(boxes->Shown().empty()) << "no last route is no news";

    const std::string last = (folder / "Local" / "LastRoute.dts").string();
    // copy_file refuses to overwrite, so this also relies on the first start not having written a
    // last route.
    std::filesystem::copy_file(WriteRoute("x.dts", {"KSEA", "KPAE"}, kCancelCommand),
                               last);
    doc->OnNewDocument();
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "KPAE"}));
    EXPECT_EQ(doc->GetTitle(), "LastRoute.dts");
    EXPECT_EQ(doc->GetPath(), last);
    EXPECT_EQ(doc->GetPendingList()->GetSize(), 0);
    // Reopening at start-up is not the user's choice of a file and does not enter the recent list.
    EXPECT_TRUE(CRecentFileList(app->GetProfile()).GetFiles().empty());

    // The automatic copy keeps the title and the path.
    AddPoint(*trip, "KBFI", 47.53, -122.30);
    doc->SaveLastRoute();
    EXPECT_EQ(doc->GetTitle(), "LastRoute.dts");
    CEntireRouteList read(*app->GetProfile(), nullptr);
    std::string pending;
    ASSERT_EQ(CRouteFile::Load(last, read, pending), CRouteFile::ELoad::Read);
    // The two reopened waypoints and the one added since.
    EXPECT_EQ(read.GetWaypointCount(), 3);
}

// A route opened or started while a session sends the pending commands
// takes them off the list, but the session's requests stay until it gives
// them back.
TEST_F(QzEngineDocTest, ARouteOpenedWhileTheCommandsAreSentLeavesThemToTheSession)
{
    // A local of this test, while the document lives until TearDown. Both counted commands
    // therefore have to be deleted before the test returns, which the final count of 2 confirms.
    int deleted = 0;
    CPendingList& pending = *doc->GetPendingList();
    pending.Add(new CCountedCommand(deleted));
    // Lends out what is on the list now, the first command only. The one added further down is not
    // part of the loan.
    pending.Lend();
    boxes->Answer(IDNO);   // the queued command is not kept in a file
    doc->OnFileNew();
    EXPECT_EQ(pending.GetSize(), 0);
    pending.Add(new CCountedCommand(deleted));
    files->Answer(WriteRoute("north.dts", {"KSEA", "KPAE"}, kCancelCommand));
    boxes->Answer(IDNO);   // nor is this one
    ASSERT_TRUE(doc->OnCommand(ID_FILE_OPEN));
    ASSERT_EQ(pending.GetSize(), 1);
    EXPECT_EQ(pending.GetRequest(0)->GetTypeId(), 19);
    EXPECT_EQ(deleted, 1) << "the command added after the session took the list goes at once";
    pending.GiveBack();
    // The first command, off the list since New, is deleted only now that the session has returned
    // it.
    EXPECT_EQ(deleted, 2);
    // The command read from north.dts was never lent and stays on the list.
    EXPECT_EQ(pending.GetSize(), 1);
}

} // namespace

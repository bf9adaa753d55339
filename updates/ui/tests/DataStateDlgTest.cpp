// The data-state dialogs as the shell runs them: their texts and the answer
// each button gives, and "Update from Internet" with and without a server.

#include "ExpiredDataDlg.h"
#include "FakeMessageBox.h"
#include "FolderBrowseDlg.h"
#include "ItemStatus.h"
#include "ModalAnswer.h"
#include "MoveSubscriptionDataDlg.h"
#include "ScratchFolder.h"
#include "ServerBase.h"
#include "SubscriptionItem.h"
#include "SubscriptionMngr.h"
#include "TestHttpServer.h"
#include "UpdateDisk.h"
#include "UpdateDiskSearch.h"
#include "UpdateReadyDlg.h"
#include "WinApp.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the dialogs in their real modal loops and answers them from steps queued beforehand, which
// find controls by id, read their texts and click. The outcome is judged by DoModal's result, by
// the boxes a fake message box recorded and, for the disk cases, by the status of an item in a
// download manager. The server address and the root of the disk search are shared by the whole
// process, so the fixtures reset them after a test.
QAbstractButton* DialogButton(CDialog& dialog, int id)
{
    // The cast gives null for a control that is not a button, and the callers use the result
    // unchecked, so the id must be a button's.
    return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
}

// Runs the dialog modally; the steps run once it is up.
int RunWith(CDialog& dialog, std::function<void()> steps)
{
    // DoModal blocks, so the steps are queued first: a zero timer fires only once an event loop
    // runs, here the dialog's own. The steps have to end with the dialog closed, or DoModal does
    // not return.
    QTimer::singleShot(0, &dialog, std::move(steps));
    return dialog.DoModal();
}

class DataStateDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto box = std::make_unique<CFakeMessageBox>();
        // Taken before the move, which leaves box null; the tests read the recorded boxes through
        // this pointer.
        boxes = box.get();
        app.SetMessageBox(std::move(box));
    }
    // The address is global and would otherwise reach the next test, naming a server that has
    // gone.
    void TearDown() override { theServerBase.clear(); }

    CWinApp app;
    CFakeMessageBox* boxes = nullptr;
};

TEST_F(DataStateDlgTest, EachButtonAnswersAsTheShellExpects)
{
    struct SCase {
        const char* label;
        int id;
        int result;
    };
    // A new dialog for each button, since a click ends the modal run. Clicking IDOK must make
    // DoModal return IDOK, and IDCANCEL likewise.
    for (const SCase& c : {SCase{"View", IDOK, IDOK}, SCase{"Use Expired Data", IDCANCEL, IDCANCEL}}) {
        CExpiredDataDlg dialog(nullptr);
        EXPECT_EQ(RunWith(dialog, [&] {
                      EXPECT_EQ(DialogButton(dialog, c.id)->text().toStdString(), c.label);
                      auto* text = qobject_cast<QPlainTextEdit*>(dialog.GetDlgItem(CExpiredDataDlg::kTextId));
                      EXPECT_TRUE(text->toPlainText().startsWith(
                          "Portions of your navigation data are expired or not installed!\n\nQuazel"));
                      EXPECT_TRUE(text->isReadOnly());
                      DialogButton(dialog, c.id)->click();
                  }),
                  c.result)
            << c.label;
    }
    CMoveSubscriptionDataDlg move;
    EXPECT_EQ(RunWith(move, [&] {
                  EXPECT_EQ(DialogButton(move, IDCANCEL)->text().toStdString(), "No");
                  // The question is its last line: it shows without scrolling.
                  auto* text = qobject_cast<QPlainTextEdit*>(move.GetDlgItem(CMoveSubscriptionDataDlg::kTextId));
                  // A scroll range of 0 means that no line lies outside the visible area.
                  EXPECT_EQ(text->verticalScrollBar()->maximum(), 0);
                  DialogButton(move, IDOK)->click();
              }),
              IDOK);
    CUpdateReadyDlg ready("Aurifal Quazel");
    EXPECT_EQ(RunWith(ready, [&] {
                  EXPECT_EQ(ready.windowTitle().toStdString(), "Aurifal Quazel Update Ready");
                  EXPECT_EQ(DialogButton(ready, IDOK)->text().toStdString(), "Update Now");
                  DialogButton(ready, IDCANCEL)->click();
              }),
              IDCANCEL);
}

// Without a server address, or with a server that cannot be reached or
// answers with an error page, the box says which and the choice stays with
// the user.
TEST_F(DataStateDlgTest, UpdateFromInternetWithoutAConnectionStaysOpen)
{
    CTestHttpServer server;
    // This server can be reached but answers with an error, so the third case fails on the reply
    // and the second on the connection.
    server.SetResponse("/getok.php", 500, "<html>Internal Server Error</html>");
    const struct {
        std::string serverBase;
        const char* text;
        const char* caption;
    } cases[] = {
        {kServerBaseUnset, CExpiredDataDlg::kNoServer, CExpiredDataDlg::kNoServerCaption},
        {"http://127.0.0.1:9/", CExpiredDataDlg::kNoConnection, CExpiredDataDlg::kNoConnectionCaption},
        {server.BaseUrl(), CExpiredDataDlg::kNoConnection, CExpiredDataDlg::kNoConnectionCaption},
    };
    for (const auto& c : cases) {
        theServerBase = c.serverBase;
        // The fake box keeps its record through all the cases, so each case looks for growth by
        // one: 0 to 1, then 1 to 2, then 2 to 3.
        const std::size_t before = boxes->Shown().size();
        CExpiredDataDlg dialog(nullptr);
        bool stillOpen = false;
        EXPECT_EQ(RunWith(dialog, [&] {
                      DialogButton(dialog, CExpiredDataDlg::kUpdateButtonId)->click();
                      // Read straight after the click, before the steps press IDOK themselves; had
                      // the update closed the dialog, it would be hidden by now.
                      stillOpen = dialog.isVisible();
                      DialogButton(dialog, IDOK)->click();
                  }),
                  IDOK);
        EXPECT_TRUE(stillOpen) << c.serverBase;
        // Fatal on failure, because back() below needs at least one recorded box.
        ASSERT_EQ(boxes->Shown().size(), before + 1) << c.serverBase;
        EXPECT_EQ(boxes->Shown().back().text, c.text) << c.serverBase;
        EXPECT_EQ(boxes->Shown().back().caption, c.caption) << c.serverBase;
    }
}

TEST_F(DataStateDlgTest, UpdateFromInternetWithAConnectionClosesAsUseExpiredData)
{
    CTestHttpServer server;
    server.SetResponse("/getok.php", 200, "OK\n");
    theServerBase = server.BaseUrl();
    CExpiredDataDlg dialog(nullptr);
    // No second click follows: the update button alone has to end the modal loop, and with the
    // answer of "Use Expired Data".
    EXPECT_EQ(RunWith(dialog, [&] { DialogButton(dialog, CExpiredDataDlg::kUpdateButtonId)->click(); }), IDCANCEL);
    EXPECT_EQ(server.RequestCount("/getok.php"), 1);
    EXPECT_TRUE(boxes->Shown().empty());
}

// Update from Disk takes the offered data set from the update disk mounted,
// else from the folder picked; the dialog closes once something is taken and
// stays open when the picker is cancelled or the folder holds nothing.
class UpdateFromDiskTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        auto box = std::make_unique<CFakeMessageBox>();
        boxes = box.get();
        app.SetMessageBox(std::move(box));
        // Mounts are looked for below the scratch folder, so a disk really mounted on the machine
        // cannot change the outcome.
        UpdateDiskSearch::SetSystemRoot(At("system"));
    }
    // A manager of its own for each case, so no copy of an earlier one runs on.
    void MakeManager()
    {
        // The old manager goes before its folder is deleted, as its thread may still be working
        // there.
        manager.reset();
        std::filesystem::remove_all(root / "data");
        manager = std::make_unique<CSubscriptionMngr>(FolderAt("data"), nullptr);
        auto* item = new CSubscriptionItem;
        item->m_nID = 116;
        item->m_nFileType = 1;
        item->m_strFilename = "airport.bin";
        // With the file name this gives the package's place on a disk: US/Nav/airport.bin below
        // the disk's root.
        item->m_strInstallPath = "US\\Nav";
        item->m_nUpdateAvailable = 1;
        item->SetStatus(ItemStatus::kCurrent);
        // The item is filled in completely before it enters the list, where the manager's thread
        // can see it.
        const CSingleLock lock = manager->ScopedLock();
        manager->GetItems().AddOrMerge(item);
    }
    void TearDown() override
    {
        // The search root outlives the fixture; left alone, it would point later tests at this
        // scratch folder.
        UpdateDiskSearch::SetSystemRoot("/");
        manager.reset();
    }
    int Status() { return manager->GetItems().FindById(116)->GetStatus(); }

    CWinApp app;
    CFakeMessageBox* boxes = nullptr;
    std::unique_ptr<CSubscriptionMngr> manager;
};

TEST_F(UpdateFromDiskTest, TheMountedDiskOrThePickedFolderGivesTheOfferedData)
{
    const std::string user = UpdateDisk::CurrentUser();
    struct Case {
        const char* name;
        std::string mounted;   // below the scratch folder: a disk holding the package; empty: none
        std::string picked;    // below the scratch folder; empty: the picker is cancelled
        // Whether the folder picker is expected to open at all.
        bool picker;
        bool taken;
    };
    WriteWholeFile(root / "copy/US/Nav/airport.bin", "package");
    std::filesystem::create_directories(root / "empty");
    // The mounted case comes last because its files stay in the scratch folder; placed earlier,
    // the cases that need nothing mounted would find that disk.
    const Case cases[] = {
        {"nothing mounted, the picker cancelled", "", "", true, false},
        {"nothing mounted, an empty folder picked", "", "empty", true, false},
        {"nothing mounted, a copy of the disk picked", "", "copy", true, true},
        {"a disk mounted", "system/media/" + user + "/Quazel", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.mounted.empty())
            WriteWholeFile(root / c.mounted / "US/Nav/airport.bin", "package");
        MakeManager();
        // Held, so the manager's thread does not copy meanwhile.
        const CSingleLock hold = manager->ScopedLock();
        const std::size_t boxesBefore = boxes->Shown().size();
        QString pickerTitle;
        bool stillOpen = false;
        CExpiredDataDlg dialog(manager.get());
        const int result = RunWith(dialog, [&] {
            // Armed before the click, which does not return until the picker's own modal loop has
            // ended.
            if (c.picker)
                AnswerNextModal([&](QWidget* modal) {
                    pickerTitle = modal->windowTitle();
                    auto* picker = dynamic_cast<CFolderBrowseDlg*>(modal);
                    if (picker && !c.picked.empty())
                        picker->SelectPath(At(c.picked));
                    // The picker's buttons are found by object name: "2" cancels, "1" accepts the
                    // selected path.
                    modal->findChild<QPushButton*>(c.picked.empty() ? "2" : "1")->click();
                });
            DialogButton(dialog, CExpiredDataDlg::kDiskButtonId)->click();
            stillOpen = dialog.isVisible();
            // Only a dialog that took nothing is still up and needs closing by hand, so IDOK below
            // means "stayed open" and IDCANCEL "closed itself".
            if (stillOpen)
                DialogButton(dialog, IDOK)->click();
        });
        EXPECT_EQ(result, c.taken ? IDCANCEL : IDOK);
        EXPECT_EQ(stillOpen, !c.taken);
        EXPECT_EQ(pickerTitle.toStdString(), c.picker ? UpdateDiskSearch::kPickerTitle : "");
        EXPECT_EQ(Status(), c.taken ? ItemStatus::kOnMediaDisk : ItemStatus::kCurrent);
        // Of the four cases only the empty folder calls for a box: cancelling the picker is the
        // user's own choice, and a successful take needs no message.
        const bool told = boxes->Shown().size() > boxesBefore;
        EXPECT_EQ(told, c.picker && !c.picked.empty() && !c.taken) << "a folder holding nothing is told";
        if (c.taken) {
            // The media path is the root of the disk or copy, not the package's own folder:
            // "copy", not "copy/US/Nav".
            EXPECT_EQ(manager->GetItems().FindById(116)->m_strMediaPath,
                      At(c.mounted.empty() ? c.picked : c.mounted));
        }
    }
}

} // namespace


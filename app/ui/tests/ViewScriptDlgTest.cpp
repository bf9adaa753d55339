// The "View Script" and "View Script Item" dialogs: writing a script item by
// item, saving and opening it, and what the buttons allow.

#include "FakeFileDialog.h"
#include "FakeMessageBox.h"
#include "ModalAnswer.h"
#include "ShellFixture.h"
#include "TabConfigObject.h"
#include "ViewScriptDlg.h"
#include "ViewScriptItem.h"
#include "ViewScriptItemDlg.h"
#include "ViewScriptList.h"
#include "WinApp.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// Message boxes and file dialogs are replaced by fakes, so a test runs without a user: it queues
// an answer, clicks, and later reads what was asked. The view script dialogs themselves are real
// and are driven from a callback while they are modal.
class ViewScriptDlgTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        auto box = std::make_unique<CFakeMessageBox>();
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. The
        // application then owns the fake, and the fixture keeps the pointer for queuing answers.
        boxes = box.get();
        app.SetMessageBox(std::move(box));
        auto dialog = std::make_unique<CFakeFileDialog>();
        files = dialog.get();
        app.SetFileDialog(std::move(dialog));
    }

    // The id must belong to a push button, as the cast is not checked. A real mouse click does
    // nothing on a disabled button, so callers also depend on the button being enabled.
    static void Click(const CDialog& dialog, int id)
    {
        QTest::mouseClick(static_cast<QPushButton*>(dialog.GetDlgItem(id)), Qt::LeftButton);
    }
    static std::vector<std::string> Row(const CDialog& dialog, int row)
    {
        const QTreeWidgetItem* item =
            static_cast<QTreeWidget*>(dialog.GetDlgItem(CViewScriptDlg::kListId))->topLevelItem(row);
        std::vector<std::string> texts;
        // A row that does not exist gives an empty vector, so comparing it with expected texts
        // fails cleanly. Indexing into the result needs the row to exist.
        for (int column = 0; item && column < 3; ++column)
            texts.push_back(item->text(column).toStdString());
        return texts;
    }
    // Adds an item through "New..." with the item dialog's choices.
    static void AddItem(const CDialog& dialog, int tab, int duration, int zoom, int focus)
    {
        // The answer is registered before the click, because the click does not return until the
        // item dialog has closed.
        AnswerNextModal([=](QWidget* modal) {
            auto* item = static_cast<CDialog*>(modal);
            auto* tabs = static_cast<QComboBox*>(item->GetDlgItem(CViewScriptItemDlg::kTabId));
            tabs->setCurrentIndex(tab);
            // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it
            // is emitted here. It comes before the zoom and focus are set because the chosen tab
            // decides which of them are on offer.
            Q_EMIT tabs->activated(tab);
            static_cast<QSpinBox*>(item->GetDlgItem(CViewScriptItemDlg::kDurationId))->setValue(duration);
            static_cast<QComboBox*>(item->GetDlgItem(CViewScriptItemDlg::kZoomId))->setCurrentIndex(zoom);
            static_cast<QComboBox*>(item->GetDlgItem(CViewScriptItemDlg::kFocusId))->setCurrentIndex(focus);
            static_cast<QPushButton*>(item->GetDlgItem(IDOK))->click();
        });
        Click(dialog, CViewScriptDlg::kNewItemId);
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& shown : boxes->Shown())
            texts.push_back(shown.text);
        return texts;
    }

    CWinApp app;
    // Neither pointer owns its fake; both stay good while the application holds the objects.
    CFakeMessageBox* boxes = nullptr;
    CFakeFileDialog* files = nullptr;
};

TEST_F(ViewScriptDlgTest, ItemsAreWrittenMovedSavedAndOpenedAgain)
{
    const std::string documents = folder.string() + "/";
    const std::string saved = documents + "tour.xml";
    std::unique_ptr<CViewScriptList> result;
    // The callback runs inside DoModal below, so the locals it captures by reference are still
    // alive.
    AnswerNextModal([&](QWidget* modal) {
        auto& dialog = static_cast<CViewScriptDlg&>(*modal);
        EXPECT_FALSE(dialog.GetDlgItem(CViewScriptDlg::kSaveId)->isEnabled()) << "no script yet";
        // Zoom is an index into the tab's list: 7 is the last of eight entries and reads "Fit to
        // window", while 2 reads "Level 3" because levels are shown from 1.
        AddItem(dialog, PANEL_APPROACHES, 5, 7, CViewScriptItem::FocusMovingAircraft);
        AddItem(dialog, PANEL_REPORTS, 10, 0, 0);
        AddItem(dialog, PANEL_CHART, 5, 2, CViewScriptItem::FocusMovingMap);
        EXPECT_EQ(Row(dialog, 0), (std::vector<std::string>{"5 sec", "Approaches", "Moving Aircraft @ Fit to window"}));
        EXPECT_EQ(Row(dialog, 1), (std::vector<std::string>{"10 sec", "Reports", "None"}));
        EXPECT_EQ(Row(dialog, 2), (std::vector<std::string>{"5 sec", "Chart", "Moving Map @ Level 3"}));

        auto* list = static_cast<QTreeWidget*>(dialog.GetDlgItem(CViewScriptDlg::kListId));
        list->setCurrentItem(list->topLevelItem(2));
        EXPECT_FALSE(dialog.GetDlgItem(CViewScriptDlg::kBottomId)->isEnabled()) << "already last";
        // Moving the last item to the top turns Approaches, Reports, Chart into Chart, Approaches,
        // Reports, the order that is then saved.
        Click(dialog, CViewScriptDlg::kTopId);
        EXPECT_EQ(Row(dialog, 0)[1], "Chart");
        EXPECT_FALSE(dialog.GetDlgItem(CViewScriptDlg::kUpId)->isEnabled()) << "the moved item stays selected";

        // The file dialog opens during the click, so its answer has to be waiting by then.
        files->Answer(saved);
        Click(dialog, CViewScriptDlg::kSaveId);
        // A changed script is offered for saving before it is closed.
        list->setCurrentItem(list->topLevelItem(0));
        // Removes the chart item from the list in memory; the file still holds three.
        Click(dialog, CViewScriptDlg::kDeleteId);
        EXPECT_EQ(list->topLevelItemCount(), 2);
        // "No" throws the deletion away. Opening the file again must then bring back all three
        // items, which shows that they come from disk.
        boxes->Answer(IDNO);
        Click(dialog, CViewScriptDlg::kCloseId);
        EXPECT_EQ(list->topLevelItemCount(), 0);
        files->Answer(saved);
        Click(dialog, CViewScriptDlg::kOpenId);
        static_cast<QPushButton*>(dialog.GetDlgItem(IDOK))->click();
        // The dialog is a temporary that is gone once the DoModal statement ends, so the script is
        // taken out of it here.
        result = dialog.TakeScript();
    });
    CViewScriptDlg(nullptr, documents).DoModal();

    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->GetSize(), 3) << "as saved, before the delete";
    // One field per item is enough to prove the order: the chart first, then the approaches item
    // with zoom 7, then the reports item with 10 seconds.
    EXPECT_EQ(result->GetItem(0)->m_nTabId, PANEL_CHART);
    EXPECT_EQ(result->GetItem(1)->m_nZoom, 7);
    EXPECT_EQ(result->GetItem(2)->m_nDuration, 10);
    // A single question in the whole run: the first save, the opening and the final OK ask
    // nothing.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Save current View Script?"});
    const auto asked = files->Asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].request.filter, "View Script files (*.xml)|*.xml|All files (*.*)|*.*||");
    // Saving proposes a full file name, opening a wildcard in the same folder.
    EXPECT_EQ(asked[0].request.fileName, documents + "ViewScript\\ViewScript.xml");
    EXPECT_EQ(asked[1].request.fileName, documents + "ViewScript\\*.xml");
}

TEST_F(ViewScriptDlgTest, AnEmptyScriptIsNotSavedAndAClosedOneEndsAsNone)
{
    std::unique_ptr<CViewScriptList> result;
    AnswerNextModal([&](QWidget* modal) {
        auto& dialog = static_cast<CViewScriptDlg&>(*modal);
        // An empty script is still a script, so Save is enabled here, unlike in a dialog that was
        // given none. The click must end in a message and not in a file dialog.
        EXPECT_TRUE(dialog.GetDlgItem(CViewScriptDlg::kSaveId)->isEnabled());
        Click(dialog, CViewScriptDlg::kSaveId);
        for (int id : {CViewScriptDlg::kEditId, CViewScriptDlg::kDeleteId, CViewScriptDlg::kUpId})
            EXPECT_FALSE(dialog.GetDlgItem(id)->isEnabled()) << id << " without a selection";
        // Closing asks nothing, since an untouched script has no changes to lose; the message list
        // below would show a question.
        Click(dialog, CViewScriptDlg::kCloseId);
        static_cast<QPushButton*>(dialog.GetDlgItem(IDOK))->click();
        result = dialog.TakeScript();
    });
    CViewScriptDlg(std::make_unique<CViewScriptList>(folder.string() + "/"), folder.string() + "/").DoModal();
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{"No View Script is loaded.\nUse 'New...' to create a View Script"});
    EXPECT_TRUE(files->Asked().empty());
}

// A fresh documents root has no script folder: the first save into the
// proposed path still writes the script.
TEST_F(ViewScriptDlgTest, TheFirstSaveToTheProposedPathWritesTheScript)
{
    const std::string documents = folder.string() + "/";
    const std::string proposed = documents + "ViewScript\\ViewScript.xml";
    AnswerNextModal([&](QWidget* modal) {
        auto& dialog = static_cast<CViewScriptDlg&>(*modal);
        AddItem(dialog, PANEL_CHART, 5, 0, 0);
        files->Answer(proposed);
        Click(dialog, CViewScriptDlg::kSaveId);
        static_cast<QPushButton*>(dialog.GetDlgItem(IDOK))->click();
    });
    CViewScriptDlg(nullptr, documents).DoModal();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    // A separate list reads the file back, so the count of 1 comes from what was written and not
    // from the dialog's memory.
    CViewScriptList reread(documents);
    reread.Load(proposed);
    EXPECT_EQ(reread.GetSize(), 1);
}

// Only the map-like panels offer focus and zoom; the others store "None".
TEST_F(ViewScriptDlgTest, TheItemDialogOffersTheChosenPanelsZooms)
{
    // What the item dialog must offer for a tab: the number of zoom entries, and whether zoom and
    // focus can be chosen at all.
    struct Case {
        int tab;
        int zooms;
        bool choices;
    };
    const Case cases[] = {{PANEL_CHART, 8, true}, {PANEL_DUATS, 1, false}, {PANEL_APPROACHES, 8, true},
                          {PANEL_RASTER_CHARTS, 5, true}, {PANEL_REPORTS, 1, false}, {PANEL_WEBINFO, 1, false}};
    for (const Case& c : cases) {
        // Each case starts from a new item on the chart tab with 30 seconds, so no choice carries
        // over from the case before.
        CViewScriptItem item(30, PANEL_CHART, 0, 0);
        AnswerNextModal([&](QWidget* modal) {
            auto* dialog = static_cast<CDialog*>(modal);
            auto* tabs = static_cast<QComboBox*>(dialog->GetDlgItem(CViewScriptItemDlg::kTabId));
            tabs->setCurrentIndex(c.tab);
            Q_EMIT tabs->activated(c.tab);
            const auto* zoom = static_cast<QComboBox*>(dialog->GetDlgItem(CViewScriptItemDlg::kZoomId));
            // A panel without zooms still has one entry, so its count is 1 and not 0, with the
            // list disabled.
            EXPECT_EQ(zoom->count(), c.zooms) << c.tab;
            EXPECT_EQ(zoom->isEnabled(), c.choices) << c.tab;
            EXPECT_EQ(dialog->GetDlgItem(CViewScriptItemDlg::kFocusId)->isEnabled(), c.choices) << c.tab;
            static_cast<QPushButton*>(dialog->GetDlgItem(IDOK))->click();
        });
        CViewScriptItemDlg(item).DoModal();
        EXPECT_EQ(item.m_nTabId, c.tab);
        // The dialog writes into the item it was given. The tab must have changed, while the
        // duration, which was not touched, stays at 30.
        EXPECT_EQ(item.m_nDuration, 30);
    }
}

} // namespace

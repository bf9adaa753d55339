// The check lists: made, renamed, moved and deleted on the editor's page, and
// worked through in the viewer.

#include "AircraftCheckListDlg.h"
#include "CheckList.h"
#include "CheckListDlg.h"
#include "CheckListItem.h"
#include "CheckListItemBox.h"
#include "PlanningDialogFixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

namespace {

// Builds check lists in a profile, drives the editor's page and the viewer with clicks and keys,
// and reads the outcome back from the controls and from the profile itself. The profile is shared:
// the dialogs get its address and change it in place, so a test can compare what is shown with
// what is stored. An answer to a modal dialog or question is queued before the click or DoModal
// that opens it, because that call does not return until the dialog is closed.
class CheckListsTest : public PlanningDialogTest {
protected:
    // Adds a list with items, none ticked.
    void AddList(const std::string& name, const std::vector<std::string>& items)
    {
        // An empty items vector gives a list with no items, as "Runup" has in the first test.
        auto* list = new CCheckList;
        list->SetName(name);
        for (const std::string& text : items) {
            auto* item = new CCheckListItem;
            item->SetDesc(text);
            list->Add(item);
        }
        profile.GetCheckLists().Add(list);
    }
    // Answers the next text dialog with text.
    static void AnswerText(const QString& text)
    {
        // The text is captured by copy because the lambda runs later, when the dialog opens.
        // AnswerText("Landing") makes a temporary QString that is gone by the time the next click
        // needs it.
        AnswerNextModal([text](QWidget* dialog) {
            // Type empties the edit first, so renaming "Mags" gives "Magnetos" and not
            // "MagsMagnetos".
            Type(dialog, 1002, text);
            Click(dialog, IDOK);
        });
    }
    std::vector<std::string> ListNames() const
    {
        // Read from the profile, in its order, so a move that changed nothing but the page's rows
        // would fail the test.
        std::vector<std::string> names;
        for (int i = 0; i < profile.GetCheckLists().GetSize(); ++i)
            names.push_back(profile.GetCheckLists().GetList(i)->GetName());
        return names;
    }

    // A member of the fixture, so it outlives the dialogs, which are locals of the tests and are
    // given its address.
    CAircraft profile;
};

TEST_F(CheckListsTest, ThePageMakesMovesAndDeletesListsAndItems)
{
    AddList("Preflight", {"Fuel", "Oil"});
    AddList("Runup", {});
    CAircraftCheckListDlg page(&profile, nullptr);
    page.InitPage();
    // Nothing chosen: only New list works.
    for (const int id : {1067, 1355, 1095, 1096, 1097, 1098, 1094, 1068, 1356, 1099, 1100, 1101, 1102})
        EXPECT_FALSE(Control(&page, id)->isEnabled()) << id;
    EXPECT_TRUE(Control(&page, 1093)->isEnabled());

    AnswerText("Landing");
    Click(&page, 1093);
    // The new list goes to the end and becomes the chosen one: as the third of three it can move
    // up but not down.
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"Preflight", "Runup", "Landing"}));
    EXPECT_FALSE(Control(&page, 1097)->isEnabled()) << "Down on the last list";
    EXPECT_TRUE(Control(&page, 1096)->isEnabled());
    // The choice follows the moved list from index 2 to 0. That is why Up is then off, and why
    // Bottom moves "Landing" again and restores the first order.
    Click(&page, 1095);   // Top
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"Landing", "Preflight", "Runup"}));
    EXPECT_FALSE(Control(&page, 1096)->isEnabled()) << "Up on the first list";
    Click(&page, 1098);   // Bottom
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"Preflight", "Runup", "Landing"}));

    Control<QListWidget>(&page, CAircraftCheckListDlg::kListsId)->setCurrentRow(0);
    EXPECT_EQ(Lines(&page, CAircraftCheckListDlg::kItemsId), (QStringList{"Fuel", "Oil"}));
    AnswerText("Mags");
    Click(&page, 1094);
    EXPECT_EQ(Lines(&page, CAircraftCheckListDlg::kItemsId), (QStringList{"Fuel", "Oil", "Mags"}));
    // No row is picked after adding, so the new item must be the chosen one: Up takes "Mags" from
    // index 2 to 1, and the rename below then hits index 1.
    Click(&page, 1100);   // Up
    EXPECT_EQ(Lines(&page, CAircraftCheckListDlg::kItemsId), (QStringList{"Fuel", "Mags", "Oil"}));
    AnswerText("Magnetos");
    Click(&page, 1068);
    EXPECT_EQ(profile.GetCheckLists().GetList(0)->GetItem(1)->GetDesc(), "Magnetos");

    // Deleting asks first; a deleted list takes its items along.
    boxes->Answer(IDNO);
    // The question is asked inside the click, so its answer has to be set beforehand. After No all
    // three lists are still there.
    Click(&page, 1355);
    EXPECT_EQ(profile.GetCheckLists().GetSize(), 3);
    boxes->Answer(IDYES);
    Click(&page, 1355);
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"Runup", "Landing"}));
    // No other list is chosen in place of the deleted one: no items show, and New item (1094) is
    // off.
    EXPECT_TRUE(Lines(&page, CAircraftCheckListDlg::kItemsId).isEmpty());
    EXPECT_FALSE(Control(&page, 1094)->isEnabled());
    // The boxes are recorded over the whole test, so this also shows that adding, moving and
    // renaming asked nothing.
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{CAircraftCheckListDlg::kDeleteListQuestion,
                                                      CAircraftCheckListDlg::kDeleteListQuestion}));
}

// A list or an item picked with the mouse is the one the page works on: its
// items show and its buttons work, as when it is picked by the keyboard.
TEST_F(CheckListsTest, AListAndAnItemPickedWithTheMouseShowTheirItemsAndButtons)
{
    AddList("Preflight", {"Fuel", "Oil"});
    AddList("Runup", {"Mags", "Carb heat", "Idle"});
    CAircraftCheckListDlg page(&profile, nullptr);
    page.resize(700, 400);
    // The page is shown at a real size so that the rows have a place on it for the mouse to hit.
    page.show();
    page.InitPage();
    const auto click = [&](int id, int row) {
        auto* box = Control<QListWidget>(&page, id);
        // Qt's item views take mouse events on their viewport, and visualItemRect is in the
        // viewport's coordinates.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(row)).center());
    };
    click(CAircraftCheckListDlg::kListsId, 1);
    EXPECT_EQ(Lines(&page, CAircraftCheckListDlg::kItemsId), (QStringList{"Mags", "Carb heat", "Idle"}));
    const struct {
        int id;
        // "Runup" is the last of two lists, so Up (1096) is on and Down (1097) off. An item can be
        // added (1094), but none is chosen yet to rename (1068).
        bool enabled;
    } afterList[] = {{1067, true}, {1355, true}, {1096, true}, {1097, false}, {1094, true}, {1068, false}};
    for (const auto& button : afterList)
        EXPECT_EQ(Control(&page, button.id)->isEnabled(), button.enabled) << button.id;
    // "Carb heat" has an item above and one below it, so neither end of the list turns a move off.
    click(CAircraftCheckListDlg::kItemsId, 1);
    for (const int id : {1068, 1356, 1100, 1101})
        EXPECT_TRUE(Control(&page, id)->isEnabled()) << id;
    click(CAircraftCheckListDlg::kListsId, 0);
    EXPECT_EQ(Lines(&page, CAircraftCheckListDlg::kItemsId), (QStringList{"Fuel", "Oil"}));
    EXPECT_FALSE(Control(&page, 1068)->isEnabled()) << "an item of the list before";
}

TEST_F(CheckListsTest, TheViewerTicksItemsAndSpaceMovesOn)
{
    AddList("Before Takeoff", {"Doors", "Flaps"});
    AddList("Shutdown", {"Mixture"});
    CCheckListDlg viewer;
    viewer.SetAircraft(&profile);
    // This runs inside DoModal below, with the viewer open, and its click on OK is what lets
    // DoModal return.
    AnswerNextModal([&](QWidget*) {
        auto* box = Control<CCheckListItemBox>(&viewer, CCheckListDlg::kItemsId);
        EXPECT_EQ(box->count(), 2);
        EXPECT_EQ(box->currentRow(), 0);
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_EQ(box->currentRow(), 1);
        QTest::keyClick(box, Qt::Key_Space);   // the last item: back to the first
        EXPECT_EQ(box->currentRow(), 0);
        // A click below the last item ticks nothing.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(30, 3 * CCheckListItemBox::kItemHeight + 5));
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(0)).center());
        Control<QComboBox>(&viewer, CCheckListDlg::kListsId)->setCurrentIndex(1);
        // Pressed while "Shutdown" is the list shown. "Doors" still reads 0 afterwards, so the
        // button leaves the other list alone.
        Click(&viewer, CCheckListDlg::kSelectAllId);
        Click(&viewer, IDOK);
    });
    viewer.DoModal();
    const CCheckList& first = *profile.GetCheckLists().GetList(0);
    EXPECT_EQ(first.GetItem(0)->GetMark(), 0) << "ticked by space, cleared by the click";
    EXPECT_EQ(first.GetItem(1)->GetMark(), 1);
    EXPECT_EQ(profile.GetCheckLists().GetList(1)->GetItem(0)->GetMark(), 1);
}

TEST_F(CheckListsTest, AProfileWithoutListsOffersNothingToTick)
{
    CCheckListDlg viewer;
    viewer.SetAircraft(&profile);
    AnswerNextModal([&](QWidget*) {
        // With no list to show, both mark buttons are off, yet OK still closes the viewer.
        EXPECT_EQ(Control<QComboBox>(&viewer, CCheckListDlg::kListsId)->count(), 0);
        EXPECT_FALSE(Control(&viewer, CCheckListDlg::kClearAllId)->isEnabled());
        EXPECT_FALSE(Control(&viewer, CCheckListDlg::kSelectAllId)->isEnabled());
        Click(&viewer, IDOK);
    });
    viewer.DoModal();
}

} // namespace

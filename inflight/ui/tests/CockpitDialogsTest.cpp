/*
 * Drives the cockpit's dialogs, menus, on-screen keyboard and warning banner as a pilot would,
 * then checks their state, geometry and drawn pixels. Input goes in as mouse clicks, direct calls
 * to the handlers, or notifications sent to the cockpit window. Results come back through getters,
 * the choice list a dialog edits, or a grabbed picture searched for exact colours. Modal dialogs
 * hold the caller until they close, so a test arranges their answer before giving the command that
 * opens them. Where a change may arrive only through the event loop, the test waits for it with a
 * time limit.
 */
#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "ButtonEx.h"
#include "CockpitWindowFixture.h"
#include "GDImage.h"
#include "InFlightGPSWarn.h"
#include "InFlightGridCtrl.h"
#include "InFlightKeyboard.h"
#include "InFlightMenuDlg.h"
#include "InFlightMenuList.h"
#include "InflightButton.h"
#include "InflightCodes.h"
#include "InflightListCtrl.h"
#include "InflightSidStar.h"
#include "InflightMainMenuDlg.h"
#include "InflightModalCodes.h"
#include "InflightModalInfoWnd.h"
#include "InflightModalWnd.h"
#include "InflightPrefs.h"
#include "ModalAnswer.h"
#include "NotifyCodes.h"
#include "ShotColours.h"
#include "TilePage.h"
#include "TilePageWnd.h"
#include "TilePanel.h"
#include "TileTypes.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Holds what the page dialog tests share: opening the dialog over a list of choices and finding
// the grid row of a tile type. The cockpit window itself, its message answers and its temporary
// folder come from the base fixture.
class CockpitDialogsTest : public CockpitWindowTest {
protected:
    // The dialog over a page of the given tiles, with every choice offered.
    std::unique_ptr<CInFlightMenuDlg> OpenMenu(CInFlightMenuList& choices)
    {
        choices.AddPageChoices({true, true, true});
        // The dialog works on the caller's list through this pointer and writes each click into
        // it, so the list must outlive the dialog. The tests declare the list first, which
        // destroys it last.
        auto dialog = std::make_unique<CInFlightMenuDlg>(&choices, nullptr);
        dialog->Create();
        dialog->show();
        // EXPECT and not ASSERT, because a fatal gtest assertion can only stand in a function
        // returning void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
    static int Row(const CInFlightMenuList& choices, int tileType)
    {
        // Grid row 0 holds the headings, so entry 0 of the list lies in row 1. A tile type that is
        // not offered gives -1.
        for (int i = 0; i < choices.GetSize(); ++i) {
            if (choices.GetEntry(i)->GetTileType() == tileType)
                return i + 1;
        }
        return -1;
    }
};

}  // namespace

TEST_F(CockpitDialogsTest, TheGridStretchesOneColumnAndScalesDesignWidths)
{
    CInFlightGridCtrl grid(nullptr);
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.SetRowCount(2);
    grid.SetColumnCount(3);
    grid.SetScaledColumnWidth(1, 180);
    grid.SetScaledColumnWidth(2, 150);
    // The scaled width is cut to a whole number, not rounded: 180 x 0.7 falls a hair short of 126
    // in binary and gives 125, while 150 x 0.7 gives 105.
    EXPECT_EQ(grid.columnWidth(1), 125) << "180 x 0.7 lies just below 126";
    EXPECT_EQ(grid.columnWidth(2), 105);
    const int before = grid.columnWidth(0);
    grid.resize(500, 200);
    EXPECT_EQ(grid.columnWidth(0), before) << "without a stretch column nothing follows the width";

    grid.SetStretchColumn(0);
    // The stretch column takes what the others leave: 125 + 105 = 230 off the viewport's width.
    // The viewport counts, not the grid's own width, which also includes the frame and a scroll
    // bar if there is one.
    EXPECT_EQ(grid.columnWidth(0), grid.viewport()->width() - 230);
    grid.resize(150, 200);
    // At a width of 150 the two fixed columns alone need 230, so the remainder is at least 80
    // below zero and must be held at 0.
    EXPECT_EQ(grid.columnWidth(0), 0) << "never negative";
}

TEST_F(CockpitDialogsTest, APictureCellShowsOnlyThePictureCentredAtTheTop)
{
    CInFlightGridCtrl grid(nullptr);
    grid.resize(200, 100);
    grid.SetRowCount(1);
    grid.SetColumnCount(1);
    grid.setColumnWidth(0, 100);
    grid.setRowHeight(0, 40);
    CGDImage picture(10, 10);
    picture.FillAll(0x0000FF);
    // The text is wide enough to spread over the cell, so it would show at the left if the picture
    // did not replace it.
    grid.SetItemText(0, 0, "WWWWWWWWWW");
    grid.SetItemPicture(0, 0, &picture);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QImage drawn = grid.viewport()->grab().toImage();
    // Ten pixels of picture in a 100-pixel column lie at about x 45 to 54, and two pixels down
    // they cover y 2 to 11. The point (50, 7) is therefore well inside, and (50, 0) is just above.
    EXPECT_EQ(QColor(drawn.pixel(50, 7)), QColor(0, 0, 255)) << "the picture, centred, two pixels down";
    EXPECT_NE(QColor(drawn.pixel(50, 0)), QColor(0, 0, 255));
    EXPECT_NE(QColor(drawn.pixel(5, 20)), QColor(Qt::black)) << "no text beside it";
}

TEST_F(CockpitDialogsTest, TheKeyboardTypesAtTheCaretAndLaysOutItsRows)
{
    CInFlightKeyboard keyboard(nullptr);
    keyboard.resize(640, 335);
    keyboard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&keyboard));
    const auto rect = [&](int id) { return keyboard.GetKeys()->GetButtons().Find(id)->m_rect; };
    // A key's id is kFirstKey plus its place in this string, so the order must match the pad's
    // own: Z, after ten digits, ten letters and nine more, is kFirstKey + 29.
    const std::string keys = "1234567890QWERTYUIOPASDFGHJKLZXCVBNM";
    const int z = CInFlightKeyPad::kFirstKey + static_cast<int>(keys.find('Z'));
    // Ten keys share the width of 640, which makes 64 each. Clear is one and a half keys, 96, and
    // Z starts where it ends. Seven letters later, 96 + 7 x 64 = 544, Backspace begins and its 96
    // reach the right edge at 640. Space starts after nine keys, 9 x 64 = 576.
    EXPECT_EQ(rect(CInFlightKeyPad::kFirstKey).Width(), 64);
    EXPECT_EQ(rect(CInFlightKeyPad::kFirstKey).Height(), 75);
    EXPECT_EQ(rect(CInFlightKeyPad::kClear).Width(), 96);
    EXPECT_EQ(rect(z).left, 96);
    EXPECT_EQ(rect(CInFlightKeyPad::kBackspace).left, 544);
    EXPECT_EQ(rect(CInFlightKeyPad::kBackspace).right, 640);
    EXPECT_EQ(rect(CInFlightKeyPad::kSpace).left, 576);

    int changes = 0;
    keyboard.SetChangeHandler([&] { ++changes; });
    for (char c : std::string("KSEA"))
        keyboard.OnKey(CInFlightKeyPad::kFirstKey + static_cast<int>(keys.find(c)));
    keyboard.OnKey(CInFlightKeyPad::kSpace);
    EXPECT_EQ(keyboard.GetText(), "KSEA ");
    // Selects "SEA" in "KSEA ", so the P takes the place of three letters and the K and the
    // trailing space remain.
    keyboard.GetEdit()->setSelection(1, 3);
    keyboard.OnKey(CInFlightKeyPad::kFirstKey + static_cast<int>(keys.find('P')));
    EXPECT_EQ(keyboard.GetText(), "KP ") << "typing replaces the selection";
    keyboard.OnKey(CInFlightKeyPad::kClear);
    EXPECT_EQ(keyboard.GetText(), "");
    // Four letters, the space, the P and Clear make seven. Replacing a selection and clearing the
    // whole text each count as one change.
    EXPECT_EQ(changes, 7) << "every change reaches the owner";
}

// Each heading of the page dialog ("Top", "Bottom") is shown whole, in the
// grid's own font at the height the dialog gives it and at the larger one.
TEST_F(CockpitDialogsTest, TheConfigurePageHeadingsAreShownWhole)
{
    // A top and a bottom are both given so that the grid has all three columns and each heading
    // gets measured.
    CInFlightMenuList choices(tiletype::kVector, tiletype::kProfile);
    auto dialog = OpenMenu(choices);
    CInFlightGridCtrl* grid = dialog->GetGrid();
    ASSERT_EQ(grid->columnCount(), 3);
    // The style's text margin on either side of the cell, and the grid line.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 1;
    for (const int fontHeight : {grid->GetFontHeight(), 24}) {
        grid->SetFontHeight(fontHeight);
        // The columns are sized again only after the new font height is set; the widths compared
        // below must belong to the font measured there.
        dialog->RefreshGrid();
        QFont font("Arial");
        font.setPixelSize(fontHeight);
        const QFontMetrics metrics(font);
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QString heading = QString::fromStdString(grid->GetItemText(0, column));
            // The text's advance alone is not enough: the margins and the grid line are taken out
            // of the column's width too, and a heading short of that room would be cut.
            EXPECT_GE(grid->columnWidth(column), metrics.horizontalAdvance(heading) + margins)
                << heading.toStdString() << " at " << fontHeight << " px";
        }
    }
}

// A one-tile page: "Full Page Layout" checked, no Bottom column; unchecking
// it offers the bottom, and a bottom chosen and then dropped by checking the
// box again does not survive OK.
TEST_F(CockpitDialogsTest, TheConfigurePageDialogChoosesTopAndBottom)
{
    CInFlightMenuList choices(tiletype::kVector, tiletype::kNone);
    auto dialog = OpenMenu(choices);
    CInFlightGridCtrl* grid = dialog->GetGrid();
    EXPECT_TRUE(dialog->GetFullPage()->isChecked());
    EXPECT_EQ(grid->columnCount(), 2);
    // One row per choice, and one more for the headings.
    EXPECT_EQ(grid->rowCount(), choices.GetSize() + 1);
    EXPECT_EQ(grid->GetItemText(0, 0), "Panel Type");
    // A check mark is a picture in the cell, so a null picture means the choice is not taken.
    EXPECT_NE(grid->GetItemPicture(Row(choices, tiletype::kVector), 1), nullptr) << "the current top is checked";

    // The click goes near the left end, onto the box: a check box answers only over its indicator
    // and label, so the middle of a wide one could miss.
    QTest::mouseClick(dialog->GetFullPage(), Qt::LeftButton, {}, QPoint(5, dialog->GetFullPage()->height() / 2));
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->GetItemText(0, 2), "Bottom");
    for (int row = 1; row < grid->rowCount(); ++row)
        EXPECT_EQ(grid->GetItemPicture(row, 2), nullptr) << "no bottom chosen yet";

    // Header row and name column change nothing.
    dialog->OnGridClick(0, 2);
    dialog->OnGridClick(3, 0);
    // -1 stands for no bottom tile. The first of the two clicks was in the Bottom column, so it
    // would have set one if the heading row counted as a choice.
    EXPECT_EQ(choices.GetBottomType(), -1);
    // Column 1 sets the top and column 2 the bottom, each on its own. The top moves from the
    // vector tile to the route list while the bottom is set for the first time.
    dialog->OnGridClick(Row(choices, tiletype::kProfile), 2);
    dialog->OnGridClick(Row(choices, tiletype::kRouteList), 1);
    EXPECT_EQ(choices.GetTopType(), tiletype::kRouteList);
    EXPECT_EQ(choices.GetBottomType(), tiletype::kProfile);
    EXPECT_NE(grid->GetItemPicture(Row(choices, tiletype::kProfile), 2), nullptr);

    const QImage shot = dialog->grab().toImage();
    shot.save(QString::fromStdString(At("configure-page.png")));
    // Counts the pixels in exactly the check mark's green over the whole dialog. Blended edge
    // pixels do not match, so the limit below is kept low.
    int ticks = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            ticks += QColor(shot.pixel(x, y)) == QColor(0, 128, 0);
    }
    EXPECT_GT(ticks, 20) << "the check marks of the chosen top and bottom are drawn";

    dialog->GetFullPage()->click();
    // The key's object name is its command id written as a number, which is how it can be found
    // without a getter.
    auto* ok = dialog->findChild<CButtonEx*>(QString::number(IDOK));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(choices.GetTopType(), tiletype::kRouteList);
    // The box was checked again after the bottom was chosen, so OK must hand back a page with one
    // tile, while the new top stays.
    EXPECT_EQ(choices.GetBottomType(), -1) << "Full Page Layout drops the bottom";
}

TEST_F(CockpitDialogsTest, TheConfigurePageDialogFitsTheScreen)
{
    struct SCase {
        int screenHeight;
        int font;
        QRect frame;
        int fontAfter;
    };
    // At font 20 the dialog needs 517 pixels from y 20, down to 537, which a screen of 480 does
    // not have: it then starts at 0, takes the full height and drops the font to 18. On 768 there
    // is room even for font 24, 20 + 675 = 695. The left edge stays at 312, which centres the
    // 400-pixel width, (1024 - 400) / 2, also when the dialog grows to 450.
    for (const SCase& c : {SCase{480, 20, QRect(312, 0, 400, 480), 18}, SCase{768, 20, QRect(312, 20, 400, 517), 20},
                           SCase{768, 24, QRect(312, 20, 450, 675), 24}}) {
        const CInFlightMenuDlg::SPlacement place = CInFlightMenuDlg::Place(1024, c.screenHeight, c.font);
        EXPECT_EQ(place.frame, c.frame) << c.screenHeight;
        EXPECT_EQ(place.fontHeight, c.fontAfter) << c.screenHeight;
    }
}

// The main menu's Configure Page reaches the current page, which runs the
// dialog and takes the pilot's choice.
TEST_F(CockpitDialogsTest, ConfigurePageFromTheMainMenuChangesTheCurrentPage)
{
    auto window = Open(1024, 768);
    // Turns to the page of index 3, the same one read back below, since Configure Page works on
    // whichever page is current.
    window->OnCommand(CInFlightWnd::kFirstPageCommand + 3);
    window->ToggleMainMenu();
    if (!window->GetMainMenu()->isVisible())
        window->ToggleMainMenu();   // a tile with a menu of its own shows that first
    ASSERT_TRUE(window->GetMainMenu()->isVisible());
    EXPECT_TRUE(window->GetMainMenu()->GetButtons()->IsButtonEnabled(CInflightMainMenuDlg::kConfigurePage));
    // The answer must be in place before the command: the modal dialog runs its own event loop,
    // and OnCommand does not return until it is closed.
    AnswerNextModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<CInFlightMenuDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The page has one tile, so the box starts checked. Unchecking it brings the Bottom column
        // that the next click needs.
        dialog->GetFullPage()->click();
        dialog->OnGridClick(1, 2);   // the first choice, the route list, below
        auto* ok = dialog->findChild<CButtonEx*>(QString::number(IDOK));
        QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(10, 10));
    });
    window->GetMainMenu()->OnCommand(CInflightMainMenuDlg::kConfigurePage);
    CTilePage* page = window->GetPages().GetPage(3);
    EXPECT_EQ(page->GetTopType(), tiletype::kVector);
    EXPECT_EQ(page->GetBottomType(), tiletype::kRouteList);
    EXPECT_TRUE(page->IsSplit());
    EXPECT_FALSE(window->GetMainMenu()->isVisible());
}

TEST_F(CockpitDialogsTest, ModalWindowsCoverThePagesAndClose)
{
    auto window = Open(1024, 768);
    window->OnAppNotify(538, nullptr);
    CInflightModalWnd* nearest = window->GetNearestWnd();
    ASSERT_NE(nearest, nullptr);
    EXPECT_TRUE(nearest->isVisible());
    EXPECT_EQ(nearest->geometry(), QRect(0, 0, 1024, 768));
    // The key fills the bottom right corner to the edge: 766 + 258 = 1024 and 687 + 81 = 768. It
    // lies over the tile, which keeps the whole window.
    EXPECT_EQ(nearest->GetCloseButton()->geometry(), QRect(766, 687, 258, 81));
    EXPECT_EQ(nearest->GetPage()->GetTopType(), tiletype::kNearest);
    auto* tile = dynamic_cast<CTilePageWnd*>(nearest->GetPage()->GetTopPanel()->GetWindow());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->geometry(), QRect(0, 0, 1024, 768));

    QTest::mouseClick(nearest->GetCloseButton(), Qt::LeftButton, {}, QPoint(10, 10));
    // The window need not be hidden by the time the click returns, so the test lets events run for
    // up to two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !nearest->isVisible(); }, 2000));
    window->OnAppNotify(538, nullptr);
    // Compares the pointers: closing only hides this window, and asking again must not make a
    // second one.
    EXPECT_EQ(window->GetNearestWnd(), nearest) << "kept and shown again";
    EXPECT_TRUE(nearest->isVisible());
    window->CloseModals();

    window->OnAppNotify(inflight::kOpenInformation, nullptr);
    CInflightModalInfoWnd* info = window->GetInfoWnd();
    ASSERT_NE(info, nullptr);
    // Here the key keeps five pixels from the edges, 934 + 85 = 1019 and 713 + 50 = 763, and the
    // tile stops at 708, five pixels above it.
    EXPECT_EQ(info->GetCloseButton()->geometry(), QRect(934, 713, 85, 50));
    tile = dynamic_cast<CTilePageWnd*>(info->GetPage()->GetTopPanel()->GetWindow());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->geometry(), QRect(0, 0, 1024, 708));
    window->grab().toImage().save(QString::fromStdString(At("information.png")));

    // A chosen procedure closes it, whatever it shows.
    window->OnAppNotify(inflight::kProcedureChosen, nullptr);
    // Unlike the nearest window, which is kept, this one is given up on closing, so the getter
    // turns null.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->GetInfoWnd() == nullptr; }, 2000));
}

// Every button of the cockpit's main menu can be pressed and does its work:
// the program's action, a window over the pages or a dialog.
TEST_F(CockpitDialogsTest, EveryMainMenuButtonDoesItsWork)
{
    // The actions write here by reference, so it is declared before the window that may call them.
    std::vector<std::string> actionsRun;
    CInflightMainMenuDlg::SActions actions;
    actions.document = [&](int command) { actionsRun.push_back("document " + std::to_string(command)); };
    actions.setAltitude = [&] { actionsRun.push_back("altitude"); };
    actions.preferences = [&] { actionsRun.push_back("preferences"); };
    actions.exit = [&] { actionsRun.push_back("exit"); };
    // Built by hand with the recording actions, in place of the fixture's Open, which is given
    // only a size.
    auto window = std::make_unique<CInFlightWnd>(layoutPath, actions);
    receiver.window = window.get();
    window->resize(1024, 768);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    const CInflightButtonList& buttons = window->GetMainMenu()->GetButtons()->GetButtons();
    // Guards the loop below, which would pass without testing anything if the list were empty.
    ASSERT_GT(buttons.GetSize(), 10);
    for (int i = 0; i < buttons.GetSize(); ++i) {
        const int id = buttons.GetButton(i)->m_id;
        SCOPED_TRACE(id);
        // A tile with a menu of its own shows that first.
        for (int toggle = 0; toggle < 2 && !window->GetMainMenu()->isVisible(); ++toggle)
            window->ToggleMainMenu();
        ASSERT_TRUE(window->GetMainMenu()->isVisible());
        EXPECT_TRUE(window->GetMainMenu()->GetButtons()->IsButtonEnabled(id));
        const std::size_t actionsBefore = actionsRun.size();
        bool dialogShown = false;
        QTimer dialogs;
        // OnCommand is held up while a dialog runs, but the dialog's event loop still fires this
        // timer. The handler notes that a dialog was seen and closes it, which lets the command
        // return; a dialog following the first is closed by a later tick.
        QObject::connect(&dialogs, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
                dialogShown = true;
                modal->close();
            }
        });
        dialogs.start(5);
        // Given before the command, like any answer to a modal question; the exit action is run
        // only if the question is answered with yes.
        messages->Answer(IDYES);   // "Are you sure you want to exit InFlight?"
        window->GetMainMenu()->OnCommand(id);
        dialogs.stop();
        // Reads whether a window is open now, which shows this button's work only because each
        // round closes the window it opened. One left open would make the next button pass even if
        // it did nothing.
        const bool windowShown = window->GetInfoWnd() != nullptr;
        EXPECT_TRUE(actionsRun.size() > actionsBefore || windowShown || dialogShown) << "the button does nothing";
        if (windowShown)
            window->CloseInfo();
    }
}

// The main menu's window buttons open their windows over the pages (the
// weather status's has a test of its own).
TEST_F(CockpitDialogsTest, TheMainMenuOpensTheSelectionAndStatusWindows)
{
    auto window = Open(1024, 768);
    // Each button with the tile type its window must show. The SID and STAR buttons share one
    // type, so this table cannot tell them apart; the list's first line further down does that for
    // STAR.
    const std::pair<int, int> opens[] = {{CInflightMainMenuDlg::kSelectSid, tiletype::kSidStar},
                                         {CInflightMainMenuDlg::kSelectStar, tiletype::kSidStar},
                                         {CInflightMainMenuDlg::kGpsStatus, tiletype::kSatelliteView},
                                         {CInflightMainMenuDlg::kTrafficStatus, tiletype::kTrafficView}};
    CButtonEx* buttons = window->GetMainMenu()->GetButtons();
    for (const auto& [button, tileType] : opens) {
        EXPECT_TRUE(buttons->IsButtonEnabled(button)) << button;
        window->GetMainMenu()->OnCommand(button);
        ASSERT_NE(window->GetInfoWnd(), nullptr) << button;
        EXPECT_EQ(window->GetInfoWnd()->GetPage()->GetTopType(), tileType) << button;
        // Closed each time, so that the window found in the next round is the one its own button
        // opened.
        window->CloseInfo();
    }
    window->GetMainMenu()->OnCommand(CInflightMainMenuDlg::kSelectStar);
    CInflightSidStar* picker = nullptr;
    // Goes through all widgets with a dynamic_cast, which finds the picker by its C++ type whether
    // or not the class has Qt's meta-object.
    for (QWidget* child : window->GetInfoWnd()->findChildren<QWidget*>()) {
        if (auto* found = dynamic_cast<CInflightSidStar*>(child))
            picker = found;
    }
    ASSERT_NE(picker, nullptr);
    ASSERT_GE(picker->GetList()->GetItemCount(), 1);
    EXPECT_EQ(picker->GetList()->GetItem(0)->GetText(0), "No STAR Selected") << "the picker heard which list to show";
    window->grab().toImage().save(QString::fromStdString(At("selectstar.png")));
}

TEST_F(CockpitDialogsTest, TheBannerShowsWhatItWantsAndMovesThePages)
{
    auto window = Open(1024, 768);
    CInFlightGPSWarn* banner = window->GetBanner();
    window->OnAppNotify(501, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner->isVisible(); }, 2000)) << "no receiver is a warning";
    // The banner stops short of the window's width, 931 of 1024, and its height of 50 is what the
    // pages are moved down by.
    EXPECT_EQ(banner->geometry(), QRect(0, 0, 931, 50));
    auto* tile = dynamic_cast<CTilePageWnd*>(window->GetPages().GetPage(0)->GetTopPanel()->GetWindow());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->y(), 50) << "the pages start under the banner";
    // A point near the left end at half the banner's height, where its dark red ground shows.
    EXPECT_EQ(QColor(window->grab().toImage().pixel(10, 25)), QColor(128, 0, 0));
}

// No receiver and a traffic alert: both warnings on two lines, each whole
// inside the banner's frame, the alert's letters not cut at the bottom.
TEST_F(CockpitDialogsTest, TwoWarningLinesFitTheBannerWhole)
{
    auto window = Open(1024, 768);
    CInFlightGPSWarn* banner = window->GetBanner();
    // Stands in for the traffic receiver with one alert, so the banner has two things to say at
    // once: this and the missing receiver.
    banner->SetTrafficSource([] { return std::optional<std::vector<int>>{std::vector<int>{2}}; });
    window->OnAppNotify(NOTIFY_TRAFFIC_CHECK, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner->isVisible(); }, 2000));
    ASSERT_EQ(banner->height(), 50);
    const QImage shot = banner->grab().toImage();
    // The rows holding yellow letters, top to bottom.
    std::vector<int> inked;
    for (int y = 0; y < shot.height(); ++y) {
        if (CountColour(shot, QRect(0, y, shot.width(), 1), qRgb(255, 255, 0)) > 0)
            inked.push_back(y);
    }
    ASSERT_FALSE(inked.empty());
    EXPECT_GE(inked.front(), 2) << "the first line starts inside the frame";
    // With a height of 50 the last inked row may be 47, which leaves rows 48 and 49 to the frame,
    // just as rows 0 and 1 are left at the top.
    EXPECT_LE(inked.back(), shot.height() - 3) << "the second line ends inside the frame";
    // Looks for two neighbouring entries whose rows are not adjacent, such as 20 and 24. Unbroken
    // ink from top to bottom gives end(), meaning the lines run into each other.
    const auto gap = std::adjacent_find(inked.begin(), inked.end(), [](int a, int b) { return b > a + 1; });
    EXPECT_NE(gap, inked.end()) << "two lines, a gap between them";
}

// Turning the GPS warnings off through the main menu's Preferences takes a
// GPS warning away at once, without waiting for the receiver to speak again
// (it may never do, when none is connected).
TEST_F(CockpitDialogsTest, TurningTheWarningsOffTakesTheBannerAway)
{
    SAppFolderSources sources;
    // Points the settings' folders at the test's own temporary folder.
    sources.workingDirectory = root.string();
    const CAppDataPaths folders("QzEngine", sources);
    CAllPrefs prefs(0, folders, nullptr);
    // The program's settings are reached through this global, so it is set before the window is
    // made.
    theAllPrefs = &prefs;
    CInflightMainMenuDlg::SActions actions;
    actions.preferences = [&] {
        // As the preferences dialog does: the settings in force, then told.
        prefs.GetInflightPrefs()->SetGPSWarnMsg(0);
        // Sent after the setting is changed, so whoever hears it reads the new value.
        AfxGetApp()->Notify(inflight::kSettingsApplied, nullptr);
    };
    auto window = std::make_unique<CInFlightWnd>(layoutPath, actions);
    receiver.window = window.get();
    window->resize(1024, 768);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    CInFlightGPSWarn* banner = window->GetBanner();
    window->OnAppNotify(501, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner->isVisible(); }, 2000)) << "no receiver is a warning";

    window->GetMainMenu()->OnCommand(CInflightMainMenuDlg::kPreferences);
    // Notification 501 is not sent again, so only the applied settings can have taken the banner
    // away.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !banner->isVisible(); }, 2000));
    // The window goes first, while the settings it may read still exist. The global is cleared
    // next, before prefs is destroyed at the end of the test.
    window.reset();
    theAllPrefs = nullptr;
}

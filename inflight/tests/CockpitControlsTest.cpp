/*
 * Tests the cockpit's touch controls without a window: where the layout functions place bars, tabs
 * and keys, how a button press is followed, and how the list of tree rows is kept. Two smaller
 * tests cover the gate that holds notifications back during a dialog and the reading of a typed
 * altitude. Rectangles are given as left, top, right, bottom. Several tests run as one sequence on
 * a single object, so the order of their steps matters.
 */
#include "DesiredAltitude.h"
#include "InFlightLayout.h"
#include "InflightButtonList.h"
#include "InflightListItem.h"
#include "InflightListItems.h"
#include "NotifySuspension.h"
#include "TouchLayout.h"

#include <gtest/gtest.h>

TEST(InFlightLayout, TheSoftKeyStripFollowsTheScreenShape)
{
    // width, height -> strip
    for (const auto& [width, height, strip] : {std::tuple{1024, 768, 93}, {1280, 720, 91}, {768, 1024, 93}}) {
        const SInFlightLayout layout = LayOutInFlight({width, height, true, false, false, 0, 10});
        EXPECT_EQ(layout.strip, strip) << width << "x" << height;
    }
    // The soft keys take the right 93 pixels, 1024 - 93 = 931, and the tabs 45 at the top, 768 -
    // 45 = 723. The page menu is 140 wide and ends where the soft keys begin.
    const SInFlightLayout landscape = LayOutInFlight({1024, 768, true, false, false, 0, 10});
    EXPECT_EQ(landscape.softKeys, (SCockpitRect{931, 0, 1024, 768}));
    EXPECT_EQ(landscape.tabs, (SCockpitRect{0, 0, 931, 45}));
    EXPECT_EQ(std::tuple(landscape.pageWidth, landscape.pageHeight, landscape.pageTop), std::tuple(931, 723, 45));
    EXPECT_EQ(landscape.pageMenu, (SCockpitRect{791, 0, 931, 768}));

    // On a tall screen the strip lies along the bottom, from 1024 - 93 = 931, and costs the page
    // height instead of width.
    const SInFlightLayout portrait = LayOutInFlight({768, 1024, true, false, false, 0, 10});
    EXPECT_EQ(portrait.softKeys, (SCockpitRect{0, 931, 768, 1024}));
    EXPECT_EQ(std::tuple(portrait.pageWidth, portrait.pageHeight), std::tuple(768, 1024 - 93 - 45));
}

TEST(InFlightLayout, TabsBannerAndHiddenBarMoveThePageArea)
{
    // The third value turns the tabs on, the fourth the banner and the fifth hides the soft-key
    // bar. With neither tabs nor banner the page starts at 0.
    EXPECT_EQ(LayOutInFlight({1024, 768, false, false, false, 0, 10}).pageTop, 0);
    const SInFlightLayout banner = LayOutInFlight({1024, 768, false, true, false, 0, 10});
    EXPECT_EQ(banner.pageTop, 50);
    EXPECT_EQ(banner.banner, (SCockpitRect{0, 0, 931, 50}));

    const SInFlightLayout hidden = LayOutInFlight({1024, 768, true, false, true, 0, 10});
    EXPECT_EQ(hidden.pageWidth, 1024);
    // 0.9 * 93 is 83.7, which comes out as a square of 84 pixels: 1024 - 84 = 940 and 768 - 84 =
    // 684.
    EXPECT_EQ(hidden.softKeys, (SCockpitRect{940, 684, 1024, 768})) << "a 0.9 S square in the corner";
    EXPECT_EQ(LayOutInFlight({768, 1024, true, false, true, 0, 10}).pageHeight, 1024 - 45);
}

TEST(InFlightLayout, MenuColumns)
{
    // Ten entries need a second column at 500 but fit in one at 768. At 90 the answer is one
    // column again.
    EXPECT_EQ(PageMenuColumns(10, 500), 2);
    EXPECT_EQ(PageMenuColumns(10, 768), 1);
    EXPECT_EQ(PageMenuColumns(10, 90), 1);
    EXPECT_EQ(StatusColumns(900, 0), 1);
    EXPECT_EQ(StatusColumns(900, 500), 2);
}

TEST(TouchLayout, TabsSoftKeysModalsAndPad)
{
    const std::vector<SCockpitRect> tabs = TabRects(3, false, 400, 45);
    // 400 / 3 gives slots of 133 pixels, 132 for the tab and one for the gap. The remainder stays
    // unused at the right.
    EXPECT_EQ(tabs, (std::vector<SCockpitRect>{{0, 0, 132, 45}, {133, 0, 265, 45}, {266, 0, 398, 45}}));
    EXPECT_EQ(TabRects(3, true, 400, 45).size(), 4u) << "Hide takes a slot";
    EXPECT_TRUE(TabRects(0, false, 400, 45).empty());

    const SSoftKeyLayout keys = LayOutSoftKeys(93, 768);
    EXPECT_EQ(keys.key, 83);
    // The block is eight keys long, 8 * 83 = 664, and one key wide, 87 - 4 = 83.
    EXPECT_EQ(keys.block, (SCockpitRect{4, 0, 87, 664}));
    EXPECT_EQ(LayOutSoftKeys(100, 100).key, 100) << "a square uses the full side";

    EXPECT_EQ(LayOutModal(1024, 768).close, (SCockpitRect{766, 687, 1024, 768}));
    const SModalLayout info = LayOutInfoModal(1024, 768);
    EXPECT_EQ(std::tuple(info.pageWidth, info.pageHeight), std::tuple(1024, 708));
    // The page stops 60 above the bottom, and the 85 x 50 button sits in that band with 5 pixels
    // around it: 708 + 5 = 713 and 768 - 5 = 763.
    EXPECT_EQ(info.close, (SCockpitRect{934, 713, 1019, 763}));

    const std::vector<SCockpitRect> pad = NumpadKeyRects(300, 200);
    // Three columns of 100 and four rows of 50. The index follows the key string, not the
    // position, so "7" is entry 6 and "0" is entry 9.
    EXPECT_EQ(pad[6], (SCockpitRect{0, 0, 100, 50})) << "7 top left";
    EXPECT_EQ(pad[0], (SCockpitRect{0, 100, 100, 150})) << "1 above CLR";
    EXPECT_EQ(pad[9], (SCockpitRect{100, 150, 200, 200})) << "0 at the bottom in the middle";
}

TEST(InflightButtonList, APressCountsOnlyWhereItStarted)
{
    CInflightButtonList buttons;
    buttons.AddButton(10);
    buttons.AddButton(20);
    buttons.AddButton(0);
    buttons.SetButtonRect(10, {0, 0, 50, 50});
    buttons.SetButtonRect(20, {50, 0, 100, 50});
    buttons.SetButtonRect(0, {100, 0, 150, 50});

    // PressAt answers 1 when a button takes the press, while ReleaseAt answers the button's id, or
    // -1 when the release does not count.
    ASSERT_EQ(buttons.PressAt(10, 10), 1);
    EXPECT_EQ(buttons.TrackMouseAt(60, 10), 1) << "leaving A releases its look";
    EXPECT_EQ(buttons.IsButtonPressed(10), 0);
    EXPECT_EQ(buttons.ReleaseAt(60, 10), -1) << "pressed on A, released on B: nothing";

    // Pressing again also shows that the abandoned press left nothing behind.
    ASSERT_EQ(buttons.PressAt(10, 10), 1);
    buttons.TrackMouseAt(60, 10);
    EXPECT_EQ(buttons.TrackMouseAt(20, 10), 1);
    EXPECT_EQ(buttons.ReleaseAt(20, 10), 10) << "out and back again still counts";
    EXPECT_EQ(buttons.IsButtonPressed(10), 0);

    EXPECT_EQ(buttons.PressAt(120, 10), 0) << "id 0 is never pressed";
    EXPECT_EQ(buttons.PressAt(200, 10), 0) << "between buttons";
    buttons.EnableButton(20, 0);
    buttons.SetButtonHighlight(20, 1);
    EXPECT_EQ(buttons.PressAt(60, 10), 0) << "a disabled button, highlighted or not";
    // Button 20 is disabled by now and HitTest still finds it, so being hit and being pressable
    // are separate questions. At x = 50 the first button's right edge no longer counts, so
    // neighbours do not overlap.
    EXPECT_EQ(buttons.HitTest(50, 10), 20) << "left edge inside";
    EXPECT_EQ(buttons.HitTest(150, 10), -1) << "right edge outside";
}

TEST(NotifySuspension, ARouteChangeDuringADialogIsHandedOnAfterIt)
{
    CNotifySuspension gate;
    // 501 passes here and is refused once 221 has come in. 222 is refused as well but ends the
    // suspension, after which 73 passes again.
    EXPECT_TRUE(gate.Admit(501));
    EXPECT_FALSE(gate.Admit(221));
    EXPECT_FALSE(gate.Admit(73));
    EXPECT_FALSE(gate.Admit(501));
    EXPECT_FALSE(gate.TakeMissedRouteChange()) << "not while the dialog is open";
    EXPECT_FALSE(gate.Admit(222));
    EXPECT_TRUE(gate.TakeMissedRouteChange());
    EXPECT_FALSE(gate.TakeMissedRouteChange()) << "once";
    EXPECT_TRUE(gate.Admit(73));
}

TEST(DesiredAltitude, HundredsOfFeetOrFeet)
{
    // Numbers below 1000 are read as hundreds, so "999" gives 99900, and from 1000 on as feet,
    // with 1001 becoming 1000. Digits before other characters count, and "0" is a real altitude,
    // unlike the texts below that give no value.
    for (const auto& [text, feet] : {std::pair{"85", 8500}, {"8500", 8500}, {"1000", 1000}, {"1001", 1000},
                                     {"999", 99900}, {"45abc", 4500}, {"0", 0}})
        EXPECT_EQ(DesiredAltitudeFeet(text), feet) << text;
    for (const char* nothing : {"", "abc", " 85"})
        EXPECT_EQ(DesiredAltitudeFeet(nothing), std::nullopt) << "'" << nothing << "' changes nothing";
    EXPECT_EQ(DesiredAltitudeText(8500), "85");
}

TEST(InflightListItems, TreeRowsShowAndAreFound)
{
    CInflightListItems items;
    CInflightListItem* a = items.InsertItem("A", nullptr, 100, 1);
    CInflightListItem* b = items.InsertItem("B", nullptr, 200, 0);
    CInflightListItem* a1 = items.InsertItem("A1", a, 101, 1);
    items.InsertItem("A1x", a1, 102, 0);
    items.InsertItem("A2", a, 103, 0);
    // The rows now stand as A, A1, A1x, A2, B: A2 went in behind A1's own child, and B moved to
    // index 4.
    EXPECT_EQ(items.IndexOf(b), 4) << "a new child goes after the last grandchild";
    EXPECT_EQ(a1->GetLevel(), 1);

    EXPECT_EQ(items.VisibleRows(), (std::vector<int>{0, 4}));
    a->m_expanded = 1;
    // A1 is still collapsed, so its child at index 2 stays hidden although A is open.
    EXPECT_EQ(items.VisibleRows(), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(items.Layout([](int) { return 40; }), 160);
    EXPECT_EQ(items.GetItem(2)->m_top, -1);
    // With rows 40 high, 85 falls in the third visible row, which is index 3 in the list. 160 is
    // just past the last row.
    EXPECT_EQ(items.RowAt(85), 3);
    EXPECT_EQ(items.RowAt(160), -1);

    EXPECT_EQ(items.FindItemByData(103), 3);
    EXPECT_EQ(items.FindItemByData(100), 0);
    EXPECT_EQ(items.FindItemByData(999), -1) << "nothing found is not the first row";
    CInflightListItem stranger("X", nullptr, 0);
    // A parent that is not in the list is refused, and no row is added.
    EXPECT_EQ(items.InsertItem("Y", &stranger, 0, 0), nullptr);
    // The count covers the direct children A1 and A2, yet A1x goes too, as B moving up to index 1
    // shows.
    EXPECT_EQ(items.DeleteChildItems(a), 2);
    EXPECT_EQ(items.GetItem(1), b);
    EXPECT_EQ(a->GetText(3), "");
}
